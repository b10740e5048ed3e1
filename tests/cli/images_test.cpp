// brisa-cbr images add / export: pictures into a menu file through the
// editor's import, and back out as PNG files.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <QImage>

#include "cli/commands.h"
#include "cli/images_command.h"
#include "imaging/image_import.h"
#include "cli/messages.h"
#include "tests/cli/cli_fixture.h"
#include "tests/core/menu_fixture.h"
#include "menufile/messages.h"
#include "tests/support/small_disk.h"
#include "tests/support/test_pictures.h"

using namespace brisa;
using namespace brisa::test;

namespace {

// Adds two helpers to CliTest: one writes a uniform 90×60 picture in a chosen format into the test
// folder, and one reads a menu back as the tool does.
class ImagesTest : public CliTest {
protected:
    std::string picture(const std::string& name, const QColor& colour, const char* format) {
        const std::string file = path(name);
        const QImage drawn = uniformPicture(90, 60, colour);
        // GIF goes through writeGif and every other format through writePicture; a failed write is
        // recorded but the path is still returned.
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
    // The start-up menu holds images 0 to 16, so the three pictures are appended as images 17, 18
    // and 19, and each gets one line on standard output.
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
    // Pure white 255 keeps only its top five bits in the file, 0b11111000, which reads back as
    // 248.
    EXPECT_EQ(loaded.menu.images.at(19).pixel(0, 69), (Rgba{248, 248, 248, 255}));  // five bits in the file
    const Outcome dumped = runTool({"dump", menu});
    EXPECT_EQ(Json::parse(dumped.out)["images"].size(), 20u);

    // Export, then import the exported files into another menu: the same
    // pictures, bit for bit.
    const std::string folder = path("out/pictures");
    const Outcome exported = runTool({"images", "export", menu, folder});
    ASSERT_EQ(exported.status, cli::kExitOk) << exported.err;
    // Export writes exactly one file per image, twenty in all, into a folder it creates along with
    // its parent.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 20);
    // The 90×60 input comes back 70×70, the size a picture has inside the menu.
    EXPECT_EQ(QImage(QString::fromStdString(folder + "/19.png")).size(), QSize(70, 70));
    const std::string other = path("other.cbr");
    std::filesystem::copy_file(menu, other);
    ASSERT_EQ(runTool({"images", "add", other, folder + "/05.png", folder + "/18.png"}).status, cli::kExitOk);
    const cli::LoadedMenu reloaded = load(other);
    ASSERT_EQ(reloaded.menu.images.count(), 22);
    // Reimporting an exported picture gives an image equal to the one it came from, so the
    // export-import round trip loses nothing.
    EXPECT_EQ(reloaded.menu.images.at(20), loaded.menu.images.at(5));
    EXPECT_EQ(reloaded.menu.images.at(21), loaded.menu.images.at(18));
    EXPECT_EQ(cli::exportedImageName(7), "07.png");
}

TEST_F(ImagesTest, AddChangesNothingUnlessEveryPictureIsImported) {
    const std::string menu = path("menu.cbr");
    const std::string good = picture("good.png", Qt::red, "png");
    const std::string cut = picture("cut.png", Qt::blue, "png");
    // Cutting the PNG to 40 bytes leaves a file whose format is known but whose image data is
    // missing.
    ASSERT_TRUE(truncateFile(cut, 40));
    const std::string text = path("notes.txt");
    ASSERT_TRUE(writeFileBytes(text, "just words\n"));
    struct Case {
        std::vector<std::string> pictures;
        std::string error;
    };
    // In the first case the bad picture sits between two good ones: the good one before it must
    // not be added either, and the menu bytes must match menu_ afterwards.
    for (const Case& c : {Case{{good, cut, good}, cut + ": Unable to read image data; nothing added"},
                          Case{{text}, text + ": Unsupported image format; nothing added"},
                          // The system's reason, as for any file the tool cannot read.
                          Case{{path("missing.png")}, path("missing.png") + ": No such file or directory; nothing added"},
                          Case{{good, folder_.string()}, folder_.string() + ": Is a directory; nothing added"}}) {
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
    // The message names the menu and gives the count held, the limit, the room left and the number
    // given.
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
        // Each of these is missing an operand or uses an unknown subcommand, so each is a usage
        // error.
        EXPECT_EQ(runTool(args).status, cli::kExitUsage) << args.back();
    }
}

#ifdef __linux__
// The tool itself, run as a user who may not write the menu's folder, on a
// disk too full for the twelve pictures: the menu stays as it was and the
// tool says so; with room for just the growth, the new menu is whole.
TEST_F(ImagesTest, AddOnANearlyFullDiskInAFolderTheUserCannotWrite) {
    std::vector<std::string> pictures;
    for (int i = 0; i < 12; ++i) {
        pictures.push_back(picture("p" + std::to_string(i) + ".png", QColor(20 * i, 255 - 20 * i, 90), "png"));
    }
    const std::filesystem::path disk = path("disk");
    const std::filesystem::path menu = disk / "menus" / "menu.cbr";
    // Adding twelve pictures to the seventeen start-up images gives a 29-image menu, and the gap
    // to menu_'s size is the space the write needs.
    const std::size_t grown = menuFileSize(29);
    // The first pass leaves 16 KiB free, assumed to be less than that growth; the second leaves
    // the growth plus 16 KiB.
    for (const std::uint64_t free : {std::uint64_t{16 * 1024}, grown - menu_.size() + 16 * 1024}) {
        SCOPED_TRACE(free);
        std::filesystem::create_directories(disk);
        const SmallDiskOutcome outcome = runOnSmallDisk({
            disk,
            1024 * 1024,
            [&] {
                std::filesystem::create_directory(disk / "menus");
                writeBytes(menu, menu_);
                // The folder is left with owner read and execute only, so the owner can list it
                // and reach the menu but cannot create files in it.
                std::filesystem::permissions(disk / "menus", std::filesystem::perms::owner_read |
                                                                 std::filesystem::perms::owner_exec);
                leaveFree(disk, free);
            },
            [&] {
                std::vector<std::string> args = {BRISA_CBR_PROGRAM, "images", "add", menu.string()};
                args.insert(args.end(), pictures.begin(), pictures.end());
                std::vector<char*> argv;
                for (std::string& arg : args) {
                    argv.push_back(arg.data());
                }
                argv.push_back(nullptr);
                ::execv(argv[0], argv.data());
                // execv returns only if the program could not be started, and the child then exits
                // with 126.
                return 126;
            },
            [&] {
                const Bytes now = readBytes(menu);
                const cli::LoadedMenu loaded = cli::loadMenu(menu.string());
                // Reports "old" when the bytes are unchanged, else the image count of a readable
                // menu, else the reader's message; this line follows the tool's own output.
                std::printf("%s\n", now == menu_ ? "old"
                                     : loaded.result.ok ? (std::to_string(loaded.menu.images.count()) + " images").c_str()
                                                        : loaded.result.message.c_str());
            },
        });
        std::filesystem::remove(disk);
        if (!outcome.available) {
            GTEST_SKIP() << "no mount namespace for a small disk here: " << outcome.why;
        }
        // Without room for the growth the tool must fail with the system's no-space reason and say
        // the file is unchanged, and the report must confirm "old".
        if (free < grown - menu_.size()) {
            EXPECT_EQ(outcome.status, cli::kExitFailed);
            EXPECT_EQ(outcome.output, std::string(cli::kProgramName) + ": " +
                                          messages::couldNot("write", menu.string(), std::strerror(ENOSPC)) +
                                          messages::kFileUnchanged + "\nold\n");
        } else {
            EXPECT_EQ(outcome.status, cli::kExitOk) << outcome.output;
            // With room, the twelfth picture becomes image 28 and the menu reads back with 29
            // images.
            EXPECT_TRUE(outcome.output.ends_with(pictures[11] + ": image 28\n29 images\n")) << outcome.output;
        }
    }
}
#endif

// An export into a folder that holds a longer list's pictures would leave
// them among the new ones: refused before anything is written, and the
// user's files are kept.
TEST_F(ImagesTest, ExportRefusesAFolderHoldingPicturesItWouldNotWrite) {
    ASSERT_EQ(runTool({"images", "add", path("menu.cbr"), picture("good.png", Qt::red, "png")}).status, cli::kExitOk);
    ASSERT_EQ(runTool({"images", "export", path("menu.cbr"), path("pics")}).status, cli::kExitOk);
    // After the first export the folder holds 00.png to 17.png, while the seventeen-image menu
    // would write only 00.png to 16.png; the leftover 17.png is named in the refusal and stays on
    // disk.
    const Outcome again = runTool({"images", "export", withBytes("short.cbr", menu_), path("pics")});
    EXPECT_EQ(again.status, cli::kExitFailed);
    EXPECT_EQ(again.err, "brisa-cbr: " + path("pics") + " holds 17.png" + cli::messages::kStaleExport + "\n");
    EXPECT_TRUE(std::filesystem::exists(path("pics/17.png")));
}

}  // namespace
