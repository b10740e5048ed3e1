// The Windows side of saving and opening, run under Wine in CI: device
// names, folders, read-only files, files another program holds open, long
// paths, names beyond ASCII and a hidden file's attribute.
#ifdef _WIN32

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "menu_fixture.h"
#include "menufile/file_access.h"
#include "menufile/menu_reader.h"
#include "menufile/menu_writer.h"
#include "menufile/messages.h"
#include "menufile/safe_file.h"
#include "tests/support/temp_folder.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

using namespace brisa;
using brisa::test::Bytes;
using brisa::test::readFile;
using brisa::test::TempDir;
using brisa::test::writeFile;
namespace fs = std::filesystem;

namespace {

// Wine runs Windows programs on a Linux file system: where it behaves
// otherwise than Windows, the tests below say so.
bool underWine() {
    // Wine's ntdll exports `wine_get_version`, and Windows' own ntdll does not, so finding that
    // export is enough to tell the two apart. A null module handle counts as not under Wine.
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// Builds the bytes of a whole menu file from the default menu with `extraImages` more pictures.
// The fixture uses 1 and 3, so the old and new contents can be told apart on disk.
Bytes fileOf(int extraImages) {
    Menu menu = test::defaultMenu(extraImages);
    return buildMenuFile(*menu.library, *menu.groups, menu.images);
}

// Every save in these tests goes through `replaceFileContents` with `headBytes` set to
// `kHeaderBytes`. The refusals and round trips below therefore use one option set.
FileResult save(const fs::path& path, const Bytes& bytes) {
    ReplaceOptions options;
    options.headBytes = kHeaderBytes;
    return replaceFileContents(path, bytes.data(), bytes.size(), options);
}

// Reads with a default menu of zero extra pictures as the second argument. Only the result's `ok`,
// `message` and `stamp` are checked below.
ReadResult read(const fs::path& path) {
    return readMenuFile(path, test::defaultMenu(0));
}

// Each test gets a fresh temporary folder and two different file contents: `old` for what is
// already on disk and `bytes` for what a save writes.
class WindowsSave : public ::testing::Test {
protected:
    TempDir dir;
    const Bytes old = fileOf(1);
    const Bytes bytes = fileOf(3);
};

// Every name in the list must be refused before anything is opened or created, both for saving and
// for opening. The refusal message must be the device one. The list covers reserved names in any
// case, with an extension, with a space before the extension, inside a real folder, and in the
// `\\.\` and `\\?\GLOBALROOT` namespaces.
TEST_F(WindowsSave, DeviceNamesAndFoldersAreRefusedForSavingAndOpening) {
    fs::create_directory(dir / "folder.cbr");
    const std::vector<fs::path> devices = {
        "CON", "nul", "NUL.cbr", "com1", "COM1.cbr", "lpt9.txt", "AUX", "PRN .cbr", dir / "nul.cbr",
        LR"(\\.\COM1)", LR"(\\.\pipe\brisa)", LR"(\\?\GLOBALROOT\Device\Null)",
    };
    for (const fs::path& device : devices) {
        SCOPED_TRACE(displayName(device));
        EXPECT_TRUE(isWindowsDeviceName(device));
        EXPECT_EQ(save(device, bytes).message, messages::couldNot("write", displayName(device), messages::kIsDevice));
        EXPECT_EQ(read(device).message, messages::couldNot("open", displayName(device), messages::kIsDevice));
    }
    // These names only start like a device: `com10` lies beyond COM1 to COM9. The `\\?\` drive and
    // UNC forms are ordinary extended-length file paths.
    for (const fs::path& file : {fs::path("console.cbr"), fs::path("nul-menu.cbr"), fs::path("com10.cbr"),
                                 fs::path(LR"(\\?\C:\menus\menu.cbr)"), fs::path(LR"(\\?\UNC\server\share\m.cbr)")}) {
        EXPECT_FALSE(isWindowsDeviceName(file)) << displayName(file);
    }
    EXPECT_EQ(save(dir / "folder.cbr", bytes).message,
              messages::couldNot("write", displayName(dir / "folder.cbr"), messages::kIsFolder));
    EXPECT_EQ(read(dir / "folder.cbr").message,
              messages::couldNot("open", displayName(dir / "folder.cbr"), messages::kIsFolder));
    // The folder is the only entry left, so none of the refused saves created a file or left a
    // temporary one behind, not even at `nul.cbr` inside the folder.
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"folder.cbr"});
}

// A file with the read-only attribute is refused with the read-only message before its contents
// are touched, yet it can still be opened.
TEST_F(WindowsSave, AReadOnlyFileIsRefusedAndLeftAlone) {
    const fs::path file = dir / "locked.cbr";
    writeFile(file, old);
    ASSERT_TRUE(::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));
    const FileResult result = save(file, bytes);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, messages::couldNot("write", displayName(file), messages::kIsReadOnly));
    EXPECT_EQ(readFile(file), old);
    EXPECT_TRUE(read(file).ok);  // reading it is fine
    ::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
    // The attribute has already been set back to normal here. The single entry shows the refused
    // save left no temporary file beside the original.
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"locked.cbr"});
}

// Another program has the file open: whether it lets others write or not,
// the save says so and leaves both its file and the old one alone.
TEST_F(WindowsSave, AFileHeldOpenElsewhereIsLeftAloneWithAClearMessage) {
    const fs::path file = dir / "menu.cbr";
    struct Case {
        const char* what;
        DWORD access;
        DWORD sharing;
    };
    // Each case blocks a different step. With no sharing, nothing else may open the file. With
    // read sharing only, nothing may open it for writing. With read and write shared but not
    // delete, a rename or replace over the file fails.
    const Case cases[] = {
        {"open for writing, nothing shared", GENERIC_READ | GENERIC_WRITE, 0},
        {"open for reading, reading shared", GENERIC_READ, FILE_SHARE_READ},
        {"open for reading, no deleting shared", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the old contents on disk, so every case is checked on its own.
        writeFile(file, old);
        const HANDLE other =
            ::CreateFileW(file.c_str(), c.access, c.sharing, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(other, INVALID_HANDLE_VALUE);
        // The other handle is closed before `readFile` runs: the first case shares nothing, so
        // reading while it is open would fail as well.
        const FileResult result = save(file, bytes);
        ::CloseHandle(other);
        EXPECT_FALSE(result.ok);
        const std::string inUse = messages::couldNot("write", displayName(file), messages::kInUse);
        // The save may fail at different steps depending on the case, so either the in-use message
        // alone or that message followed by `kFileUnchanged` is accepted.
        EXPECT_TRUE(result.message == inUse || result.message == inUse + messages::kFileUnchanged) << result.message;
        EXPECT_EQ(readFile(file), old);
        // After every refused save, only the original name is in the folder.
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"menu.cbr"});
    }
    // Once the other program lets go, the save goes through.
    EXPECT_TRUE(save(file, bytes).ok);
    // With every other handle closed, the same file takes the new bytes.
    EXPECT_EQ(readFile(file), bytes);
}

// Removes `folder` (an extended-length path) and everything in it, which
// std::filesystem::remove_all cannot do beyond 260 characters.
void removeTreeExtended(const std::wstring& folder) {
    // Works depth first. Each entry found under `folder\*` is deleted, and subfolders are emptied
    // by recursion, before `RemoveDirectoryW` runs, because that call only removes an empty
    // folder.
    WIN32_FIND_DATAW found;
    const HANDLE search = ::FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            // The listing includes the `.` and `..` entries, and recursing into them would climb
            // out of the tree or loop.
            if (name == L"." || name == L"..") {
                continue;
            }
            const std::wstring child = folder + L"\\" + name;
            if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
                removeTreeExtended(child);
            } else {
                ::DeleteFileW(child.c_str());
            }
        } while (::FindNextFileW(search, &found));
        ::FindClose(search);
    }
    ::RemoveDirectoryW(folder.c_str());
}

// Each pass of the loop adds 42 characters: a separator plus the 41-character name. The loop stops
// at the first length of 300 or more, past the 260-character limit, whatever the temporary
// folder's own length.
TEST_F(WindowsSave, PathsBeyond260CharactersAndNamesBeyondAscii) {
    fs::path deep = dir.path();
    while (deep.native().size() < 300) {
        deep /= L"a folder with a long name, one of several";
    }
    // The fixture's clean-up cannot reach beyond 260 characters; the
    // extended-length form of the deep folders' top can.
    struct RemoveExtended {
        fs::path top;
        // The destructor runs when the test ends, including after a failed ASSERT. Since it is a
        // local, it runs before the fixture's `TempDir` is destroyed, so that folder is already
        // free of the deep tree.
        ~RemoveExtended() { removeTreeExtended(extendedLengthPath(top)); }
    } cleanUp{dir.path() / L"a folder with a long name, one of several"};
    std::error_code ec;
    // The `\\?\` prefix lifts the length limit for an absolute path. Passing `ec` turns a failure
    // into a reported assertion instead of a thrown exception.
    fs::create_directories(LR"(\\?\)" + deep.native(), ec);
    ASSERT_FALSE(ec) << ec.message();
    // One long plain path, one short name with Latin, CJK and emoji characters (the emoji needs a
    // UTF-16 surrogate pair), and one long path with a Cyrillic name.
    const std::vector<fs::path> files = {
        deep / "menu.cbr",
        dir.path() / pathFromUtf8("Fritteuse Menü – 日本語 🍟.cbr"),
        deep / pathFromUtf8("Меню фритюрницы.cbr"),
    };
    for (const fs::path& file : files) {
        SCOPED_TRACE(displayName(file));
        // The first save creates each file and the second replaces it, so both paths through the
        // save are covered. After each one, reading must give the same stamp the save reported,
        // with the size matching the byte count.
        for (const Bytes* contents : {&old, &bytes}) {
            const FileResult saved = save(file, *contents);
            ASSERT_TRUE(saved.ok) << saved.message;
            const ReadResult loaded = read(file);
            ASSERT_TRUE(loaded.ok) << loaded.message;
            EXPECT_EQ(loaded.stamp, saved.stamp);
            EXPECT_EQ(loaded.stamp.size, contents->size());
        }
        // A stamp from a fresh read must match the disk as unchanged.
        EXPECT_EQ(checkAgainstDisk(file, read(file).stamp).state, DiskState::Unchanged);
    }
}

TEST_F(WindowsSave, AHiddenFileStaysHiddenAndKeepsNoTemporaryFileBeside) {
    const fs::path file = dir / "hidden.cbr";
    writeFile(file, old);
    // The archive bit is set along with hidden, so the check below is about the hidden bit alone.
    ASSERT_TRUE(::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
    const FileResult result = save(file, bytes);
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(readFile(file), bytes);
    const DWORD attributes = ::GetFileAttributesW(file.c_str());
    EXPECT_NE(attributes & FILE_ATTRIBUTE_HIDDEN, 0U) << "attributes " << attributes;

    // A new file, and one that was not hidden, are not hidden afterwards.
    ASSERT_TRUE(save(dir / "plain.cbr", bytes).ok);
    // `plain.cbr` is first created and then replaced, and in neither case may it gain the hidden
    // attribute.
    ASSERT_TRUE(save(dir / "plain.cbr", old).ok);
    EXPECT_EQ(::GetFileAttributesW((dir / "plain.cbr").c_str()) & FILE_ATTRIBUTE_HIDDEN, 0U);
    // Exactly these two names are left, so neither save left a temporary file beside its target.
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"hidden.cbr", "plain.cbr"}));
    // This only prints a note and checks nothing more; the attribute check above already holds
    // either way.
    if (underWine()) {
        std::printf("[  NOTE    ] under Wine: ReplaceFileW does not carry the replaced file's attributes; the save "
                    "sets them on the new file itself\n");
    }
}

}  // namespace

#endif
