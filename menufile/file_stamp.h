// What a program last read from or wrote to a file, to tell later whether
// someone else has changed the file since.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace brisa {

class FileHandle;

struct FileStamp {
    bool known = false;  // false: nothing was read or written yet
    std::uint64_t size = 0;
    // The file's last change as the system told it (see FileFacts::modified).
    std::int64_t modified = 0;
    std::uint64_t contentHash = 0;  // contentHash() of every byte

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// A 64-bit hash of the bytes (XXH3): two different menu files share one by
// chance about once in 2^64.
std::uint64_t contentHash(std::span<const std::uint8_t> bytes);

// The stamp of the whole file open as `file`, read through it. False when
// it cannot be read to its end (it is being changed right now).
bool stampOf(const FileHandle& file, FileStamp& stamp);

enum class DiskState {
    Unchanged,   // the file holds what was last read or written
    Changed,     // it holds something else now
    Gone,        // nothing stands at the name any more
    Unreadable,  // it cannot be read (permissions changed, not a file now...)
};

struct DiskCheck {
    DiskState state = DiskState::Unchanged;
    FileStamp now;  // the file as it is now, when it could be read
};

// Compares the file at `path` with `last`. The file counts as changed when
// its contents differ: another length or another hash. A file that was only
// touched (a new modification time, the very same bytes) is unchanged,
// since writing over it loses nothing. Files are read through one handle,
// as the reader does.
DiskCheck checkAgainstDisk(const std::filesystem::path& path, const FileStamp& last);

}  // namespace brisa
