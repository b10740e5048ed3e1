/*
 * Takes a file's stamp and compares a file on disk with a stamp kept earlier. stampOf gets the
 * size and change time from the open handle, then hashes exactly that many bytes read through the
 * same handle. checkAgainstDisk opens the path, stamps it, and decides by length and hash only.
 */
#include "menufile/file_stamp.h"

#include <memory>

#include "menufile/file_access.h"

#define XXH_INLINE_ALL
#include <xxhash.h>

namespace brisa {

std::uint64_t contentHash(std::span<const std::uint8_t> bytes) { return XXH3_64bits(bytes.data(), bytes.size()); }

bool stampOf(const FileHandle& file, FileStamp& stamp) {
    FileFacts facts;
    std::error_code error;
    if (!file.facts(facts, error)) {
        return false;
    }
    XXH3_state_t state;
    XXH3_64bits_reset(&state);
    constexpr std::size_t kChunk = 256 * 1024;
    const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(kChunk);
    // Reads in 256 KiB chunks up to the size reported above. A 600 KiB file takes chunks of 256,
    // 256 and 88 KiB.
    for (std::uint64_t position = 0; position < facts.size;) {
        const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, facts.size - position));
        if (!file.readAt(position, buffer.get(), count, error)) {
            return false;  // shorter than it said: it is being changed right now
        }
        XXH3_64bits_update(&state, buffer.get(), count);
        position += count;
    }
    stamp = FileStamp{true, facts.size, facts.modified, XXH3_64bits_digest(&state)};
    return true;
}

DiskCheck checkAgainstDisk(const std::filesystem::path& path, const FileStamp& last) {
    DiskCheck check;
    OpenError error;
    const FileHandle file = FileHandle::openForReading(path, error);
    if (!file) {
        // A failure to open other than nothing at the name, such as a denied permission or a
        // folder, counts as Unreadable.
        check.state = error.missing() ? DiskState::Gone : DiskState::Unreadable;
        return check;
    }
    if (!stampOf(file, check.now)) {
        // A file that cannot be read to its end is being rewritten, so it counts as Changed.
        check.state = DiskState::Changed;
        return check;
    }
    // An unknown last stamp always gives Changed, and the modification time is never compared.
    const bool same = last.known && check.now.size == last.size && check.now.contentHash == last.contentHash;
    check.state = same ? DiskState::Unchanged : DiskState::Changed;
    return check;
}

}  // namespace brisa
