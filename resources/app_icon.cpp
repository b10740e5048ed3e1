#include "resources/app_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QString>

#include <algorithm>
#include <array>

#include "resources/default_images.h"

namespace brisa {

namespace {

constexpr std::array<int, 5> kSides = {16, 24, 32, 48, 64};

// The icon's pictures, each decoded the first time a platform asks for its
// size (and never where windows show no icon). A larger picture is scaled
// down to a size in between; every mode draws the same picture, as a window
// icon is only ever drawn normal.
class AppIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        const QPixmap& picture = pictureFor(size);
        const QSize wanted = actualSize(size, QIcon::Normal, QIcon::On);
        if (picture.isNull() || picture.size() == wanted) {
            return picture;
        }
        return picture.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        const int side = kSides[indexFor(size)];
        const int fits = std::min({side, size.width(), size.height()});
        return {fits, fits};
    }

    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        QList<QSize> sizes;
        for (const int side : kSides) {
            sizes.append(QSize(side, side));
        }
        return sizes;
    }

    QIconEngine* clone() const override { return new AppIconEngine(*this); }

    QString key() const override { return QStringLiteral("brisa-app-icon"); }

private:
    // The smallest picture at least as large as `size`, else the largest.
    static std::size_t indexFor(const QSize& size) {
        const int wanted = std::max(size.width(), size.height());
        for (std::size_t i = 0; i < kSides.size(); ++i) {
            if (kSides[i] >= wanted) {
                return i;
            }
        }
        return kSides.size() - 1;
    }

    const QPixmap& pictureFor(const QSize& size) {
        const std::size_t i = indexFor(size);
        if (decoded_[i].isNull()) {
            decoded_[i] = QPixmap::fromImage(decodeBuiltInPng(QStringLiteral(":/icons/app_icon_%1.png").arg(kSides[i])));
        }
        return decoded_[i];
    }

    std::array<QPixmap, kSides.size()> decoded_;
};

}  // namespace

QIcon appIcon() {
    // Naming this links in default_images.cpp, which registers the icons'
    // resources at start-up.
    Q_UNUSED(kAppIconResource);
    // One engine for every window, so each picture is decoded once. Never
    // destroyed: its pixmaps must not outlive the application object.
    static const QIcon& icon = *new QIcon(new AppIconEngine);
    return icon;
}

}  // namespace brisa
