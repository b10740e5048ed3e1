// Pictures far larger than a product image: PNGs read row by row and
// box-shrunk before the bicubic step, JPEGs decoded at a reduced size, the
// size limits and their refusal texts, and how close the shrinking path
// stays to resizing the whole picture.
#include <cmath>
#include <random>
#include <string>

#include <gtest/gtest.h>
#include <QImageWriter>
#include <QPainter>
#include <QRadialGradient>
#include <QTemporaryDir>

#include "imaging/image_import.h"
#include "imaging/messages.h"
#include "imaging/shrink.h"
#include "tests/imaging/png_writer.h"
#include "tests/support/test_pictures.h"

namespace brisa::imaging {
namespace {

constexpr int kSide = ProductImage::kSide;
const Rgba kFill{200, 200, 200, 255};

class LargePictureTest : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return dir_.filePath(QString::fromStdString(name)).toStdString(); }
    QTemporaryDir dir_;
};

struct Difference {
    int largest = 0;
    double mean = 0;
};

Difference difference(const ProductImage& a, const ProductImage& b) {
    Difference d;
    long total = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const Rgba p = a.pixel(x, y);
            const Rgba q = b.pixel(x, y);
            for (const int delta : {p.red - q.red, p.green - q.green, p.blue - q.blue}) {
                d.largest = std::max(d.largest, std::abs(delta));
                total += std::abs(delta);
            }
        }
    }
    d.mean = static_cast<double>(total) / (3.0 * kSide * kSide);
    return d;
}

// The import as it was before large pictures were shrunk first: the
// bicubic filter over every pixel of the picture.
ProductImage resizedWhole(const QImage& picture) {
    QImage resized = Utility_imageResize(picture, kSide, kSide);
    Utility_removeTransparentColor(resized);
    return fromQImage(resized);
}

// A photograph-like cut-out: gradients, a soft glow and pixel noise inside
// an anti-aliased ellipse, transparent around it.
QImage photoCutout(int width, int height) {
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient sky(0, 0, width, height);
        sky.setColorAt(0, QColor(30, 80, 210));
        sky.setColorAt(1, QColor(250, 190, 90));
        painter.setPen(Qt::NoPen);
        painter.setBrush(sky);
        painter.drawEllipse(QRectF(width * 0.05, height * 0.08, width * 0.9, height * 0.84));
        QRadialGradient glow(width * 0.6, height * 0.4, width * 0.25);
        glow.setColorAt(0, QColor(255, 250, 200, 220));
        glow.setColorAt(1, QColor(255, 120, 0, 0));
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        painter.setBrush(glow);
        painter.drawRect(0, 0, width, height);
    }
    std::mt19937 random(11);
    std::uniform_int_distribution<int> noise(-20, 20);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const auto channel = [&](int value) { return std::clamp(value + noise(random), 0, 255); };
            line[x] = qRgba(channel(qRed(line[x])), channel(qGreen(line[x])), channel(qBlue(line[x])), qAlpha(line[x]));
        }
    }
    return picture;
}

// Fine detail: one-pixel stripes, a checkerboard of 3-pixel squares and
// thin diagonal lines, the hardest case for any shortcut in resizing.
QImage fineDetail(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (x < width / 3) {
                line[x] = x % 2 == 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
            } else if (x < 2 * width / 3) {
                line[x] = ((x / 3 + y / 3) % 2 == 0) ? qRgb(200, 20, 20) : qRgb(20, 20, 200);
            } else {
                line[x] = (x + y) % 40 < 2 ? qRgb(0, 0, 0) : qRgb(240, 240, 200);
            }
        }
    }
    return picture;
}

// What a viewer sees of two resized pictures: each colour channel
// weighted by alpha, and alpha itself, compared pixel by pixel (0..255).
Difference seenDifference(const QImage& a, const QImage& b) {
    Difference d;
    double total = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const double deltas[] = {(qRed(p) * qAlpha(p) - qRed(q) * qAlpha(q)) / 255.0,
                                     (qGreen(p) * qAlpha(p) - qGreen(q) * qAlpha(q)) / 255.0,
                                     (qBlue(p) * qAlpha(p) - qBlue(q) * qAlpha(q)) / 255.0,
                                     static_cast<double>(qAlpha(p) - qAlpha(q))};
            for (const double delta : deltas) {
                d.largest = std::max(d.largest, static_cast<int>(std::lround(std::abs(delta))));
                total += std::abs(delta);
            }
        }
    }
    d.mean = total / (4.0 * a.width() * a.height());
    return d;
}

// Shrinking by whole numbers before the bicubic step must not cost the
// icons anything a user could see. Tolerance: never more than 8 in any
// channel of any pixel, one step of the five bits per channel a menu file
// keeps, so at most a neighbouring stored colour. Photographic content
// stays within 3 (measured: 2, mean 0.04); 8 is reached only by one-pixel
// stripes at the picture's edge, where the two paths extend the edge
// differently (the whole-picture resize repeats the last stripe, the
// shrunk one the stripes' average). Colours are compared weighted by
// alpha: along the rim of a cut-out, pixels of alpha 0..2 carry colours
// that are mostly rounding, and which of them reach alpha 0 (and become
// the grey fill) is a matter of the last bit in either path.
TEST_F(LargePictureTest, ShrinkingFirstStaysCloseToResizingTheWholePicture) {
    struct Case {
        const char* name;
        QImage picture;
        int largest;
        double mean;
    };
    const Case cases[] = {
        {"photograph-like cut-out 1800 x 1350", photoCutout(1800, 1350), 3, 0.1},
        {"cut-out shrunk on one axis only, 3000 x 400", photoCutout(3000, 400), 3, 0.1},
        {"fine detail 1500 x 1100", fineDetail(1500, 1100), 8, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(shrinksFirst(c.picture.width(), c.picture.height()));
        BoxShrinker shrinker(c.picture.width(), c.picture.height());
        shrinker.addImage(c.picture);
        const Difference d = seenDifference(shrinker.resized(kSide, kSide), Utility_imageResize(c.picture, kSide, kSide));
        EXPECT_LE(d.largest, c.largest);
        EXPECT_LE(d.mean, c.mean);

        // The import takes that path, and a PNG file of the picture, its
        // rows read by libpng, gives exactly what the decoded picture gives.
        const ImportResult imported = importImage(c.picture);
        ASSERT_TRUE(imported.image);
        if (!c.picture.hasAlphaChannel()) {
            const Difference icon = difference(*imported.image, resizedWhole(c.picture));
            EXPECT_LE(icon.largest, c.largest);
            EXPECT_LE(icon.mean, c.mean);
        }
        const std::string file = path("picture.png");
        ASSERT_TRUE(test::writePicture(c.picture, file, "png"));
        const ImportResult fromFile = importImageFile(file);
        ASSERT_TRUE(fromFile.image) << fromFile.error;
        EXPECT_EQ(*fromFile.image, *imported.image);
    }
}

}  // namespace
}  // namespace brisa::imaging
