// Files opened without surprises, the same way on Linux and Windows:
// - what is not a regular file (a folder, device, named pipe, socket) is
//   refused before a byte of it is read or written, and opening never waits
//   on a pipe or a device;
// - every fact about an open file (its size, when it last changed) comes from
//   the one handle its bytes go through, so a file replaced by another
//   program in the meantime can never mix its size with the other's bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

namespace brisa {

// A path as UTF-8 text, for messages.
std::string displayName(const std::filesystem::path& path);

// A path from UTF-8 text, whatever the system's code page (on Windows,
// std::filesystem::path would read a std::string in the ANSI code page).
std::filesystem::path pathFromUtf8(const std::string& text);

// The system's text for an error, as UTF-8 (on Windows the system's own
// wording of its error codes).
std::string errorText(const std::error_code& error);

// Why a file could not be opened: a system error, or (`notAFile` set) the
// kind of thing that stands at the name instead of a file.
struct OpenError {
    std::error_code system;
    const char* notAFile = nullptr;  // one of the messages::kIs... reasons
    // The reason as the user reads it.
    std::string reason() const;
    // Nothing stands at the name (or at a folder on the way to it).
    bool missing() const;
};

// What the system tells about an open file.
struct FileFacts {
    std::uint64_t size = 0;
    // The last change, in the system's own units: nanoseconds since 1970 on
    // Linux, 100 nanoseconds since 1601 on Windows. Only ever compared.
    std::int64_t modified = 0;
#ifndef _WIN32
    unsigned mode = 0;  // permission bits
    unsigned owner = 0;
    unsigned group = 0;
#endif
};

class FileHandle {
public:
    FileHandle() = default;
    FileHandle(FileHandle&& other) noexcept;
    FileHandle& operator=(FileHandle&& other) noexcept;
    ~FileHandle();
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    explicit operator bool() const;

    // An existing regular file, for reading. Others may read, write, rename
    // or replace it meanwhile (a save elsewhere must never be blocked by a
    // read here).
    static FileHandle openForReading(const std::filesystem::path& path, OpenError& error);

    // An existing regular file, for writing in place: readable too when the
    // user may read it (`readable()` says), never followed through a link.
    // On Windows, `toReplace` also asks for the right to delete it, which
    // replacing it needs: a program that holds the file open without
    // sharing that makes this fail at once with a sharing violation.
    static FileHandle openForRewriting(const std::filesystem::path& path, OpenError& error, bool toReplace = false);

    bool readable() const { return readable_; }

    // False, with the reason in `error`, when the system cannot tell.
    bool facts(FileFacts& facts, std::error_code& error) const;

    // Exactly `count` bytes at `position`; false when the file ends first.
    bool readAt(std::uint64_t position, void* destination, std::size_t count, std::error_code& error) const;
    bool writeAt(std::uint64_t position, const void* source, std::size_t count, std::error_code& error);
    // Sets the length; the bytes beyond a new end are gone.
    bool resize(std::uint64_t size, std::error_code& error);
    // Makes sure the disk holds room for `size` bytes of this file without
    // changing its length, so that writing up to there cannot run out of
    // space. False with `unsupported` set when this file system cannot
    // promise that.
    bool reserve(std::uint64_t size, bool& unsupported, std::error_code& error);
    // Whether `count` bytes can be written over this file's own, and its old
    // bytes written back after a failure, without the disk running out. A
    // file system that writes every change to new blocks (btrfs, ZFS,
    // bcachefs) needs fresh room for both, which a reservation cannot
    // promise; others overwrite the blocks the file has.
    bool roomToOverwrite(std::uint64_t count) const;
    // Everything written so far is on the disk when this returns true.
    bool flush(std::error_code& error);
    // Closes now; false when closing reported an error (some file systems
    // report a failed write only here).
    bool close(std::error_code& error);

#ifdef _WIN32
    explicit FileHandle(void* handle) : handle_(handle) {}
    void* native() const { return handle_; }
#else
    explicit FileHandle(int fd) : fd_(fd) {}
    int native() const { return fd_; }
#endif

private:
    void reset();
#ifdef _WIN32
    void* handle_ = reinterpret_cast<void*>(static_cast<std::intptr_t>(-1));
#else
    int fd_ = -1;
#endif
    bool readable_ = true;
};

#ifdef _WIN32
// The form of `path` that the Windows file functions take at any length: an
// absolute path behind the \\?\ prefix (\\?\UNC\ for a share).
std::wstring extendedLengthPath(const std::filesystem::path& path);

// A name that Windows takes for a device rather than a file: a \\.\ path,
// or a last part that is CON, PRN, AUX, NUL, COM0..9 or LPT0..9 (with any
// extension, in any case).
bool isWindowsDeviceName(const std::filesystem::path& path);

// The system's text for a Windows error code, as UTF-8 without the final
// full stop.
std::string windowsErrorText(unsigned long code);
#endif

}  // namespace brisa
