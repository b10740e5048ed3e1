#include "ui/standard_icons.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>

#include <algorithm>
#include <array>
#include <map>
#include <tuple>
#include <vector>

#include "resources/default_images.h"

namespace brisa {

namespace {

// Qt's common style takes each of these icons from its pictures
// "<name>-<side>.png", one per nominal side (16, 32 and 128 pixels, or 16
// alone); a folder shows another picture when open, and the back and forward
// arrows point the other way right to left.
struct QtPictures {
    QStyle::StandardPixmap icon;
    const char* name;
    const char* rightToLeftName;  // nullptr: the same picture both ways
    bool smallOnly;               // 16 pixels only
    const char* openName = nullptr;
};

constexpr std::array kQtPictures = {
    QtPictures{QStyle::SP_DesktopIcon, "desktop", nullptr, true},
    QtPictures{QStyle::SP_TrashIcon, "trash", nullptr, false},
    QtPictures{QStyle::SP_ComputerIcon, "computer", nullptr, true},
    QtPictures{QStyle::SP_DriveFDIcon, "floppy", nullptr, true},
    QtPictures{QStyle::SP_DriveHDIcon, "harddrive", nullptr, true},
    QtPictures{QStyle::SP_DriveCDIcon, "cdr", nullptr, false},
    QtPictures{QStyle::SP_DriveDVDIcon, "dvd", nullptr, false},
    QtPictures{QStyle::SP_DriveNetIcon, "networkdrive", nullptr, true},
    QtPictures{QStyle::SP_DirOpenIcon, "diropen", nullptr, true},
    QtPictures{QStyle::SP_DirClosedIcon, "dirclosed", nullptr, true},
    QtPictures{QStyle::SP_DirLinkIcon, "dirlink", nullptr, true},
    QtPictures{QStyle::SP_FileIcon, "file", nullptr, false},
    QtPictures{QStyle::SP_FileLinkIcon, "filelink", nullptr, false},
    QtPictures{QStyle::SP_DirIcon, "dirclosed", nullptr, false, "diropen"},
    QtPictures{QStyle::SP_DirHomeIcon, "dirclosed", nullptr, false, "diropen"},
    QtPictures{QStyle::SP_FileDialogToParent, "up", nullptr, false},
    QtPictures{QStyle::SP_FileDialogNewFolder, "newdirectory", nullptr, false},
    QtPictures{QStyle::SP_FileDialogDetailedView, "viewdetailed", nullptr, false},
    QtPictures{QStyle::SP_FileDialogInfoView, "fileinfo", nullptr, false},
    QtPictures{QStyle::SP_FileDialogContentsView, "filecontents", nullptr, false},
    QtPictures{QStyle::SP_FileDialogListView, "viewlist", nullptr, false},
    QtPictures{QStyle::SP_FileDialogBack, "left", "right", false},
    QtPictures{QStyle::SP_ArrowUp, "up", nullptr, false},
    QtPictures{QStyle::SP_ArrowDown, "down", nullptr, false},
    QtPictures{QStyle::SP_ArrowLeft, "left", nullptr, false},
    QtPictures{QStyle::SP_ArrowRight, "right", nullptr, false},
    QtPictures{QStyle::SP_ArrowBack, "left", "right", false},
    QtPictures{QStyle::SP_ArrowForward, "right", "left", false},
    QtPictures{QStyle::SP_DialogOkButton, "standardbutton-ok", nullptr, false},
    QtPictures{QStyle::SP_DialogCancelButton, "standardbutton-cancel", nullptr, false},
    QtPictures{QStyle::SP_DialogHelpButton, "standardbutton-help", nullptr, false},
    QtPictures{QStyle::SP_DialogOpenButton, "standardbutton-open", nullptr, false},
    QtPictures{QStyle::SP_DialogSaveButton, "standardbutton-save", nullptr, false},
    QtPictures{QStyle::SP_DialogCloseButton, "standardbutton-close", nullptr, false},
    QtPictures{QStyle::SP_DialogApplyButton, "standardbutton-apply", nullptr, false},
    QtPictures{QStyle::SP_DialogResetButton, "standardbutton-clear", nullptr, false},
    QtPictures{QStyle::SP_DialogDiscardButton, "standardbutton-delete", nullptr, false},
    QtPictures{QStyle::SP_DialogYesButton, "standardbutton-yes", nullptr, false},
    QtPictures{QStyle::SP_DialogNoButton, "standardbutton-no", nullptr, false},
};

constexpr std::array kSides = {16, 32, 128};

int area(const QSize& size) { return size.width() * size.height(); }

// The pictures of one icon, each at its nominal side. Qt's own icon engine
// knows a picture by the side it was added with until it reads the file, and
// chooses among them for a requested size by that side: a picture a pixel
// short of its side (several are) still serves its side. Every box and dialog
// made a fresh icon, so this choice is what users saw; this engine keeps it
// for good.
class QtPictureEngine : public QIconEngine {
public:
    struct Picture {
        int side;
        QIcon::State state;
        QString path;
        QPixmap pixmap;  // decoded when first drawn
    };

    explicit QtPictureEngine(std::vector<Picture> pictures) : pictures_(std::move(pictures)) {}

    QSize actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State state) override {
        const Picture* picture = bestFor(size, state);
        if (picture == nullptr) {
            return {};
        }
        QSize actual(picture->side, picture->side);
        if (actual.width() > size.width() || actual.height() > size.height()) {
            actual.scale(size, Qt::KeepAspectRatio);
        }
        return actual;
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const auto key = std::make_tuple(size.width(), size.height(), int(mode), int(state));
        if (const auto made = made_.find(key); made != made_.end()) {
            return made->second;
        }
        Picture* picture = bestFor(size, state);
        if (picture == nullptr) {
            return {};
        }
        if (picture->pixmap.isNull()) {
            picture->pixmap = QPixmap::fromImage(decodeBuiltInPng(picture->path));
        }
        QPixmap result = picture->pixmap;
        QSize actual = result.size();
        if (actual.width() > size.width() || actual.height() > size.height()) {
            actual.scale(size, Qt::KeepAspectRatio);
            result = result.scaled(actual, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        if (mode != QIcon::Normal) {
            // Disabled, active and selected looks come from the style, as for
            // any icon that has only normal pictures.
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, result, &option);
            if (!generated.isNull()) {
                result = generated;
            }
        }
        made_.emplace(key, result);
        return result;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        QList<QSize> sizes;
        if (mode == QIcon::Normal) {
            for (const Picture& picture : pictures_) {
                if (picture.state == state) {
                    sizes.append(QSize(picture.side, picture.side));
                }
            }
        }
        return sizes;
    }

    bool isNull() override { return pictures_.empty(); }
    QIconEngine* clone() const override { return new QtPictureEngine(*this); }
    QString key() const override { return QStringLiteral("brisa-qt-pictures"); }

private:
    // The smallest picture at least as large as `size` (by area), else the
    // largest; pictures of the other state when `state` has none.
    Picture* bestFor(const QSize& size, QIcon::State state) {
        Picture* best = bestOf(size, state);
        return best != nullptr ? best : bestOf(size, state == QIcon::On ? QIcon::Off : QIcon::On);
    }

    Picture* bestOf(const QSize& size, QIcon::State state) {
        Picture* best = nullptr;
        for (Picture& picture : pictures_) {
            if (picture.state != state) {
                continue;
            }
            if (best == nullptr) {
                best = &picture;
                continue;
            }
            const int wanted = area(size);
            const int candidate = picture.side * picture.side;
            const int current = best->side * best->side;
            const int chosen = std::min(candidate, current) >= wanted ? std::min(candidate, current)
                                                                      : std::max(candidate, current);
            if (chosen == candidate) {
                best = &picture;
            }
        }
        return best;
    }

    std::vector<Picture> pictures_;
    std::map<std::tuple<int, int, int, int>, QPixmap> made_;
};

QString picturePath(const char* name, int side) {
    return QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png").arg(QLatin1String(name)).arg(side);
}

}  // namespace

QIcon standardIconFromQtPictures(QStyle::StandardPixmap icon, Qt::LayoutDirection direction) {
    const auto* found = std::find_if(kQtPictures.begin(), kQtPictures.end(),
                                     [icon](const QtPictures& pictures) { return pictures.icon == icon; });
    if (found == kQtPictures.end()) {
        return {};
    }
    const char* name =
        direction == Qt::RightToLeft && found->rightToLeftName != nullptr ? found->rightToLeftName : found->name;
    std::vector<QtPictureEngine::Picture> pictures;
    for (const auto& [state, stateName] : {std::pair{QIcon::Off, name}, std::pair{QIcon::On, found->openName}}) {
        if (stateName == nullptr) {
            continue;
        }
        for (const int side : kSides) {
            if (found->smallOnly && side != kSides.front()) {
                break;
            }
            QString path = picturePath(stateName, side);
            if (!QFile::exists(path)) {
                return {};  // a Qt without its pictures: its own style answers
            }
            pictures.push_back({side, state, std::move(path), {}});
        }
    }
    return QIcon(new QtPictureEngine(std::move(pictures)));
}

}  // namespace brisa
