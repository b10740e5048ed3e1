// Saving never loses the file on disk and never leaves anything beside it:
// links are written through, what is not a file is refused, a folder that
// takes no new file gets an in-place save, and a save killed at any moment
// leaves the old or the new file.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "menu_fixture.h"
#include "menufile/file_access.h"
#include "menufile/menu_reader.h"
#include "menufile/menu_writer.h"
#include "menufile/messages.h"
#include "menufile/safe_file.h"
#include "tests/support/file_size_limit.h"
#include "model/utility.h"
#include "tests/support/menu_bytes.h"
#include "tests/support/small_disk.h"
#include "tests/support/temp_folder.h"

#ifdef __unix__
#include <grp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace brisa;
using brisa::test::Bytes;
using brisa::test::readFile;
using brisa::test::TempDir;
using brisa::test::writeFile;
namespace fs = std::filesystem;

namespace {

// Linux saves through an unnamed file; elsewhere, or where the file system
// has none, through a named temporary file. Both are tested here.
enum class Method { Unnamed, Named };

std::string methodName(const ::testing::TestParamInfo<Method>& info) {
    return info.param == Method::Unnamed ? "Unnamed" : "Named";
}

FileResult save(const fs::path& path, const Bytes& bytes, Method method) {
    ReplaceOptions options;
    options.unnamedTemporary = method == Method::Unnamed;
    options.headBytes = kHeaderBytes;  // as writeMenuFile asks
    return replaceFileContents(path, bytes.data(), bytes.size(), options);
}

Bytes fileOf(int extraImages) {
    Menu menu = test::defaultMenu(extraImages);
    return buildMenuFile(*menu.library, *menu.groups, menu.images);
}

std::string displayName(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string reason(int error) { return std::generic_category().message(error); }

class SafeSave : public ::testing::TestWithParam<Method> {
protected:
    FileResult save(const fs::path& path, const Bytes& contents) const { return ::save(path, contents, GetParam()); }

    TempDir dir;
    const Bytes old = fileOf(1);
    const Bytes bytes = fileOf(3);
};

#ifdef __linux__
INSTANTIATE_TEST_SUITE_P(Methods, SafeSave, ::testing::Values(Method::Unnamed, Method::Named), methodName);
#else
INSTANTIATE_TEST_SUITE_P(Methods, SafeSave, ::testing::Values(Method::Named), methodName);
#endif

TEST(SafeSaveNames, AnEmptyNameOrOneWithoutAFileSaysWhatIsWrong) {
    Menu menu = test::defaultMenu(0);
    const FileResult empty = writeMenuFile("", *menu.library, *menu.groups, menu.images);
    EXPECT_FALSE(empty.ok);
    EXPECT_EQ(empty.message, messages::kNoFileName);

    TempDir dir;
    const fs::path folderName = dir.path() / "";
    const FileResult folder = writeMenuFile(folderName, *menu.library, *menu.groups, menu.images);
    EXPECT_FALSE(folder.ok);
    EXPECT_EQ(folder.message, messages::couldNot("write", displayName(folderName), messages::kNameEndsInSeparator));
    EXPECT_TRUE(dir.entries().empty());
}

TEST_P(SafeSave, ANewFileOrAReplacedOneAndNothingElse) {
    ASSERT_TRUE(save(dir / "new.cbr", bytes).ok);
    EXPECT_EQ(readFile(dir / "new.cbr"), bytes);

    writeFile(dir / "menu.cbr", old);
    ASSERT_TRUE(save(dir / "menu.cbr", bytes).ok);
    EXPECT_EQ(readFile(dir / "menu.cbr"), bytes);
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"menu.cbr", "new.cbr"}));

    const FileResult noFolder = save(dir / "absent" / "menu.cbr", bytes);
    EXPECT_FALSE(noFolder.ok);
#ifdef _WIN32
    const std::string noSuchFolder = windowsErrorText(3);  // ERROR_PATH_NOT_FOUND
#else
    const std::string noSuchFolder = reason(ENOENT);
#endif
    EXPECT_EQ(noFolder.message, messages::couldNot("create", displayName(dir / "absent" / "menu.cbr"), noSuchFolder));
    EXPECT_FALSE(fs::exists(dir / "absent"));
}

#ifdef __unix__
TEST_P(SafeSave, TheNewFileKeepsTheOldOnesPermissionsAndOwner) {
    const mode_t mask = ::umask(022);
    ::umask(mask);
    ASSERT_TRUE(save(dir / "new.cbr", bytes).ok);
    struct stat created {};
    ASSERT_EQ(::stat((dir / "new.cbr").c_str(), &created), 0);
    EXPECT_EQ(created.st_mode & 07777, 0666 & ~mask);

    writeFile(dir / "menu.cbr", old);
    ASSERT_EQ(::chmod((dir / "menu.cbr").c_str(), 0604), 0);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown((dir / "menu.cbr").c_str(), 65534, 65534), 0);
    }
    ASSERT_TRUE(save(dir / "menu.cbr", bytes).ok);
    struct stat replaced {};
    ASSERT_EQ(::stat((dir / "menu.cbr").c_str(), &replaced), 0);
    EXPECT_EQ(replaced.st_mode & 07777, 0604U);
    if (root) {
        EXPECT_EQ(replaced.st_uid, 65534U);
        EXPECT_EQ(replaced.st_gid, 65534U);
    }
}
#endif

TEST_P(SafeSave, WritesThroughSymbolicLinksAndKeepsThem) {
    fs::create_directory(dir / "real");
    const fs::path target = dir / "real" / "menu.cbr";
    std::error_code ec;
    fs::create_symlink("real/menu.cbr", dir / "relative.cbr", ec);
    if (ec) {
        GTEST_SKIP() << "no symbolic links here: " << ec.message();
    }
    fs::create_symlink("relative.cbr", dir / "chain.cbr");
    fs::create_symlink(target, dir / "absolute.cbr");
    fs::create_symlink("real/later.cbr", dir / "dangling.cbr");

    for (const char* link : {"relative.cbr", "chain.cbr", "absolute.cbr"}) {
        SCOPED_TRACE(link);
        writeFile(target, old);
        const fs::path pointsTo = fs::read_symlink(dir / link);
        ASSERT_TRUE(save(dir / link, bytes).ok);
        EXPECT_TRUE(fs::is_symlink(dir / link));
        EXPECT_EQ(fs::read_symlink(dir / link), pointsTo);
        EXPECT_EQ(readFile(target), bytes);
    }
    // A link to a file not made yet makes the file.
    ASSERT_TRUE(save(dir / "dangling.cbr", bytes).ok);
    EXPECT_TRUE(fs::is_symlink(dir / "dangling.cbr"));
    EXPECT_EQ(readFile(dir / "real" / "later.cbr"), bytes);

    EXPECT_EQ(dir.entries(),
              (std::vector<std::string>{"absolute.cbr", "chain.cbr", "dangling.cbr", "real", "relative.cbr"}));
    EXPECT_EQ(dir.entries("real"), (std::vector<std::string>{"later.cbr", "menu.cbr"}));

    // Links that go round in a circle lead nowhere.
    fs::create_symlink("loop-b.cbr", dir / "loop-a.cbr");
    fs::create_symlink("loop-a.cbr", dir / "loop-b.cbr");
    const FileResult loop = save(dir / "loop-a.cbr", bytes);
    EXPECT_FALSE(loop.ok);
    EXPECT_EQ(loop.message, messages::couldNot("write", displayName(dir / "loop-a.cbr"), reason(ELOOP)));
    EXPECT_TRUE(fs::is_symlink(dir / "loop-a.cbr"));
}

#ifdef __unix__
// Refused with a message that says what is there; nothing is touched, and
// nothing is left beside it.
TEST_P(SafeSave, RefusesWhatIsNotARegularFileAndLeavesItAlone) {
    struct Case {
        const char* name;
        std::function<bool(const fs::path&)> make;
        fs::file_type type;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"folder.cbr", [](const fs::path& p) { return fs::create_directory(p); }, fs::file_type::directory,
         messages::kIsFolder},
        {"pipe.cbr", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0666) == 0; }, fs::file_type::fifo,
         messages::kIsPipe},
        {"socket.cbr",
         [](const fs::path& p) {
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             if (p.native().size() >= sizeof address.sun_path) {
                 return false;
             }
             std::strcpy(address.sun_path, p.c_str());
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
             ::close(fd);
             return bound;
         },
         fs::file_type::socket, messages::kIsSocket},
        // A device of our own that does what /dev/null does; only root may
        // make one.
        {"device.cbr", [](const fs::path& p) { return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; },
         fs::file_type::character, messages::kIsDevice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.make(dir / c.name)) {
            std::printf("[  NOTE    ] %s could not be made here (%s); not tested\n", c.name, std::strerror(errno));
            continue;
        }
        const std::vector<std::string> before = dir.entries();
        const FileResult result = save(dir / c.name, bytes);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.message, messages::couldNot("write", displayName(dir / c.name), c.reason));
        EXPECT_EQ(fs::symlink_status(dir / c.name).type(), c.type);
        EXPECT_EQ(dir.entries(), before);

        // The same through a link, which stays.
        const std::string link = std::string("link-to-") + c.name;
        fs::create_symlink(c.name, dir / link);
        const FileResult linked = save(dir / link, bytes);
        EXPECT_EQ(linked.message, messages::couldNot("write", displayName(dir / link), c.reason));
        EXPECT_TRUE(fs::is_symlink(dir / link));
        EXPECT_EQ(fs::symlink_status(dir / c.name).type(), c.type);
    }
}

// Runs `saves` where the folder `folder` takes no new file: as another user
// when we are root (root may create files anywhere), else with the folder
// made read-only. Their results come back as (ok, message) pairs.
std::vector<FileResult> withoutFolderWrite(const fs::path& folder, const std::function<std::vector<FileResult>()>& saves) {
    if (::geteuid() != 0) {
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
        std::vector<FileResult> results = saves();
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        return results;
    }
    int channel[2];
    if (::pipe(channel) != 0) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) {
            ::_exit(3);
        }
        std::string report;
        for (const FileResult& result : saves()) {
            report += (result.ok ? '1' : '0') + result.message + '\n';
        }
        const bool sent = ::write(channel[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
        ::_exit(sent ? 0 : 4);
    }
    ::close(channel[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;) {
        report.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    std::vector<FileResult> results;
    for (std::size_t at = 0; at < report.size();) {
        const std::size_t end = report.find('\n', at);
        results.push_back(FileResult{report[at] == '1', report.substr(at + 1, end - at - 1), {}, {}});
        at = end + 1;
    }
    return results;
}

TEST_P(SafeSave, AFolderThatTakesNoNewFileGetsTheFileRewrittenInPlace) {
    const fs::path folder = dir / "shared";
    fs::create_directory(folder);
    const auto writable = [&](const char* name, fs::perms perms) {
        writeFile(folder / name, old);
        fs::permissions(folder / name, perms);
    };
    const fs::perms everyone = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                               fs::perms::group_write | fs::perms::others_read | fs::perms::others_write;
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    writable("menu.cbr", everyone);
    writable("half.cbr", everyone);
    writable("locked.cbr", readOnly);
    writable("smaller.cbr", everyone);
    struct stat before {};
    ASSERT_EQ(::stat((folder / "menu.cbr").c_str(), &before), 0);

    const Method method = GetParam();
    const Bytes smaller = fileOf(0);
    const std::vector<FileResult> results = withoutFolderWrite(folder, [&] {
        std::vector<FileResult> done;
        done.push_back(::save(folder / "menu.cbr", bytes, method));
        done.push_back(::save(folder / "other.cbr", bytes, method));
        done.push_back(::save(folder / "locked.cbr", bytes, method));
        {
            // Runs out of room half way through the new contents, as a disk
            // that fills while the save runs: the old ones go back.
            test::FileSizeLimit limit((old.size() + bytes.size()) / 2);
            done.push_back(::save(folder / "half.cbr", bytes, method));
        }
        done.push_back(::save(folder / "smaller.cbr", smaller, method));
        return done;
    });
    ASSERT_EQ(results.size(), 5U);

    EXPECT_TRUE(results[0].ok) << results[0].message;
    EXPECT_EQ(readFile(folder / "menu.cbr"), bytes);
    struct stat after {};
    ASSERT_EQ(::stat((folder / "menu.cbr").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);  // the same file, rewritten
    EXPECT_EQ(after.st_mode, before.st_mode);

    EXPECT_FALSE(results[1].ok);
    EXPECT_EQ(results[1].message, messages::couldNot("create", displayName(folder / "other.cbr"), reason(EACCES)));
    EXPECT_FALSE(results[2].ok);
    EXPECT_EQ(results[2].message, messages::couldNot("write", displayName(folder / "locked.cbr"), reason(EACCES)));
    EXPECT_EQ(readFile(folder / "locked.cbr"), old);

    EXPECT_FALSE(results[3].ok);
    EXPECT_EQ(results[3].message, messages::couldNot("write", displayName(folder / "half.cbr"), reason(EFBIG)) +
                                      messages::kFileUnchanged);
    EXPECT_EQ(readFile(folder / "half.cbr"), old);

    // A shorter file is cut to its new length.
    EXPECT_TRUE(results[4].ok) << results[4].message;
    EXPECT_EQ(readFile(folder / "smaller.cbr"), smaller);

    EXPECT_EQ(dir.entries("shared"), (std::vector<std::string>{"half.cbr", "locked.cbr", "menu.cbr", "smaller.cbr"}));
}
#endif

// A name at the limit (255 bytes on Linux) can be saved again and again:
// the temporary names beside it stay within the limit too, however long the
// name and whatever characters it is made of.
TEST_P(SafeSave, NamesUpToTheLimitSaveOverAndOverInAsciiAndMultibyteCharacters) {
    struct Case {
        const char* what;
        std::string unit;  // repeated to fill the name
        std::size_t bytes;
    };
    const Case cases[] = {
        {"ASCII 240", "m", 240}, {"ASCII 247", "m", 247}, {"ASCII 248", "m", 248}, {"ASCII 255", "m", 255},
        {"two-byte 250", "\xC3\xA9", 250},           // é
        {"three-byte 255", "\xE6\x97\xA5", 255},     // 日
        {"four-byte 252", "\xF0\x9F\x8D\x9F", 252},  // 🍟
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string name;
        while (name.size() + c.unit.size() + 4 <= c.bytes) {
            name += c.unit;
        }
        name.append(c.bytes - name.size() - 4, 'x');
        name += ".cbr";
        ASSERT_EQ(name.size(), c.bytes);
        const fs::path file = dir.path() / pathFromUtf8(name);
        for (const Bytes* contents : {&old, &bytes, &old}) {
            const FileResult result = save(file, *contents);
            ASSERT_TRUE(result.ok) << result.message;
            EXPECT_EQ(readFile(file), *contents);
        }
        EXPECT_EQ(dir.entries(), std::vector<std::string>{name});
        fs::remove(file);
    }
}

// The names a save puts beside the target for a moment: hidden, within the
// limit, never a character cut in two, and distinct for long names that
// begin alike.
TEST(SafeSaveNames, PendingNamesStayWithinTheLimit) {
    const auto valid = [](const std::string& text) {
        return Utility_convertUnicodeToUtf8(Utility_convertUtf8ToUnicode(
                   reinterpret_cast<const std::uint8_t*>(text.data()), text.size())) == text;
    };
    EXPECT_EQ(pendingNameFor("/menus/menu.cbr"), fs::path("/menus/.menu.cbr.saving"));
    const std::string common(200, 'a');
    for (const std::string& unit : {std::string("b"), std::string("\xC3\xA9"), std::string("\xE6\x97\xA5")}) {
        std::string first = common;
        while (first.size() < 250) {
            first += unit;
        }
        std::string second = first;
        second.replace(second.size() - unit.size(), unit.size(), "z");
        const fs::path pendingA = pendingNameFor(fs::path("/menus") / pathFromUtf8(first)).filename();
        const std::string a = displayName(pendingA);
        const std::string b = displayName(pendingNameFor(fs::path("/menus") / pathFromUtf8(second)).filename());
        EXPECT_LE(a.size(), 255U);
        EXPECT_LE(pendingA.native().size(), 255U);  // UTF-16 units on Windows
        EXPECT_TRUE(a.starts_with("." + common)) << a;
        EXPECT_TRUE(a.ends_with(".saving")) << a;
        EXPECT_TRUE(valid(a)) << a;
        EXPECT_NE(a, b);
    }
}

#ifdef __linux__
TEST_P(SafeSave, AWriteThatFailsMidwayLeavesTheOldFileIntact) {
    writeFile(dir / "menu.cbr", old);
    FileResult result;
    {
        test::FileSizeLimit limit(bytes.size() / 2);
        ASSERT_TRUE(limit.active());
        result = save(dir / "menu.cbr", bytes);
    }
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message,
              messages::couldNot("write", displayName(dir / "menu.cbr"), reason(EFBIG)) + messages::kFileUnchanged);
    EXPECT_EQ(readFile(dir / "menu.cbr"), old);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"menu.cbr"});
}

// ---- a full disk in a folder the user cannot write -----------------------

// Saves `after` over `before` in a folder the user cannot write, on a disk
// of `kind` and `size` left with about `free` bytes (not filled when none is
// given). The output: the save's result and message, then "old", "new" or
// "neither" for the file, then the folder's entries.
test::SmallDiskOutcome saveOnASmallDisk(const fs::path& disk, test::DiskKind kind, std::size_t size,
                                        const Bytes& before, const Bytes& after, std::optional<std::uint64_t> free,
                                        Method method) {
    fs::create_directory(disk);
    const fs::path menu = disk / "menus" / "menu.cbr";
    const test::SmallDiskOutcome outcome = test::runOnSmallDisk(
        {
            disk,
            size,
            [&] {
                fs::create_directory(disk / "menus");
                writeFile(menu, before);
                fs::permissions(disk / "menus", fs::perms::owner_read | fs::perms::owner_exec);
                if (free && !test::leaveFree(disk, *free)) {
                    std::printf("could not fill the disk\n");
                }
            },
            [&] {
                const FileResult result = ::save(menu, after, method);
                std::printf("%d%s\n", result.ok ? 1 : 0, result.message.c_str());
                return 0;
            },
            [&] {
                const Bytes now = readFile(menu);
                std::printf("%s\n", now == before ? "old" : now == after ? "new" : "neither");
                for (const auto& entry : fs::directory_iterator(disk / "menus")) {
                    std::printf("%s\n", entry.path().filename().c_str());
                }
            },
        },
        kind);
    fs::remove(disk);
    return outcome;
}

// The save must rewrite the file in place there. On a real file system that
// is (nearly) full, every save either leaves the old file whole and says so,
// or leaves the new file whole.
TEST_P(SafeSave, OnANearlyFullDiskInAFolderTheUserCannotWriteTheOldOrTheNewFileStaysWhole) {
    const Bytes small = fileOf(0);    // 40296 bytes
    const Bytes large = fileOf(16);   // 197384
    const Bytes larger = fileOf(28);  // 315200
    Bytes sameLength = large;
    sameLength[1000] ^= 0x01;
    struct Case {
        const char* name;
        const Bytes* before;
        const Bytes* after;
        std::uint64_t free;  // left on the disk before the save
        bool saved;
    };
    const Case cases[] = {
        {"grows, no room", &large, &larger, 16 * 1024, false},
        {"grows, room for the growth only", &large, &larger, larger.size() - large.size() + 16 * 1024, true},
        {"shrinks on a full disk", &larger, &small, 0, true},
        {"same length on a full disk", &large, &sameLength, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::SmallDiskOutcome outcome =
            saveOnASmallDisk(dir / "disk", test::DiskKind::Tmpfs, 1024 * 1024, *c.before, *c.after, c.free, GetParam());
        if (!outcome.available) {
            GTEST_SKIP() << "no mount namespace for a small disk here: " << outcome.why;
        }
        ASSERT_EQ(outcome.status, 0) << outcome.output;
        const fs::path menu = dir / "disk" / "menus" / "menu.cbr";
        const std::string expected =
            c.saved ? "1\nnew\nmenu.cbr\n"
                    : "0" + messages::couldNot("write", displayName(menu), reason(ENOSPC)) + messages::kFileUnchanged +
                          "\nold\nmenu.cbr\n";
        EXPECT_EQ(outcome.output, expected);
    }
}

// On btrfs every overwrite goes to new blocks: reserving the length promises
// nothing, and a full disk could stop the rewrite half way with no room left
// to put the old bytes back. There the file is rewritten in place only while
// the disk has room for both; otherwise the save is refused untouched.
TEST_P(SafeSave, OnAFullCopyOnWriteDiskInAFolderTheUserCannotWriteTheFileIsNotRewritten) {
    const Bytes small = fileOf(0);
    const Bytes large = fileOf(16);
    Bytes sameLength = large;
    sameLength[1000] ^= 0x01;
    struct Case {
        const char* name;
        const Bytes* after;
        std::optional<std::uint64_t> free;
        bool saved;
    };
    const Case cases[] = {
        {"same length on a full disk", &sameLength, 0, false},
        {"shrinks on a full disk", &small, 0, false},
        {"same length with room", &sameLength, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::SmallDiskOutcome outcome = saveOnASmallDisk(dir / "disk", test::DiskKind::Btrfs,
                                                                128 * 1024 * 1024, large, *c.after, c.free, GetParam());
        if (!outcome.available) {
            GTEST_SKIP() << "no btrfs disk here: " << outcome.why;
        }
        ASSERT_EQ(outcome.status, 0) << outcome.output;
        const fs::path menu = dir / "disk" / "menus" / "menu.cbr";
        const std::string refused = std::string("0")
                                        .append(messages::couldNot("write", displayName(menu),
                                                                   messages::kFolderMustBeWritable))
                                        .append(messages::kFileUnchanged)
                                        .append("\nold\nmenu.cbr\n");
        EXPECT_EQ(outcome.output, c.saved ? std::string("1\nnew\nmenu.cbr\n") : refused);
    }
}

// ---- killed saves -------------------------------------------------------

// What a killed save may leave beside the target. The unnamed file takes a
// name of its own for the two system calls that link and rename it; only
// SIGKILL can land there (SIGINT and SIGTERM remove it first), and what it
// leaves is complete. A named temporary file is partial all along, and
// nothing can remove it after SIGKILL.
enum class Leftover { None, AComplete, Any };

Leftover allowedLeftover(Method method, int signal) {
    if (signal != SIGKILL) {
        return Leftover::None;
    }
    return method == Method::Unnamed ? Leftover::AComplete : Leftover::Any;
}

class KilledSave : public ::testing::TestWithParam<Method> {};

INSTANTIATE_TEST_SUITE_P(Methods, KilledSave, ::testing::Values(Method::Unnamed, Method::Named), methodName);

// A child saves two menus in turn, over and over, and is stopped by SIGKILL,
// SIGTERM or SIGINT at a random moment; the file is then always one of the
// two, whole, and the folder holds nothing else.
TEST_P(KilledSave, LeavesTheOldOrTheNewFileAndNothingElse) {
    const Method method = GetParam();
    TempDir dir;
    const fs::path target = dir / "menu.cbr";
    const Bytes first = fileOf(1);
    const Bytes second = fileOf(4);
    ASSERT_TRUE(save(target, first, method).ok);

    // The kills spread over about two saves' time.
    constexpr int kTimed = 4;
    const auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < kTimed; ++i) {
        ASSERT_TRUE(save(target, i % 2 == 0 ? second : first, method).ok);
    }
    const auto perSave = std::chrono::duration_cast<std::chrono::microseconds>(
        (std::chrono::steady_clock::now() - started) / kTimed);
    std::mt19937 random(static_cast<unsigned>(::testing::UnitTest::GetInstance()->random_seed()));
    std::uniform_int_distribution<long> delay(0, 2 * perSave.count());
    const int signals[] = {SIGKILL, SIGTERM, SIGINT};
    std::uniform_int_distribution<std::size_t> pick(0, std::size(signals) - 1);

    constexpr int kRounds = 24;  // each forks a process: a few seconds in all
    int leftOver = 0;
    for (int round = 0; round < kRounds; ++round) {
        const int signal = signals[pick(random)];
        SCOPED_TRACE("round " + std::to_string(round) + ", signal " + std::to_string(signal));
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            // As a program run from a terminal has them, whatever the test
            // runner inherited (a background job ignores SIGINT).
            std::signal(SIGINT, SIG_DFL);
            std::signal(SIGTERM, SIG_DFL);
            ::alarm(30);  // never outlives a parent that failed to stop it
            for (long i = 0;; ++i) {
                save(target, i % 2 == 0 ? second : first, method);
                if (i == 0) {
                    const char going = 1;
                    if (::write(ready[1], &going, 1) != 1) {
                        ::_exit(5);
                    }
                }
            }
        }
        ::close(ready[1]);
        char going = 0;
        ASSERT_EQ(::read(ready[0], &going, 1), 1);
        ::close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ASSERT_EQ(::kill(child, signal), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "status " << status;

        const Bytes now = readFile(target);
        ASSERT_TRUE(now == first || now == second) << now.size() << " bytes";
        const std::vector<std::string> names = dir.entries();
        if (names.size() == 1) {
            continue;
        }
        ++leftOver;
        switch (allowedLeftover(method, signal)) {
        case Leftover::None:
            ADD_FAILURE() << "left " << names.front();
            break;
        case Leftover::AComplete: {
            ASSERT_EQ(names, (std::vector<std::string>{".menu.cbr.saving", "menu.cbr"}));
            const Bytes pending = readFile(pendingNameFor(target));
            EXPECT_TRUE(pending == first || pending == second);
            // The next save clears it away.
            ASSERT_TRUE(save(target, first, method).ok);
            break;
        }
        case Leftover::Any: break;
        }
        for (const std::string& name : dir.entries()) {
            if (name != "menu.cbr") {
                fs::remove(dir / name);
            }
        }
    }
    std::printf("[  NOTE    ] %d of %d saves killed within %ld us left a file beside the target\n", leftOver,
                kRounds, static_cast<long>(2 * perSave.count()));
}
#endif

}  // namespace
