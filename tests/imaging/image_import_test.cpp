// The import pipeline on pictures these tests draw and write themselves:
// decoding each format, stretching to 70 x 70, filling transparency, the
// failures a user can meet, and the round trips the menu file and
// brisa-cbr rely on.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

#include "imaging/image_import.h"
#include "menufile/menu_reader.h"
#include "menufile/menu_writer.h"
#include "model/menu.h"
#include "resources/default_pictures.h"
#include "tests/support/pipe_watchdog.h"
#include "tests/support/test_pictures.h"
#include "tests/core/menu_fixture.h"

namespace brisa::imaging {
namespace {

using test::uniformPicture;
using test::writeGif;
using test::writePicture;

// The side of every product picture, 70 pixels.
constexpr int kSide = ProductImage::kSide;
// The opaque grey that fully transparent pixels are turned into.
const Rgba kFill{200, 200, 200, 255};

// Each test writes its pictures into its own temporary folder, which `path` joins a name onto.
class ImportTest : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return dir_.filePath(QString::fromStdString(name)).toStdString(); }

    // EXPECTs rather than ASSERTs, so it can be called in loops and still returns the result for
    // further checks. Callers ASSERT on the image themselves before using it.
    ImportResult importOk(const std::string& file) {
        ImportResult result = importImageFile(file);
        EXPECT_TRUE(result.image.has_value()) << file << ": " << result.error;
        EXPECT_EQ(result.error, "");
        return result;
    }

    QTemporaryDir dir_;
};

// Alpha is ignored. For example, (96,160,32) against (98,159,32) gives 2.
int maxChannelDistance(const Rgba& a, const Rgba& b) {
    return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
}

// Every pixel of `image` within `tolerance` of `colour`; the first one that
// is not, as text, otherwise "".
std::string firstPixelNot(const ProductImage& image, const Rgba& colour, int tolerance = 0) {
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const Rgba p = image.pixel(x, y);
            if (maxChannelDistance(p, colour) > tolerance) {
                return std::string("(").append(std::to_string(x)) + "," + std::to_string(y) + ") is " +
                       std::to_string(p.red) + "," + std::to_string(p.green) + "," + std::to_string(p.blue);
            }
        }
    }
    return "";
}

TEST_F(ImportTest, AUniformPictureStaysItsColourInEveryFormatAndSize) {
    const QColor colour(96, 160, 32);
    const Rgba expected{96, 160, 32, 255};
    struct Case {
        const char* format;
        int width;
        int height;
        int tolerance;  // JPEG is lossy
    };
    // The cases cover enlarging (33 x 90), shrinking to a very different shape (300 x 17), and a
    // large JPEG (4000 x 3000). Only JPEG gets a tolerance, of 2.
    for (const Case& c : {Case{"png", 70, 70, 0}, Case{"png", 300, 17, 0}, Case{"bmp", 33, 90, 0},
                          Case{"gif", 140, 140, 0}, Case{"jpg", 200, 150, 2}, Case{"jpg", 4000, 3000, 2}}) {
        SCOPED_TRACE(std::string(c.format) + " " + std::to_string(c.width) + "x" + std::to_string(c.height));
        const std::string file = path("uniform." + std::string(c.format));
        const QImage picture = uniformPicture(c.width, c.height, colour);
        // GIF is written through its own helper; the other formats go through `writePicture`.
        ASSERT_TRUE(std::string(c.format) == "gif" ? writeGif(picture, file) : writePicture(picture, file, c.format));
        const ImportResult result = importOk(file);
        ASSERT_TRUE(result.image);
        EXPECT_EQ(firstPixelNot(*result.image, expected, c.tolerance), "");
    }
}

TEST_F(ImportTest, AWidePictureIsStretchedNotCroppedOrPadded) {
    // 140 x 35: left half blue, right half yellow. Stretched, every row looks
    // alike and the halves meet in the middle; cropping would lose a colour,
    // letter-boxing would leave grey or black bands at the top and bottom.
    QImage picture(140, 35, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 255));
    QPainter(&picture).fillRect(70, 0, 70, 35, QColor(255, 255, 0));
    const std::string file = path("wide.png");
    ASSERT_TRUE(writePicture(picture, file, "png"));
    const ImportResult result = importOk(file);
    ASSERT_TRUE(result.image);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // The halves meet at source column 70, which maps to column 35. Columns 33 to 36 may
            // blend the two colours and are not checked.
            if (x < 33) {
                ASSERT_EQ(result.image->pixel(x, y), (Rgba{0, 0, 255, 255})) << x << "," << y;
            } else if (x > 36) {
                ASSERT_EQ(result.image->pixel(x, y), (Rgba{255, 255, 0, 255})) << x << "," << y;
            }
        }
    }
}

TEST_F(ImportTest, TransparentPixelsBecomeGreyAndEdgesKeepTheirColour) {
    // A red disc, anti-aliased, on a fully transparent background, shrunk
    // from 210 x 210 (the bicubic filter over every pixel) and from
    // 2100 x 2100 (box-shrunk first).
    for (const int side : {210, 2100}) {
        SCOPED_TRACE(side);
        QImage picture(side, side, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        {
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(255, 0, 0));
            // The radius is 0.38 of the side, 26.6 pixels at 70. The corners lie outside the disc
            // and the centre (35,35) inside it.
            painter.drawEllipse(QPointF(side / 2.0, side / 2.0), side * 0.38, side * 0.38);
        }
        const std::string file = path("disc.png");
        ASSERT_TRUE(writePicture(picture, file, "png"));
        const ImportResult result = importOk(file);
        ASSERT_TRUE(result.image);
        EXPECT_EQ(result.image->pixel(0, 0), kFill);
        EXPECT_EQ(result.image->pixel(69, 69), kFill);
        EXPECT_EQ(result.image->pixel(35, 35), (Rgba{255, 0, 0, 255}));
        // Every pixel is the fill or red: no dark fringe where the disc's edge
        // met transparent black, and no grey mixed into the edge.
        int edge = 0;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const Rgba p = result.image->pixel(x, y);
                if (p == kFill) {
                    continue;
                }
                // An edge pixel may be at most 8 from pure red in any channel. Mixing in the grey
                // fill or transparent black would pull it further.
                ASSERT_LE(maxChannelDistance(p, Rgba{255, 0, 0, 255}), 8) << x << "," << y;
                ++edge;
            }
        }
        // The count includes every red pixel. A disc of radius 26.6 covers about 2220 pixels, so
        // more than 1000 shows the disc kept its size.
        EXPECT_GT(edge, 1000);
    }
}

TEST_F(ImportTest, AFullyTransparentPictureBecomesUniformGrey) {
    const std::string file = path("clear.png");
    // The transparent pixels carry the colour (10,20,30), which must leave no trace in the grey.
    ASSERT_TRUE(writePicture(uniformPicture(123, 45, QColor(10, 20, 30, 0)), file, "png"));
    const ImportResult result = importOk(file);
    ASSERT_TRUE(result.image);
    EXPECT_EQ(firstPixelNot(*result.image, kFill), "");
}

TEST_F(ImportTest, PartlyTransparentPixelsKeepTheirColourOnly) {
    QImage small = uniformPicture(kSide, kSide, QColor(40, 80, 120, 1));
    small.setPixel(0, 0, qRgba(0, 0, 0, 0));
    // Only the fully transparent pixel becomes grey; the pixel with alpha 1 keeps both its colour
    // and its alpha here.
    Utility_removeTransparentColor(small);
    EXPECT_EQ(small.pixel(0, 0), qRgba(200, 200, 200, 255));
    EXPECT_EQ(small.pixel(1, 0), qRgba(40, 80, 120, 1));
    // After the whole import, every pixel is opaque (40,80,120) except (0,0), the grey one, which
    // is the first mismatch reported.
    EXPECT_EQ(firstPixelNot(importImage(small).image.value(), Rgba{40, 80, 120, 255}).find("(0,0)"), 0u);
}

TEST_F(ImportTest, ResizeScalesEachAxisAndLeavesTheSourceAlone) {
    QImage source = uniformPicture(10, 400, QColor(1, 2, 3));
    const QImage before = source;
    // 10 x 400 to 70 x 35 enlarges one axis by 7 and shrinks the other by about 11.4,
    // independently.
    const QImage out = Utility_imageResize(source, 70, 35);
    EXPECT_EQ(out.size(), QSize(70, 35));
    EXPECT_EQ(out.format(), QImage::Format_ARGB32);
    EXPECT_EQ(out.pixel(69, 34), qRgb(1, 2, 3));
    // The source still equals the copy taken before the resize.
    EXPECT_EQ(source, before);
}

TEST_F(ImportTest, FilesThatAreNotWholePicturesFailWithTheDecodersText) {
    QImage detailed(300, 200, QImage::Format_RGB32);
    detailed.fill(QColor(10, 200, 30));
    {
        QPainter painter(&detailed);
        painter.setPen(Qt::red);
        for (int i = 0; i < 200; i += 3) {
            painter.drawLine(0, i, 300, 200 - i);
        }
    }
    // Writes the detailed picture in the given format. JPEG and the others get quality 90; GIF
    // uses its own helper.
    const auto written = [&](const std::string& name, const char* format) {
        const std::string file = path(name);
        EXPECT_TRUE(std::string(format) == "gif" ? writeGif(detailed, file) : writePicture(detailed, file, format, 90));
        return file;
    };
    // Cuts a file to `keep` of its length. For example, 0.6 keeps the first 60 percent.
    const auto cut = [&](const std::string& file, double keep) {
        EXPECT_TRUE(test::truncateFile(file, static_cast<qsizetype>(static_cast<double>(test::fileBytes(file).size()) * keep)));
        return file;
    };
    const std::string unsupported = "Unsupported image format";
    const std::string unreadable = "Unable to read image data";
    struct Case {
        std::string name;
        std::string file;
        std::string error;
    };
    // Files with no recognisable format give the unsupported text, even when they are named `.png`
    // or `.jpg`. PPM is written correctly but is not a format the import takes. Cut files are
    // recognised but give the unreadable text.
    const Case cases[] = {
        {"empty file", (test::writeFileBytes(path("empty.png"), {}), path("empty.png")), unsupported},
        {"text file", (test::writeFileBytes(path("notes.jpg"), "not a picture\n"), path("notes.jpg")), unsupported},
        {"missing file", path("missing.png"), "File not found"},
        {"format not taken (PPM)", written("picture.ppm", "ppm"), unsupported},
        {"truncated PNG", cut(written("cut.png", "png"), 0.6), unreadable},
        {"truncated JPEG", cut(written("cut.jpg", "jpg"), 0.6), unreadable},
        {"JPEG without its last bytes", cut(written("cut2.jpg", "jpg"), 0.999), unreadable},
        {"truncated GIF", cut(written("cut.gif", "gif"), 0.6), unreadable},
        {"GIF with only its header", cut(written("cut2.gif", "gif"), 0.02), unreadable},
        {"truncated BMP", cut(written("cut.bmp", "bmp"), 0.9), unreadable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ImportResult result = importImageFile(c.file);
        EXPECT_FALSE(result.image.has_value());
        EXPECT_EQ(result.error, c.error);
    }
    // The whole files of the same kinds are fine.
    for (const char* format : {"png", "jpg", "gif", "bmp"}) {
        SCOPED_TRACE(format);
        importOk(written(std::string("whole.") + format, format));
    }
}

// What is not a regular file is never opened: a pipe or a device would keep
// the import waiting, or reading without end.
TEST_F(ImportTest, NamesThatAreNoRegularFileAreRefusedUnopened) {
    // A folder named like a picture must still be refused as a folder.
    ASSERT_TRUE(std::filesystem::create_directory(path("pictures.png")));
    struct Case {
        std::string name;
        std::string file;
        std::string error;
    };
    std::vector<Case> cases = {
        {"folder", path("pictures.png"), "It is a folder, not a file"},
    };
#ifdef __unix__
    // Reading `/dev/zero` would never end, so it must be refused from its type alone.
    cases.push_back({"device that never ends", "/dev/zero", "It is a device, not a file"});
    test::PipeWatchdog pipe(path("pipe.png"));
    ASSERT_TRUE(pipe.made());
    cases.push_back({"named pipe nobody writes to", path("pipe.png"), "It is a named pipe, not a file"});
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ImportResult result = importImageFile(c.file);
        EXPECT_FALSE(result.image.has_value());
        EXPECT_EQ(result.error, c.error);
    }
#ifdef __unix__
    EXPECT_FALSE(pipe.waited());
#endif
}

TEST_F(ImportTest, AJpegWithDataAfterItsEndIsWhole) {
    // Phones append data (a video, a depth map) after the end of the picture.
    const std::string file = path("appended.jpg");
    ASSERT_TRUE(writePicture(uniformPicture(100, 80, QColor(250, 250, 250)), file, "jpg"));
    ASSERT_TRUE(test::writeFileBytes(file, test::fileBytes(file) + QByteArray(5000, '\xFF') + QByteArray("\xFF\xDA\x00", 3)));
    importOk(file);
}

// Colours already at the menu file's 5-bit steps survive export and import exactly, and so do
// arbitrary colours.
TEST_F(ImportTest, FiveBitColoursComeThroughUnchangedAndExportsRoundTrip) {
    const ProductImage original = test::patternImage(3);
    const ProductImage fileColours = test::quantised(original);
    const std::string exported = path("exported.png");
    std::string error;
    ASSERT_TRUE(exportImagePng(fileColours, exported, &error)) << error;
    EXPECT_EQ(QImage(QString::fromStdString(exported)).size(), QSize(kSide, kSide));
    EXPECT_EQ(importOk(exported).image, fileColours);
    // Any colours, not only those a menu file holds.
    ASSERT_TRUE(exportImagePng(original, exported, &error)) << error;
    EXPECT_EQ(importOk(exported).image, original);

    // Exporting into a folder that does not exist returns false and fills in the error text.
    EXPECT_FALSE(exportImagePng(original, path("no/such/folder/x.png"), &error));
    EXPECT_NE(error, "");
}

TEST_F(ImportTest, WhiteComesBackAs248AfterSavingAndReopening) {
    const std::string file = path("white.bmp");
    ASSERT_TRUE(writePicture(uniformPicture(20, 20, Qt::white), file, "bmp"));
    // The import itself keeps white at 255.
    const ProductImage white = importOk(file).image.value();
    EXPECT_EQ(firstPixelNot(white, Rgba{255, 255, 255, 255}), "");

    // The start-up menu already holds one picture, so the appended white one sits at index 1 and
    // the count is 2.
    Menu menu = Menu::startup({});
    ASSERT_TRUE(menu.images.append(white));
    const std::filesystem::path menuFile = path("menu.cbr");
    ASSERT_TRUE(writeMenuFile(menuFile, menu).ok);
    const ReadResult reopened = readMenuFile(menuFile, Menu());
    ASSERT_TRUE(reopened.menu.has_value());
    ASSERT_EQ(reopened.menu->images.count(), 2);
    // Stored in 5 bits per channel, 255 becomes 31, and 31 times 8 reads back as 248.
    EXPECT_EQ(firstPixelNot(reopened.menu->images.at(1), Rgba{248, 248, 248, 255}), "");
}

// brisa-cbr without the picture side reads pictures that need no resizing
// with stb_image; each must come out exactly as the import gives it, and
// what it cannot give the same way it leaves alone.
TEST_F(ImportTest, TheReaderWithoutQtAgreesWithTheImportOrDeclines) {
    QImage mixed(kSide, kSide, QImage::Format_ARGB32);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Opaque, half transparent and fully transparent pixels of every shade.
            mixed.setPixel(x, y, qRgba(3 * x, 3 * y, (x * y) % 256, (x + y) % 3 == 0 ? 0 : (x % 2 == 0 ? 255 : 99)));
        }
    }
    // Indexed and 16-bit versions of the same pixels test whether the reader without Qt handles or
    // declines those encodings.
    QImage palette = mixed.convertToFormat(QImage::Format_Indexed8);
    QImage wide16 = mixed.convertToFormat(QImage::Format_RGBA64);
    struct Case {
        const char* what;
        QImage picture;
        bool read;
    };
    // `read` says whether that reader must decode the case. It declines 16-bit channels and any
    // size other than 70 x 70; the 8-bit RGBA, RGB, grey and palette cases must decode.
    const std::vector<Case> cases = {
        {"RGBA", mixed, true},
        {"RGB", mixed.convertToFormat(QImage::Format_RGB32), true},
        {"grey", mixed.convertToFormat(QImage::Format_Grayscale8), true},
        {"palette with transparency", palette, true},
        {"16 bits a channel", wide16, false},
        {"69 x 70", mixed.copy(0, 0, kSide - 1, kSide), false},
        {"140 x 140", mixed.scaled(2 * kSide, 2 * kSide), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = path("picture.png");
        ASSERT_TRUE(writePicture(c.picture, file, "png"));
        std::ifstream in(file, std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // An empty optional is the reader declining; when it does decode, the result must equal
        // the full import of the same file pixel for pixel.
        const std::optional<ProductImage> read = decodeProductPicturePng(bytes);
        ASSERT_EQ(read.has_value(), c.read);
        if (read) {
            EXPECT_TRUE(*read == importOk(file).image.value());
        }
    }
    // Each embedded default picture is decoded from its bytes and also imported from the file of
    // the same name in the resources folder, and the two must agree.
    for (const EmbeddedFile& file : defaultPictureFiles()) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.bytes);
        EXPECT_TRUE(decodeProductPicturePng({bytes, file.size}) == importOk(std::string(BRISA_RESOURCES_DIR "/") + file.name).image.value())
            << file.name;
    }
}

}  // namespace
}  // namespace brisa::imaging
