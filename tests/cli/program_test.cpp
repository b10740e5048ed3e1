// The built brisa-cbr, as a script calls it: a process of its own, with the
// shared libraries it really loads.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/messages.h"
#include "tests/cli/cli_fixture.h"

using namespace brisa;
using namespace brisa::test;

namespace {

std::string quoted(const std::string& text) {
    std::string result = "'";
    for (const char c : text) {
        result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return result + "'";
}

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ProgramTest : public CliTest {
protected:
    struct Run {
        int status = -1;
        std::string out;
        std::string err;
        std::set<std::string> libraries;  // the shared objects the dynamic loader initialised
    };

    // Runs brisa-cbr with `args` and no display, its standard streams and
    // the dynamic loader's account of the libraries it loaded in files.
    Run program(const std::vector<std::string>& args, const std::string& environment = {}) {
        std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LD_DEBUG=libs LD_DEBUG_OUTPUT=" +
                              quoted(path("loader")) + " " + environment + " " + quoted(BRISA_CBR_PROGRAM);
        for (const std::string& arg : args) {
            command += " " + quoted(arg);
        }
        command += " >" + quoted(path("out.txt")) + " 2>" + quoted(path("err.txt"));
        Run run;
        const int status = std::system(command.c_str());
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.out = fileText(path("out.txt"));
        run.err = fileText(path("err.txt"));
        // LD_DEBUG_OUTPUT names a file per process: loader.PID.
        const std::regex init("calling init: (\\S+)");
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            if (entry.path().filename().string().starts_with("loader.")) {
                const std::string text = fileText(entry.path());
                for (auto it = std::sregex_iterator(text.begin(), text.end(), init); it != std::sregex_iterator(); ++it) {
                    run.libraries.insert(std::filesystem::path((*it)[1].str()).filename().string());
                }
                std::filesystem::remove(entry.path());
            }
        }
        return run;
    }
};

// The C library, the C++ runtime and the sanitizers' runtimes: all that a
// command without pictures may load.
bool isRuntimeLibrary(const std::string& name) {
    static const std::vector<std::string> runtime = {"ld-linux", "libc.so", "libm.so", "libgcc_s.so", "libstdc++.so",
                                                     "libasan.so", "libubsan.so", "libdl.so", "libpthread.so",
                                                     "librt.so"};
    return std::any_of(runtime.begin(), runtime.end(), [&](const std::string& prefix) { return name.starts_with(prefix); });
}

// Commands that handle no picture file load no picture or GUI library: no
// Qt, ICU, GL, X11 or fontconfig, only the C and C++ runtimes.
TEST_F(ProgramTest, CommandsWithoutPicturesLoadNoPictureOrGuiLibrary) {
    const std::vector<std::vector<std::string>> commands = {
        {"--help"},
        {"new", path("new.cbr")},
        {"check", path("menu.cbr")},
        {"check", "--json", path("menu.cbr"), path("absent.cbr")},
        {"dump", path("menu.cbr")},
        {"diff", path("menu.cbr"), path("new.cbr")},
        {"lint", path("menu.cbr")},
        // Settled before the picture side is needed: the menu it cannot read.
        {"sheet", path("absent.cbr"), "-o", path("menu.pdf")},
    };
    for (const std::vector<std::string>& args : commands) {
        SCOPED_TRACE(args[0]);
        const Run run = program(args);
        EXPECT_LE(run.status, 1) << run.err;
        ASSERT_FALSE(run.libraries.empty()) << "the dynamic loader reported nothing";
        for (const std::string& library : run.libraries) {
            EXPECT_TRUE(isRuntimeLibrary(library)) << library;
        }
    }
    EXPECT_EQ(readBytes(path("new.cbr")), menu_);
}

#ifdef BRISA_TESTS_WITH_PICTURES
// A picture command loads the picture side from beside the program, and with
// it QtGui; everything it prints is its own, none of the decoders' lines.
TEST_F(ProgramTest, PictureCommandsLoadThePictureSideAndPrintOnlyTheirOwnLines) {
    const Run exported = program({"images", "export", path("menu.cbr"), path("pictures")});
    EXPECT_EQ(exported.status, cli::kExitOk) << exported.err;
    EXPECT_EQ(exported.err, "");
    EXPECT_TRUE(exported.libraries.contains("brisa-cbr-pictures.so"));
    EXPECT_TRUE(std::any_of(exported.libraries.begin(), exported.libraries.end(),
                            [](const std::string& name) { return name.starts_with("libQt6Gui"); }));
    EXPECT_TRUE(std::filesystem::exists(path("pictures/16.png")));

    // A PNG cut in half: libpng says so on standard error itself, unless the
    // picture side keeps it quiet.
    const Bytes png = readBytes(path("pictures/05.png"));
    writeBytes(path("cut.png"), Bytes(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2)));
    const Run added = program({"images", "add", path("menu.cbr"), path("cut.png")});
    EXPECT_EQ(added.status, cli::kExitFailed);
    const std::vector<std::string> errLines = lines(added.err);
    ASSERT_EQ(errLines.size(), 1U) << added.err;
    EXPECT_TRUE(errLines[0].starts_with("brisa-cbr: " + path("cut.png") + ": ")) << errLines[0];
    EXPECT_EQ(readBytes(path("menu.cbr")), menu_);

    // The sheet draws text without any display (none is set here), and
    // nothing of Qt's reaches the terminal.
    const Run sheet = program({"sheet", path("menu.cbr"), "-o", path("menu.pdf")});
    EXPECT_EQ(sheet.status, cli::kExitOk) << sheet.err;
    EXPECT_EQ(sheet.err, "");
    EXPECT_EQ(sheet.out, "");
    EXPECT_EQ(fileText(path("menu.pdf")).rfind("%PDF-", 0), 0U);
}
#else
// Without Qt there is no picture side: a picture command says so.
TEST_F(ProgramTest, PictureCommandsSayThisBuildHasNoPictureSide) {
    const Run exported = program({"images", "export", path("menu.cbr"), path("pictures")});
    EXPECT_EQ(exported.status, cli::kExitFailed);
    EXPECT_EQ(exported.err, "brisa-cbr: images export needs picture support: " +
                                std::string(cli::messages::kNoPictureSide) + "\n");
    EXPECT_FALSE(std::filesystem::exists(path("pictures")));
}
#endif

#ifdef BRISA_TESTS_WITH_PICTURES
// The README's walkthrough of a menu in git, pasted into a shell line by
// line in a new folder: every line it prints must be the README's.
TEST_F(ProgramTest, TheReadmeWalkthroughWorksAsWritten) {
    if (std::system("git --version >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "git is not installed";
    }
    const std::string readme = fileText(BRISA_SOURCE_DIR "/cli/README.md");
    const std::size_t section = readme.find("## Menus in version control");
    ASSERT_NE(section, std::string::npos);
    const std::size_t open = readme.find("```\n", section) + 4;
    const std::size_t close = readme.find("```\n", open);
    std::vector<std::pair<std::string, std::vector<std::string>>> steps;  // command, what it prints
    for (const std::string& line : lines(readme.substr(open, close - open))) {
        if (line.starts_with("$ ")) {
            steps.push_back({line.substr(2), {}});
        } else {
            ASSERT_FALSE(steps.empty()) << line;
            steps.back().second.push_back(line);
        }
    }
    ASSERT_GE(steps.size(), 8U);

    const std::filesystem::path work = folder_ / "walkthrough";
    std::filesystem::create_directories(work);
    const std::string environment =
        "cd " + quoted(work.string()) + " && env -u DISPLAY -u WAYLAND_DISPLAY HOME=" + quoted(work.string()) +
        " LC_ALL=C GIT_CONFIG_NOSYSTEM=1 GIT_AUTHOR_NAME=Cook GIT_AUTHOR_EMAIL=cook@example.com"
        " GIT_COMMITTER_NAME=Cook GIT_COMMITTER_EMAIL=cook@example.com PATH=" +
        quoted(std::filesystem::path(BRISA_CBR_PROGRAM).parent_path().string()) + ":\"$PATH\" bash -c ";
    for (const auto& [command, printed] : steps) {
        SCOPED_TRACE(command);
        const std::string output = (folder_ / "printed").string();
        const int status = std::system((environment + quoted(command) + " >" + quoted(output) + " 2>&1").c_str());
        // diff says with 1 that the menus differ.
        const int expected = command.starts_with("brisa-cbr diff ") ? 1 : 0;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == expected) << fileText(output);
        EXPECT_EQ(lines(fileText(output)), printed);
    }
}
#endif

}  // namespace
