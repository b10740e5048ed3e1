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
// thin diagonal lines, the hardest case for any shortcut in resizing,
// between plain margins.
QImage fineDetail(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (x < width / 10 || x >= width - width / 10) {
                line[x] = qRgb(90, 140, 90);  // a plain margin: the edges are another matter
            } else if (x < width / 3) {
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
// keeps, so at most a neighbouring stored colour, and well under 1 on
// average. Photographic content stays within 3 (measured: 2, mean 0.04);
// one-pixel stripes and a 3-pixel checkerboard within 8 (measured: up to 5
// over sizes from 800 to 3000 pixels). Their edges are kept plain: where
// one-pixel stripes touch the picture's edge the two paths extend the edge
// differently (the whole-picture resize repeats the last stripe, 115 for
// black and white; the shrunk one their average, 128), which is edge
// policy, not detail. Colours are compared weighted by alpha: along the rim
// of a cut-out, pixels of alpha 0..2 carry colours that are mostly
// rounding, and which of them reach alpha 0 (and become the grey fill) is a
// matter of the last bit in either path.
TEST_F(LargePictureTest, ShrinkingFirstStaysCloseToResizingTheWholePicture) {
    struct Case {
        const char* name;
        QImage picture;
        int largest;
        double mean;
    };
    const Case cases[] = {
        {"photograph-like cut-out 1200 x 900", photoCutout(1200, 900), 3, 0.1},
        {"cut-out shrunk on one axis only, 2400 x 300", photoCutout(2400, 300), 3, 0.1},
        {"fine detail 1200 x 880", fineDetail(1200, 880), 8, 0.5},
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

// Four quadrants of one colour each, in the layout's own samples (grey
// takes the red value; 16-bit samples are value * 257). The two different
// rows are made once and copied.
test::PngRowPainter quadrants(const test::PngLayout& layout, const Rgba (&colours)[4]) {
    const bool grey = (layout.colourType & PNG_COLOR_MASK_COLOR) == 0;
    const bool alpha = (layout.colourType & PNG_COLOR_MASK_ALPHA) != 0;
    const auto rowOf = [&](const Rgba& left, const Rgba& right) {
        std::vector<std::uint8_t> row;
        for (int x = 0; x < layout.width; ++x) {
            const Rgba& c = x < layout.width / 2 ? left : right;
            std::vector<int> samples = grey ? std::vector<int>{c.red} : std::vector<int>{c.red, c.green, c.blue};
            if (alpha) {
                samples.push_back(c.alpha);
            }
            for (const int sample : samples) {
                row.insert(row.end(), layout.bitDepth == 16 ? 2 : 1, static_cast<std::uint8_t>(sample));
            }
        }
        return row;
    };
    return [top = rowOf(colours[0], colours[1]), bottom = rowOf(colours[2], colours[3]), half = layout.height / 2](
               int y, std::uint8_t* row) {
        const std::vector<std::uint8_t>& from = y < half ? top : bottom;
        std::copy(from.begin(), from.end(), row);
    };
}

// Every pixel of a quadrant's inner part (away from where the quadrants
// meet and the bicubic filter mixes them) is that quadrant's colour, or
// the grey fill for a transparent one.
void expectQuadrants(const ProductImage& image, const Rgba (&colours)[4]) {
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            if ((x > 31 && x < 38) || (y > 31 && y < 38)) {
                continue;
            }
            const Rgba& c = colours[(y < 35 ? 0 : 2) + (x < 35 ? 0 : 1)];
            const Rgba expected = c.alpha == 0 ? kFill : Rgba{c.red, c.green, c.blue, 255};
            ASSERT_EQ(image.pixel(x, y), expected) << x << "," << y;
        }
    }
}

TEST_F(LargePictureTest, LargePngsAreImportedInEveryLayout) {
    const Rgba cutout[4] = {{0, 0, 255, 255}, {255, 255, 0, 255}, {0, 128, 0, 255}, {9, 9, 9, 0}};
    const Rgba greys[4] = {{40, 40, 40, 255}, {120, 120, 120, 255}, {240, 240, 240, 255}, {0, 0, 0, 0}};
    const Rgba greysOpaque[4] = {{40, 40, 40, 255}, {120, 120, 120, 255}, {240, 240, 240, 255}, {0, 0, 0, 255}};
    const Rgba opaque[4] = {{0, 0, 255, 255}, {255, 255, 0, 255}, {0, 128, 0, 255}, {200, 16, 16, 255}};
    struct Case {
        const char* name;
        test::PngLayout layout;
        const Rgba (&colours)[4];
    };
    const Case cases[] = {
        // Refused before with "Unable to read image data": 144 MB decoded,
        // beyond Qt's 128 MB allocation limit.
        {"6000 x 6000 with alpha", {6000, 6000, PNG_COLOR_TYPE_RGB_ALPHA}, cutout},
        // Grey, to keep the test quick: 100 MB of samples to write rather
        // than 400. Every layout becomes the same 8-bit pixels before
        // shrinking.
        {"100 megapixels, grey, 10000 x 10000", {10000, 10000, PNG_COLOR_TYPE_GRAY}, greysOpaque},
        {"16-bit colour, 1500 x 1000", {1500, 1000, PNG_COLOR_TYPE_RGB, 16}, opaque},
        {"grey with alpha, interlaced, 1200 x 900", {1200, 900, PNG_COLOR_TYPE_GRAY_ALPHA, 8, true}, greys},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = path("large.png");
        ASSERT_TRUE(test::writePng(file, c.layout, quadrants(c.layout, c.colours)));
        const ImportResult result = importImageFile(file);
        ASSERT_TRUE(result.image) << result.error;
        expectQuadrants(*result.image, c.colours);
    }
}

// The end of a JPEG's scan data: the offset of the first marker after the
// first start of scan (FF, then neither a stuffed 00 nor a restart marker).
qsizetype endOfFirstScan(const QByteArray& jpeg) {
    qsizetype at = jpeg.indexOf(QByteArray("\xFF\xDA", 2));
    at += 2 + ((static_cast<std::uint8_t>(jpeg[at + 2]) << 8) | static_cast<std::uint8_t>(jpeg[at + 3]));
    for (; at + 1 < jpeg.size(); ++at) {
        const auto next = static_cast<std::uint8_t>(jpeg[at + 1]);
        if (static_cast<std::uint8_t>(jpeg[at]) == 0xFF && next != 0x00 && !(next >= 0xD0 && next <= 0xD7)) {
            return at;
        }
    }
    return -1;
}

bool writeJpeg(const QImage& picture, const std::string& file, bool progressive) {
    QImageWriter writer(QString::fromStdString(file), "jpeg");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(progressive);
    return writer.write(picture);
}

TEST_F(LargePictureTest, AJpegLackingOnlyItsEndMarkerIsWholeOneCutInItsScansIsNot) {
    const QImage picture = fineDetail(320, 240);
    for (const bool progressive : {false, true}) {
        SCOPED_TRACE(progressive ? "progressive" : "baseline");
        const std::string wholeFile = path("whole.jpg");
        ASSERT_TRUE(writeJpeg(picture, wholeFile, progressive));
        const QByteArray bytes = test::fileBytes(wholeFile);
        ASSERT_TRUE(bytes.endsWith("\xFF\xD9"));
        const ImportResult whole = importImageFile(wholeFile);
        ASSERT_TRUE(whole.image) << whole.error;

        struct Cut {
            const char* name;
            qsizetype keep;
            bool taken;
        };
        const Cut cuts[] = {
            {"without its end marker", bytes.size() - 2, true},
            {"without the marker's second byte", bytes.size() - 1, true},
            {"cut three bytes into the last scan's data", bytes.size() - 5, false},
            {"cut in the middle", bytes.size() / 2, false},
            // Progressive: every scan up to here is complete, the later
            // ones (the finer detail) are missing.
            {"cut right after the first scan", endOfFirstScan(bytes), !progressive},
        };
        for (const Cut& cut : cuts) {
            SCOPED_TRACE(cut.name);
            const std::string file = path("cut.jpg");
            ASSERT_TRUE(test::writeFileBytes(file, bytes.left(cut.keep)));
            const ImportResult result = importImageFile(file);
            if (cut.taken) {
                ASSERT_TRUE(result.image) << result.error;
                EXPECT_EQ(*result.image, *whole.image);
            } else {
                EXPECT_FALSE(result.image);
                EXPECT_EQ(result.error, "Unable to read image data");
            }
        }
    }
}

// A JPEG's frame header changed to claim another size.
QByteArray withFrameSize(QByteArray jpeg, int width, int height) {
    qsizetype at = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    if (at < 0) {
        at = jpeg.indexOf(QByteArray("\xFF\xC2", 2));
    }
    jpeg[at + 5] = static_cast<char>(height >> 8);
    jpeg[at + 6] = static_cast<char>(height & 0xFF);
    jpeg[at + 7] = static_cast<char>(width >> 8);
    jpeg[at + 8] = static_cast<char>(width & 0xFF);
    return jpeg;
}

// A black and white (1 bit a pixel) bitmap of the given size, its rows all
// there but never written: a sparse file of 13 MB for 12000 x 9000.
bool writeEmptyBitmap(const std::string& path, int width, int height) {
    const std::uint32_t rowBytes = static_cast<std::uint32_t>((width + 31) / 32 * 4);
    const std::uint32_t pixels = 14 + 40 + 8;
    const std::uint32_t size = pixels + rowBytes * static_cast<std::uint32_t>(height);
    QByteArray header;
    const auto u16 = [&header](std::uint32_t value) {
        header.append(static_cast<char>(value & 0xFF));
        header.append(static_cast<char>((value >> 8) & 0xFF));
    };
    const auto u32 = [&u16](std::uint32_t value) {
        u16(value & 0xFFFF);
        u16(value >> 16);
    };
    header.append("BM");
    u32(size);
    u32(0);
    u32(pixels);
    u32(40);
    u32(static_cast<std::uint32_t>(width));
    u32(static_cast<std::uint32_t>(height));
    u16(1);  // planes
    u16(1);  // bits a pixel
    u32(0);  // no compression
    u32(rowBytes * static_cast<std::uint32_t>(height));
    u32(2835);
    u32(2835);
    u32(2);
    u32(0);
    u32(0x00000000);  // palette: black, white
    u32(0x00FFFFFF);
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::WriteOnly) && file.write(header) == header.size() && file.resize(size);
}

TEST_F(LargePictureTest, PicturesBeyondTheLimitsAreRefusedWithTheirSize) {
    const auto png = [this](const std::string& name, int width, int height, bool interlaced) {
        const std::string file = path(name);
        test::PngLayout layout{width, height, PNG_COLOR_TYPE_RGB_ALPHA};
        layout.interlaced = interlaced;
        layout.leadingRowsOnly = true;
        std::mt19937 random(5);
        const auto noise = [&random, width](int, std::uint8_t* row) {
            std::generate_n(row, 4 * static_cast<std::size_t>(width), [&random] { return static_cast<std::uint8_t>(random()); });
        };
        EXPECT_TRUE(test::writePng(file, layout, noise));
        return file;
    };
    const auto jpeg = [this](const std::string& name, int width, int height, bool progressive) {
        const std::string file = path(name);
        EXPECT_TRUE(writeJpeg(fineDetail(64, 48), file, progressive));
        EXPECT_TRUE(test::writeFileBytes(file, withFrameSize(test::fileBytes(file), width, height)));
        return file;
    };
    const auto bitmap = [this](const std::string& name, int width, int height) {
        const std::string file = path(name);
        EXPECT_TRUE(writeEmptyBitmap(file, width, height));
        return file;
    };
    struct Case {
        const char* name;
        std::string file;
        std::string error;
    };
    const Case cases[] = {
        // Read row by row: up to 500 megapixels. Exactly 500 passes the size
        // check (and then fails: these files end after their first rows).
        {"PNG of 500 megapixels", png("500.png", 25000, 20000, false), "Unable to read image data"},
        {"PNG of 500 megapixels and one row more", png("501.png", 25000, 20001, false),
         "Image is too large (25000 x 20001 pixels; at most 500 megapixels)"},
        // Interlaced PNGs are held whole: up to 100 megapixels.
        {"interlaced PNG", png("interlaced.png", 12000, 9000, true),
         "Image is too large (12000 x 9000 pixels; at most 100 megapixels)"},
        {"PNG with a side of over a million pixels", png("long.png", 1000001, 8, false),
         "Image is too large (1000001 x 8 pixels; at most 1000000 pixels a side)"},
        {"baseline JPEG", jpeg("baseline.jpg", 30000, 20000, false),
         "Image is too large (30000 x 20000 pixels; at most 500 megapixels)"},
        // Progressive JPEGs keep every coefficient whatever size they are
        // decoded at.
        {"progressive JPEG", jpeg("progressive.jpg", 12000, 9000, true),
         "Image is too large (12000 x 9000 pixels; at most 100 megapixels)"},
        {"BMP", bitmap("large.bmp", 12000, 9000), "Image is too large (12000 x 9000 pixels; at most 100 megapixels)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ImportResult result = importImageFile(c.file);
        EXPECT_FALSE(result.image);
        EXPECT_EQ(result.error, c.error);
    }
}

}  // namespace
}  // namespace brisa::imaging
