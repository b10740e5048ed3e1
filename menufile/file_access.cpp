/*
 * Wraps the platform's file calls in FileHandle, which owns one POSIX descriptor or Windows
 * handle, opens only regular files, and reads and writes at explicit positions, looping until
 * every byte has moved. A failed open fills OpenError with either a refusal reason (notAFile) or a
 * system error code, and reason() and missing() read whichever was set. On POSIX the path is
 * checked with stat before opening and the descriptor with fstat after, since the name can be
 * given to something else in between. On Windows the name and attributes are checked first, then
 * the opened handle's type. reset() keeps errno or the last error intact, so a caller can still
 * read why the failing step failed.
 */
#include "menufile/file_access.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include "menufile/messages.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/vfs.h>
#endif
#endif

namespace brisa {

namespace fs = std::filesystem;

// The path's UTF-8 form, copied byte for byte from char8_t to char; pathFromUtf8 below does the
// reverse, so the two round-trip.
std::string displayName(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

fs::path pathFromUtf8(const std::string& text) { return fs::path(std::u8string(text.begin(), text.end())); }

// On Windows, system_category codes are formatted by windowsErrorText. Every other category, and
// every code on POSIX, uses the category's own message.
std::string errorText(const std::error_code& error) {
#ifdef _WIN32
    if (error.category() == std::system_category()) {
        return windowsErrorText(static_cast<unsigned long>(error.value()));
    }
#endif
    return error.message();
}

// A refusal reason wins over the system error when both are set.
std::string OpenError::reason() const { return notAFile != nullptr ? std::string(notAFile) : errorText(system); }

// A refusal for being a folder, device and so on is never "missing". On POSIX, ENOTDIR counts as
// well: a component of the path is a file, not a folder.
bool OpenError::missing() const {
    if (notAFile != nullptr) {
        return false;
    }
#ifdef _WIN32
    if (system.category() == std::system_category()) {
        return system.value() == ERROR_FILE_NOT_FOUND || system.value() == ERROR_PATH_NOT_FOUND;
    }
#endif
    return system == std::errc::no_such_file_or_directory || system == std::errc::not_a_directory;
}

// The source is left with -1 or INVALID_HANDLE_VALUE, so its destructor closes nothing.
FileHandle::FileHandle(FileHandle&& other) noexcept
#ifdef _WIN32
    : handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)),
#else
    : fd_(std::exchange(other.fd_, -1)),
#endif
      readable_(other.readable_) {
}

// Without the self check, reset() would close the very handle about to be taken over.
FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    if (this != &other) {
        reset();
#ifdef _WIN32
        handle_ = std::exchange(other.handle_, INVALID_HANDLE_VALUE);
#else
        fd_ = std::exchange(other.fd_, -1);
#endif
        readable_ = other.readable_;
    }
    return *this;
}

FileHandle::~FileHandle() { reset(); }

#ifndef _WIN32

// ---- Linux and other POSIX systems ---------------------------------------

namespace {

// Reads errno as it is now, so it must run before any other call can change errno.
std::error_code lastError() { return std::error_code(errno, std::generic_category()); }

// Only the file type bits of the mode are tested. Anything that is not a folder, device, pipe or
// socket gets kIsOther.
const char* notAFileReason(mode_t mode) {
    if (S_ISDIR(mode)) {
        return messages::kIsFolder;
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return messages::kIsDevice;
    }
    if (S_ISFIFO(mode)) {
        return messages::kIsPipe;
    }
    if (S_ISSOCK(mode)) {
        return messages::kIsSocket;
    }
    return messages::kIsOther;
}

// What was opened must still be a regular file: the name may have been
// given to something else between looking and opening. The descriptor was
// opened without waiting; reads and writes of a file never wait anyway, so
// the flag goes again.
bool keepIfRegular(int fd, OpenError& error) {
    struct stat opened {};
    // A failed fstat leaves the system error and no refusal reason.
    if (::fstat(fd, &opened) != 0) {
        error.system = lastError();
        return false;
    }
    if (!S_ISREG(opened.st_mode)) {
        error.notAFile = notAFileReason(opened.st_mode);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return true;
}

// `file` as just opened: kept when it is open and a regular file.
FileHandle keptIfRegular(FileHandle file, OpenError& error) {
    // An empty handle means open() failed. Its errno is read here, which relies on nothing in
    // between having changed errno.
    if (!file) {
        error.system = lastError();
        return FileHandle();
    }
    if (!keepIfRegular(file.native(), error)) {
        return FileHandle();
    }
    return file;
}

}  // namespace

// close() may set errno even when it succeeds, so errno is saved and restored.
void FileHandle::reset() {
    if (fd_ >= 0) {
        const int saved = errno;  // callers still read the reason of the step that failed
        ::close(std::exchange(fd_, -1));
        errno = saved;
    }
}

FileHandle::operator bool() const { return fd_ >= 0; }

FileHandle FileHandle::openForReading(const fs::path& path, OpenError& error) {
    // Looked at first, so that a device is never even opened (opening one
    // can have effects of its own), and opened without waiting, so that a
    // pipe put there in between is refused instead of waited on.
    struct stat found {};
    // stat follows symbolic links, so a link to a regular file passes. Not-found errors land in
    // error.system, where missing() sees them.
    if (::stat(path.c_str(), &found) != 0) {
        error.system = lastError();
        return FileHandle();
    }
    if (!S_ISREG(found.st_mode)) {
        error.notAFile = notAFileReason(found.st_mode);
        return FileHandle();
    }
    // O_NOCTTY keeps a terminal from becoming the controlling terminal, and O_CLOEXEC keeps the
    // descriptor out of child processes. The regular-file check is then repeated on what was
    // actually opened.
    return keptIfRegular(FileHandle(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)), error);
}

// No stat comes first here. A device or pipe is refused only after opening, by keptIfRegular, and
// O_NONBLOCK keeps a FIFO's open from waiting. O_NOFOLLOW makes the open fail when the last
// component is a symbolic link, rather than rewriting the link's target. toReplace has no effect
// on POSIX.
FileHandle FileHandle::openForRewriting(const fs::path& path, OpenError& error, bool /*toReplace*/) {
    constexpr int kFlags = O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC;
    FileHandle file(::open(path.c_str(), O_RDWR | kFlags));
    // Only a permission refusal leads to the write-only attempt, and that handle is marked
    // unreadable. Any other error goes straight on to keptIfRegular.
    if (!file && errno == EACCES) {
        file = FileHandle(::open(path.c_str(), O_WRONLY | kFlags));
        file.readable_ = false;
    }
    // The flag is saved across keptIfRegular, whose empty result on refusal would otherwise carry
    // the default flag.
    const bool readable = file.readable_;
    file = keptIfRegular(std::move(file), error);
    file.readable_ = readable;
    return file;
}

// modified is in nanoseconds since the epoch: tv_sec 2 and tv_nsec 5 give 2000000005. mode keeps
// the permission, setuid, setgid and sticky bits (07777) and drops the file type.
bool FileHandle::facts(FileFacts& facts, std::error_code& error) const {
    struct stat now {};
    if (::fstat(fd_, &now) != 0) {
        error = lastError();
        return false;
    }
    facts.size = static_cast<std::uint64_t>(now.st_size);
    facts.modified = static_cast<std::int64_t>(now.st_mtim.tv_sec) * 1000000000 + now.st_mtim.tv_nsec;
    facts.mode = now.st_mode & 07777;
    facts.owner = now.st_uid;
    facts.group = now.st_gid;
    return true;
}

// pread does not move the descriptor's offset, so reads at different positions do not disturb each
// other. EINTR is retried, and a short read carries on from where it stopped. Zero bytes means the
// file ended first; that returns false with an empty error, which tells a short file apart from a
// failure.
bool FileHandle::readAt(std::uint64_t position, void* destination, std::size_t count, std::error_code& error) const {
    auto* next = static_cast<char*>(destination);
    while (count > 0) {
        const ssize_t got = ::pread(fd_, next, count, static_cast<off_t>(position));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            error = got < 0 ? lastError() : std::error_code();
            return false;
        }
        next += got;
        position += static_cast<std::uint64_t>(got);
        count -= static_cast<std::size_t>(got);
    }
    return true;
}

// Same loop as readAt, but a write of zero bytes becomes io_error, so false always comes with a
// nonempty error.
bool FileHandle::writeAt(std::uint64_t position, const void* source, std::size_t count, std::error_code& error) {
    const auto* next = static_cast<const char*>(source);
    while (count > 0) {
        const ssize_t written = ::pwrite(fd_, next, count, static_cast<off_t>(position));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            error = written < 0 ? lastError() : std::make_error_code(std::errc::io_error);
            return false;
        }
        next += written;
        position += static_cast<std::uint64_t>(written);
        count -= static_cast<std::size_t>(written);
    }
    return true;
}

// ftruncate both shortens and lengthens; a lengthened part reads as zeros.
bool FileHandle::resize(std::uint64_t size, std::error_code& error) {
    if (::ftruncate(fd_, static_cast<off_t>(size)) != 0) {
        error = lastError();
        return false;
    }
    return true;
}

// unsupported tells a file system that cannot preallocate apart from a real failure such as a full
// disk. A size of 0 needs nothing and succeeds.
bool FileHandle::reserve([[maybe_unused]] std::uint64_t size, bool& unsupported, std::error_code& error) {
    unsupported = false;
#ifdef __linux__
    // Allocates every block up to `size` (holes included) and leaves the
    // length alone, so the file reads as before until it is written.
    if (size == 0 || ::fallocate(fd_, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) == 0) {
        return true;
    }
    unsupported = errno == EOPNOTSUPP || errno == ENOSYS;
    error = lastError();
    return false;
#else
    unsupported = true;
    error = std::make_error_code(std::errc::operation_not_supported);
    return false;
#endif
}

// On the three copy-on-write file systems, overwriting in place still needs new blocks, so free
// space is checked. Every other type answers true. A failed fstatfs answers false.
bool FileHandle::roomToOverwrite([[maybe_unused]] std::uint64_t count) const {
#ifdef __linux__
    constexpr unsigned long kBtrfs = 0x9123683EUL;
    constexpr unsigned long kZfs = 0x2FC12FC1UL;
    constexpr unsigned long kBcachefs = 0xCA451A4EUL;
    // Such a file system also keeps room of its own for the blocks that
    // describe the file; far more than a menu's worth is asked on top.
    constexpr std::uint64_t kCopyOnWriteMargin = 16ULL * 1024 * 1024;
    struct statfs disk {};
    if (::fstatfs(fd_, &disk) != 0) {
        return false;
    }
    // Only the low 32 bits of f_type are compared, the width of the magic numbers.
    const auto type = static_cast<unsigned long>(disk.f_type) & 0xFFFFFFFFUL;
    if (type != kBtrfs && type != kZfs && type != kBcachefs) {
        return true;
    }
    const std::uint64_t spare = static_cast<std::uint64_t>(disk.f_bavail) * static_cast<std::uint64_t>(disk.f_bsize);
    // This asks for twice count plus the margin. With 100 MiB available and count 10 MiB: 50 MiB
    // >= 10 + 8 MiB, so true.
    return spare / 2 >= count + kCopyOnWriteMargin / 2;
#else
    return true;
#endif
}

bool FileHandle::flush(std::error_code& error) {
    if (::fsync(fd_) != 0) {
        error = lastError();
        return false;
    }
    return true;
}

// The descriptor is given up before closing, so the destructor never closes it again, even when
// close() fails.
bool FileHandle::close(std::error_code& error) {
    const int fd = std::exchange(fd_, -1);
    if (fd >= 0 && ::close(fd) != 0) {
        error = lastError();
        return false;
    }
    return true;
}

#else

// ---- Windows ----------------------------------------------------------------

namespace {

// Tagged system_category, so errorText formats it through windowsErrorText.
std::error_code lastError() { return std::error_code(static_cast<int>(::GetLastError()), std::system_category()); }

// Both backslash and slash count as separators.
bool startsWithSeparators(const std::wstring& text, std::size_t count) {
    if (text.size() < count) {
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (text[i] != L'\\' && text[i] != L'/') {
            return false;
        }
    }
    return true;
}

bool isSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// The kind of thing an open handle leads to, when it is no file on a disk.
const char* notAFileReason(HANDLE handle) {
    // Anything that is not a file on a disk, such as a console, pipe or character device, is
    // reported as a device.
    if (::GetFileType(handle) != FILE_TYPE_DISK) {
        return messages::kIsDevice;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    // If the information cannot be read, the handle is taken as a file. nullptr means keep it.
    if (::GetFileInformationByHandle(handle, &information) &&
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return messages::kIsFolder;
    }
    return nullptr;
}

// Looks at the name before anything is opened: a device name, a folder.
bool refusedByName(const fs::path& path, const std::wstring& extended, OpenError& error) {
    if (isWindowsDeviceName(path)) {
        error.notAFile = messages::kIsDevice;
        return true;
    }
    // Attributes that cannot be read, for example for a name that does not exist, are no refusal;
    // CreateFileW then reports the real error.
    const DWORD attributes = ::GetFileAttributesW(extended.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        error.notAFile = messages::kIsFolder;
        return true;
    }
    return false;
}

FileHandle keepIfFile(HANDLE handle, OpenError& error) {
    if (handle == INVALID_HANDLE_VALUE) {
        error.system = lastError();
        return FileHandle();
    }
    // The handle is wrapped before the type check, so a refused handle is closed by FileHandle's
    // destructor.
    FileHandle file(handle);
    if (const char* reason = notAFileReason(handle)) {
        error.notAFile = reason;
        return FileHandle();
    }
    return file;
}

OVERLAPPED at(std::uint64_t position) {
    // The 64-bit position is split into halves: 0x100000010 gives Offset 0x10 and OffsetHigh 1.
    OVERLAPPED overlapped{};
    overlapped.Offset = static_cast<DWORD>(position & 0xFFFFFFFFu);
    overlapped.OffsetHigh = static_cast<DWORD>(position >> 32);
    return overlapped;
}

// ReadFile and WriteFile take a DWORD count, so each call moves at most 1 GiB and the loops go
// round again.
constexpr std::size_t kLargestTransfer = std::size_t{1} << 30;

}  // namespace

std::wstring extendedLengthPath(const fs::path& path) {
    const std::wstring& given = path.native();
    if (given.rfind(LR"(\\?\)", 0) == 0 || given.rfind(LR"(\\.\)", 0) == 0) {
        return given;
    }
    // The first call, with no buffer, returns the size needed including the terminator. A length
    // of at least that size from the second call means the buffer was too small, and the given
    // path is used.
    const DWORD needed = ::GetFullPathNameW(given.c_str(), 0, nullptr, nullptr);
    if (needed == 0) {
        return given;
    }
    std::wstring full(needed, L'\0');
    const DWORD length = ::GetFullPathNameW(given.c_str(), needed, full.data(), nullptr);
    if (length == 0 || length >= needed) {
        return given;
    }
    full.resize(length);
    // \\server\share\x becomes \\?\UNC\server\share\x; C:\a becomes \\?\C:\a.
    if (startsWithSeparators(full, 2)) {
        return LR"(\\?\UNC\)" + full.substr(2);
    }
    return LR"(\\?\)" + full;
}

bool isWindowsDeviceName(const fs::path& path) {
    const std::wstring& text = path.native();
    if (startsWithSeparators(text, 2) && text.size() >= 4 && isSeparator(text[3])) {
        if (text[2] == L'.') {
            return true;  // \\.\COM1, \\.\pipe\name, \\.\PhysicalDrive0 ...
        }
        if (text[2] == L'?') {
            // \\?\C:\..., \\?\UNC\server\share\... and \\?\Volume{...}\... name
            // files; anything else there (\\?\GLOBALROOT\Device\...) does not.
            const std::wstring rest = text.substr(4);
            const bool drive = rest.size() >= 3 && rest[1] == L':' && isSeparator(rest[2]);
            const bool share = rest.size() >= 4 && _wcsnicmp(rest.c_str(), L"UNC", 3) == 0 && isSeparator(rest[3]);
            const bool volume = _wcsnicmp(rest.c_str(), L"Volume{", 7) == 0;
            if (!drive && !share && !volume) {
                return true;
            }
        }
    }
    // The old device names still win over files in any folder, with any
    // extension and trailing blanks: "nul.cbr" and "COM1 .txt" are devices.
    std::wstring name = path.filename().native();
    // Everything from the first dot is dropped, then trailing blanks and colons, then ASCII
    // letters are uppercased: "com1 .txt" becomes "com1 ", then "com1", then "COM1".
    name = name.substr(0, name.find(L'.'));
    while (!name.empty() && (name.back() == L' ' || name.back() == L':')) {
        name.pop_back();
    }
    for (wchar_t& c : name) {
        if (c >= L'a' && c <= L'z') {
            c = static_cast<wchar_t>(c - L'a' + L'A');
        }
    }
    for (const wchar_t* device : {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$", L"CLOCK$"}) {
        if (name == device) {
            return true;
        }
    }
    // COM or LPT followed by one digit from 0 to 9, or a superscript 1, 2 or 3.
    if (name.size() == 4 && (name.rfind(L"COM", 0) == 0 || name.rfind(L"LPT", 0) == 0)) {
        const wchar_t number = name[3];
        return (number >= L'0' && number <= L'9') || number == L'\u00B9' || number == L'\u00B2' ||
               number == L'\u00B3';
    }
    return false;
}

// The system's message for the code, with trailing CR, LF, blanks and periods cut off. Without one
// it falls back to "Windows error" and the number. Conversion to UTF-8 asks for the size first,
// then fills the string.
std::string windowsErrorText(unsigned long code) {
    wchar_t* buffer = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
        0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text = length > 0 ? std::wstring(buffer, length) : std::wstring();
    if (buffer != nullptr) {
        ::LocalFree(buffer);
    }
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ' || text.back() == L'.')) {
        text.pop_back();
    }
    if (text.empty()) {
        return "Windows error " + std::to_string(code);
    }
    const int bytes = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                            nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(bytes), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), bytes, nullptr,
                          nullptr);
    return utf8;
}

void FileHandle::reset() {
    if (handle_ != INVALID_HANDLE_VALUE) {
        // CloseHandle may change the last error, so it is saved and restored around the call.
        const DWORD saved = ::GetLastError();
        ::CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE));
        ::SetLastError(saved);
    }
}

FileHandle::operator bool() const { return handle_ != INVALID_HANDLE_VALUE; }

FileHandle FileHandle::openForReading(const fs::path& path, OpenError& error) {
    const std::wstring name = extendedLengthPath(path);
    if (refusedByName(path, name, error)) {
        return FileHandle();
    }
    // OPEN_EXISTING never creates a file. Others may keep reading, writing, renaming or deleting
    // it while it is open.
    return keepIfFile(::CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr),
                      error);
}

FileHandle FileHandle::openForRewriting(const fs::path& path, OpenError& error, bool toReplace) {
    const std::wstring name = extendedLengthPath(path);
    if (refusedByName(path, name, error)) {
        return FileHandle();
    }
    // Others may go on reading, not writing, while the file is rewritten.
    const auto open = [&](DWORD access) {
        // With toReplace, the handle also asks for DELETE access, and FILE_SHARE_DELETE lets
        // others hold delete access.
        return ::CreateFileW(name.c_str(), access, FILE_SHARE_READ | (toReplace ? FILE_SHARE_DELETE : 0), nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    const DWORD replacing = toReplace ? DELETE : 0;
    HANDLE handle = open(GENERIC_READ | GENERIC_WRITE | replacing);
    bool readable = true;
    // Only ERROR_ACCESS_DENIED leads to the write-only attempt.
    if (handle == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_ACCESS_DENIED) {
        handle = open(GENERIC_WRITE | replacing);
        readable = false;
    }
    FileHandle file = keepIfFile(handle, error);
    // Set even on an empty result, like the POSIX version.
    file.readable_ = readable;
    return file;
}

// Only size and modified are filled here. modified is FILETIME ticks of 100 ns since 1601, so it
// is not comparable with the POSIX value.
bool FileHandle::facts(FileFacts& facts, std::error_code& error) const {
    BY_HANDLE_FILE_INFORMATION information{};
    if (!::GetFileInformationByHandle(handle_, &information)) {
        error = lastError();
        return false;
    }
    facts.size = (static_cast<std::uint64_t>(information.nFileSizeHigh) << 32) | information.nFileSizeLow;
    facts.modified = static_cast<std::int64_t>((static_cast<std::uint64_t>(information.ftLastWriteTime.dwHighDateTime)
                                                << 32) |
                                               information.ftLastWriteTime.dwLowDateTime);
    return true;
}

// ERROR_HANDLE_EOF and a zero-byte read both mean the file ended first, and both return false with
// an empty error.
bool FileHandle::readAt(std::uint64_t position, void* destination, std::size_t count, std::error_code& error) const {
    auto* next = static_cast<char*>(destination);
    while (count > 0) {
        OVERLAPPED overlapped = at(position);
        DWORD got = 0;
        const DWORD asked = static_cast<DWORD>(std::min(count, kLargestTransfer));
        if (!::ReadFile(handle_, next, asked, &got, &overlapped)) {
            const DWORD code = ::GetLastError();
            error = code == ERROR_HANDLE_EOF ? std::error_code() : std::error_code(static_cast<int>(code),
                                                                                    std::system_category());
            return false;
        }
        if (got == 0) {
            error = {};
            return false;
        }
        next += got;
        position += got;
        count -= got;
    }
    return true;
}

bool FileHandle::writeAt(std::uint64_t position, const void* source, std::size_t count, std::error_code& error) {
    const auto* next = static_cast<const char*>(source);
    while (count > 0) {
        OVERLAPPED overlapped = at(position);
        DWORD written = 0;
        const DWORD asked = static_cast<DWORD>(std::min(count, kLargestTransfer));
        if (!::WriteFile(handle_, next, asked, &written, &overlapped)) {
            error = lastError();
            return false;
        }
        // A write of zero bytes becomes ERROR_WRITE_FAULT, so false always comes with a nonempty
        // error.
        if (written == 0) {
            error = std::error_code(ERROR_WRITE_FAULT, std::system_category());
            return false;
        }
        next += written;
        position += written;
        count -= written;
    }
    return true;
}

// Setting the end of file both cuts the file and lengthens it.
bool FileHandle::resize(std::uint64_t size, std::error_code& error) {
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = static_cast<LONGLONG>(size);
    if (!::SetFileInformationByHandle(handle_, FileEndOfFileInfo, &end, sizeof end)) {
        error = lastError();
        return false;
    }
    return true;
}

bool FileHandle::reserve(std::uint64_t size, bool& unsupported, std::error_code& error) {
    unsupported = false;
    FileFacts now;
    // The current size is read first, because a smaller allocation would cut the file.
    if (!facts(now, error)) {
        return false;
    }
    if (size <= now.size) {
        return true;  // the clusters are there already; a smaller allocation would cut the file
    }
    // Allocates the clusters and leaves the end of the file where it is.
    FILE_ALLOCATION_INFO allocation{};
    allocation.AllocationSize.QuadPart = static_cast<LONGLONG>(size);
    if (::SetFileInformationByHandle(handle_, FileAllocationInfo, &allocation, sizeof allocation)) {
        return true;
    }
    const DWORD code = ::GetLastError();
    // These codes are taken to mean the file system cannot allocate ahead; any other code is a
    // real failure.
    unsupported = code == ERROR_INVALID_PARAMETER || code == ERROR_NOT_SUPPORTED ||
                  code == ERROR_INVALID_FUNCTION || code == ERROR_CALL_NOT_IMPLEMENTED;
    error = std::error_code(static_cast<int>(code), std::system_category());
    return false;
}

bool FileHandle::roomToOverwrite(std::uint64_t) const {
    return true;  // NTFS and FAT overwrite the clusters a file has
}

bool FileHandle::flush(std::error_code& error) {
    if (!::FlushFileBuffers(handle_)) {
        error = lastError();
        return false;
    }
    return true;
}

// The handle is given up before closing, so the destructor never closes it a second time.
bool FileHandle::close(std::error_code& error) {
    const HANDLE handle = std::exchange(handle_, INVALID_HANDLE_VALUE);
    if (handle != INVALID_HANDLE_VALUE && !::CloseHandle(handle)) {
        error = lastError();
        return false;
    }
    return true;
}

#endif

}  // namespace brisa
