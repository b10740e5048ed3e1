#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include "resources/default_images.h"

using brisa::ProductImage;

TEST(DefaultImages, SixteenDistinctOpaquePicturesInKeyOrder) {
    const std::vector<ProductImage>& images = brisa::defaultProductImages();
    ASSERT_EQ(images.size(), 16U);
    for (int key = 1; key <= 16; ++key) {
        SCOPED_TRACE(key);
        const QImage png(QStringLiteral(BRISA_RESOURCES_DIR "/%1.png").arg(key));
        ASSERT_FALSE(png.isNull());
        EXPECT_EQ(png.size(), QSize(70, 70));
        const QImage argb = png.convertToFormat(QImage::Format_ARGB32);
        bool opaque = true;
        for (int y = 0; y < 70 && opaque; ++y) {
            for (int x = 0; x < 70 && opaque; ++x) {
                opaque = qAlpha(argb.pixel(x, y)) == 255;
            }
        }
        EXPECT_TRUE(opaque);
        // The compiled-in picture is the file's as Qt's own reader sees it,
        // pixel for pixel.
        const ProductImage& image = images[static_cast<std::size_t>(key - 1)];
        int differing = 0;
        for (int y = 0; y < 70; ++y) {
            for (int x = 0; x < 70; ++x) {
                const QRgb qt = argb.pixel(x, y);
                differing += image.pixel(x, y) != brisa::Rgba{static_cast<std::uint8_t>(qRed(qt)),
                                                             static_cast<std::uint8_t>(qGreen(qt)),
                                                             static_cast<std::uint8_t>(qBlue(qt)), 255};
            }
        }
        EXPECT_EQ(differing, 0);
        EXPECT_NE(image, ProductImage{}) << "not a blank picture";
        for (int other = 0; other < key - 1; ++other) {
            EXPECT_NE(image, images[static_cast<std::size_t>(other)]) << "same as " << other + 1;
        }
    }
    EXPECT_FALSE(QImage(QString::fromLatin1(brisa::kAppIconResource)).isNull());
}

// The window icon's pictures, read as brisa::appIcon() reads them, only when
// a platform first draws them: a broken one would show up late. With their
// alpha, they come out as Qt's own reader gives them.
TEST(DefaultImages, WindowIconPicturesHaveTheirSizes) {
    for (const int side : {16, 24, 32, 48, 64}) {
        SCOPED_TRACE(side);
        const QString path = QStringLiteral(":/icons/app_icon_%1.png").arg(side);
        const QImage picture = brisa::decodeBuiltInPng(path);
        EXPECT_EQ(picture.size(), QSize(side, side));
        EXPECT_TRUE(picture.hasAlphaChannel());
        EXPECT_EQ(picture.convertToFormat(QImage::Format_ARGB32), QImage(path).convertToFormat(QImage::Format_ARGB32));
    }
    EXPECT_TRUE(brisa::decodeBuiltInPng(QStringLiteral(":/icons/no_such_picture.png")).isNull());
}
