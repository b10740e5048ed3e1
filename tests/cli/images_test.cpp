// brisa-cbr images add / export: pictures into a menu file through the
// editor's import, and back out as PNG files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <QImage>

#include "cli/commands.h"
#include "cli/images_command.h"
#include "imaging/image_import.h"
#include "tests/cli/cli_fixture.h"
#include "tests/core/menu_fixture.h"
#include "tests/support/test_pictures.h"

using namespace brisa;
using namespace brisa::test;

namespace {

class ImagesTest : public CliTest {
protected:
    std::string picture(const std::string& name, const QColor& colour, const char* format) {
        const std::string file = path(name);
        const QImage drawn = uniformPicture(90, 60, colour);
        EXPECT_TRUE(std::string(format) == "gif" ? writeGif(drawn, file) : writePicture(drawn, file, format));
        return file;
    }

    cli::LoadedMenu load(const std::string& file) { return cli::loadMenu(file); }
};

TEST_F(ImagesTest, AddAppendsPicturesOfEveryFormatAndExportWritesThemBack) {
    const std::string menu = path("menu.cbr");
    const std::vector<std::string> pictures = {picture("a.png", QColor(8, 16, 248), "png"),
                                               picture("b.gif", QColor(200, 96, 0), "gif"),
                                               picture("c.bmp", QColor(255, 255, 255), "bmp")};
    const Outcome added = runTool({"images", "add", menu, pictures[0], pictures[1], pictures[2]});
    ASSERT_EQ(added.status, cli::kExitOk) << added.err;
    EXPECT_EQ(lines(added.out), (std::vector<std::string>{pictures[0] + ": image 17", pictures[1] + ": image 18",
                                                          pictures[2] + ": image 19"}));

    const cli::LoadedMenu loaded = load(menu);
    ASSERT_TRUE(loaded.result.ok);
    ASSERT_EQ(loaded.menu.images.count(), 20);
    EXPECT_EQ(loaded.menu.library->config.imageCount, 20);
    EXPECT_EQ(loaded.menu.images.at(17).pixel(5, 5), (Rgba{8, 16, 248, 255}));
    EXPECT_EQ(loaded.menu.images.at(18).pixel(69, 0), (Rgba{200, 96, 0, 255}));
    EXPECT_EQ(loaded.menu.images.at(19).pixel(0, 69), (Rgba{248, 248, 248, 255}));  // five bits in the file
    const Outcome dumped = runTool({"dump", menu});
    EXPECT_EQ(Json::parse(dumped.out)["images"].size(), 20u);

    // Export, then import the exported files into another menu: the same
    // pictures, bit for bit.
    const std::string folder = path("out/pictures");
    const Outcome exported = runTool({"images", "export", menu, folder});
    ASSERT_EQ(exported.status, cli::kExitOk) << exported.err;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 20);
    EXPECT_EQ(QImage(QString::fromStdString(folder + "/19.png")).size(), QSize(70, 70));
    const std::string other = path("other.cbr");
    std::filesystem::copy_file(menu, other);
    ASSERT_EQ(runTool({"images", "add", other, folder + "/05.png", folder + "/18.png"}).status, cli::kExitOk);
    const cli::LoadedMenu reloaded = load(other);
    ASSERT_EQ(reloaded.menu.images.count(), 22);
    EXPECT_EQ(reloaded.menu.images.at(20), loaded.menu.images.at(5));
    EXPECT_EQ(reloaded.menu.images.at(21), loaded.menu.images.at(18));
    EXPECT_EQ(cli::exportedImageName(7), "07.png");
}

TEST_F(ImagesTest, AddChangesNothingUnlessEveryPictureIsImported) {
    const std::string menu = path("menu.cbr");
    const std::string good = picture("good.png", Qt::red, "png");
    const std::string cut = picture("cut.png", Qt::blue, "png");
    ASSERT_TRUE(truncateFile(cut, 40));
    const std::string text = path("notes.txt");
    ASSERT_TRUE(writeFileBytes(text, "just words\n"));
    struct Case {
        std::vector<std::string> pictures;
        std::string error;
    };
    for (const Case& c : {Case{{good, cut, good}, cut + ": Unable to read image data; nothing added"},
                          Case{{text}, text + ": Unsupported image format; nothing added"},
                          Case{{path("missing.png")}, path("missing.png") + ": File not found; nothing added"}}) {
        SCOPED_TRACE(c.error);
        std::vector<std::string> args = {"images", "add", menu};
        args.insert(args.end(), c.pictures.begin(), c.pictures.end());
        const Outcome outcome = runTool(args);
        EXPECT_EQ(outcome.status, cli::kExitFailed);
        EXPECT_EQ(outcome.err, "brisa-cbr: " + c.error + "\n");
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(readBytes(menu), menu_);
    }
}

TEST_F(ImagesTest, TheFortyImageLimitHolds) {
    // 38 images: two more fit, five do not, forty is full.
    const std::string menu = withMenu("38.cbr", defaultMenu(37));
    ASSERT_EQ(load(menu).menu.images.count(), 38);
    const Bytes before = readBytes(menu);
    const std::string p = picture("p.png", Qt::green, "png");
    const Outcome five = runTool({"images", "add", menu, p, p, p, p, p});
    EXPECT_EQ(five.status, cli::kExitFailed);
    EXPECT_EQ(five.err, "brisa-cbr: Images list is full: " + menu +
                            " holds 38 of 40 images, room for 2, 5 given; nothing added\n");
    EXPECT_EQ(readBytes(menu), before);

    ASSERT_EQ(runTool({"images", "add", menu, p, p}).status, cli::kExitOk);
    EXPECT_EQ(load(menu).menu.images.count(), 40);
    const Outcome full = runTool({"images", "add", menu, p});
    EXPECT_EQ(full.status, cli::kExitFailed);
    EXPECT_NE(full.err.find("Images list is full"), std::string::npos);
}

TEST_F(ImagesTest, UnreadableMenusFoldersAndUsage) {
    const std::string p = picture("p.png", Qt::green, "png");
    const std::string absent = path("absent.cbr");
    for (const auto& args : {std::vector<std::string>{"images", "add", absent, p},
                             std::vector<std::string>{"images", "export", absent, path("out")}}) {
        const Outcome outcome = runTool(args);
        EXPECT_EQ(outcome.status, cli::kExitFailed);
        EXPECT_EQ(outcome.err.rfind(absent + ": failed: ", 0), 0u) << outcome.err;
        EXPECT_FALSE(std::filesystem::exists(absent));
    }
    // A file where the folder should be.
    const Outcome blocked = runTool({"images", "export", path("menu.cbr"), p + "/sub"});
    EXPECT_EQ(blocked.status, cli::kExitFailed);
    EXPECT_EQ(blocked.err.rfind("brisa-cbr: " + p + "/sub: ", 0), 0u) << blocked.err;

    for (const auto& args : {std::vector<std::string>{"images"}, std::vector<std::string>{"images", "add", "m.cbr"},
                             std::vector<std::string>{"images", "export", "m.cbr"},
                             std::vector<std::string>{"images", "remove", "m.cbr", "1"}}) {
        EXPECT_EQ(runTool(args).status, cli::kExitUsage) << args.back();
    }
}

}  // namespace
