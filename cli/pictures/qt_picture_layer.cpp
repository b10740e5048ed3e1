#include "cli/pictures/qt_picture_layer.h"

#include <QtGlobal>

#include <cstdio>

#include "imaging/image_import.h"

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
};

}  // namespace

const PictureLayer& qtPictureLayer() {
    static const QtPictureLayer layer;
    return layer;
}

}  // namespace brisa::cli
