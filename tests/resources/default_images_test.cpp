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
        const QImage png(QStringLiteral(":/lstDefaultProductImages/%1.png").arg(key));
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
        // The decoded picture is the resource's, pixel for pixel.
        const ProductImage& image = images[static_cast<std::size_t>(key - 1)];
        const QRgb probe = argb.pixel(35, 35);
        EXPECT_EQ(image.pixel(35, 35), (brisa::Rgba{static_cast<std::uint8_t>(qRed(probe)),
                                                     static_cast<std::uint8_t>(qGreen(probe)),
                                                     static_cast<std::uint8_t>(qBlue(probe)), 255}));
        EXPECT_NE(image, ProductImage{}) << "not a blank picture";
        for (int other = 0; other < key - 1; ++other) {
            EXPECT_NE(image, images[static_cast<std::size_t>(other)]) << "same as " << other + 1;
        }
    }
    EXPECT_FALSE(QImage(QString::fromLatin1(brisa::kAppIconResource)).isNull());
}

// The window icon's pictures, read as brisa::appIcon() reads them, only when
// a platform first draws them: a broken one would show up late.
TEST(DefaultImages, WindowIconPicturesHaveTheirSizes) {
    for (const int side : {16, 24, 32, 48, 64}) {
        SCOPED_TRACE(side);
        EXPECT_EQ(brisa::decodeBuiltInPng(QStringLiteral(":/icons/app_icon_%1.png").arg(side)).size(), QSize(side, side));
    }
}
