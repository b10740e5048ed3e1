#include "cli/pictures/qt_picture_layer.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include <array>
#include <cstdio>
#include <optional>

#include "imaging/image_import.h"
#include "menufile/file_access.h"
#include "sheet/menu_sheet.h"

namespace brisa::cli {

namespace {

void dropQtMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

// libpng writes its error lines ("libpng error: ...") to the C library's
// standard error itself, past Qt's message handler. While a picture is
// decoded or written they go nowhere; the failure itself comes back as the
// decoder's result. Only the C stream is redirected, not the file
// descriptor, so a sanitizer's report still reaches the terminal.
class QuietLibraries {
public:
    QuietLibraries() {
#ifdef __GLIBC__
        sink_ = std::fopen("/dev/null", "w");
        if (sink_ != nullptr) {
            saved_ = stderr;
            stderr = sink_;
        }
#endif
    }
    ~QuietLibraries() {
#ifdef __GLIBC__
        if (sink_ != nullptr) {
            stderr = saved_;
            std::fclose(sink_);
        }
#endif
    }
    QuietLibraries(const QuietLibraries&) = delete;
    QuietLibraries& operator=(const QuietLibraries&) = delete;

private:
    std::FILE* sink_ = nullptr;
    std::FILE* saved_ = nullptr;
};

// The sheet lays out text, and Qt's fonts need a QGuiApplication: one for
// the length of a call when the process has none. The tool shows nothing, so
// it gets the offscreen platform whatever the environment says: no display
// is needed or opened.
class GuiApplicationScope {
public:
    GuiApplicationScope() {
        if (QCoreApplication::instance() == nullptr) {
            application_.emplace(argc_, argv_.data());
        }
    }

private:
    // Qt keeps the arguments for the application's lifetime, so they are
    // members declared before it.
    char program_[10] = "brisa-cbr";
    char platformOption_[10] = "-platform";
    char platform_[10] = "offscreen";
    int argc_ = 3;
    std::array<char*, 4> argv_{program_, platformOption_, platform_, nullptr};
    std::optional<QGuiApplication> application_;
};

class QtPictureLayer final : public PictureLayer {
public:
    QtPictureLayer() { qInstallMessageHandler(dropQtMessage); }

    PictureImport importPicture(const std::string& path) const override {
        const QuietLibraries quiet;
        imaging::ImportResult imported = imaging::importImageFile(path);
        return PictureImport{std::move(imported.image), std::move(imported.error)};
    }

    bool writePng(const ProductImage& image, const std::string& path, std::string& error) const override {
        const QuietLibraries quiet;
        return imaging::exportImagePng(image, path, &error);
    }

    FileResult writeSheet(const Menu& menu, const SheetRequest& request, const std::string& path) const override {
        const QuietLibraries quiet;
        const GuiApplicationScope gui;
        sheet::SheetOptions options;
        options.language = request.language;
        options.allProducts = request.allProducts;
        options.fileName = QString::fromStdString(request.fileName);
        return sheet::writeSheetPdf(pathFromUtf8(path), menu, options, request.paper);
    }
};

}  // namespace

const PictureLayer& qtPictureLayer() {
    static const QtPictureLayer layer;
    return layer;
}

}  // namespace brisa::cli
