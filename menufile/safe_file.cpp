#include "menufile/safe_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "menufile/file_stamp.h"
#include "menufile/messages.h"
#include "menufile/record_io.h"
#include "menufile/safe_file_parts.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace brisa {

namespace fs = std::filesystem;

namespace save {

FileResult failure(const char* what, const fs::path& given, const std::string& reason) {
    return FileResult::failure(messages::couldNot(what, displayName(given), reason));
}

FileResult failure(const char* what, const fs::path& given, const std::error_code& error) {
    return failure(what, given, errorText(error));
}

FileResult failureKeepingFile(const char* what, const fs::path& given, const std::string& reason) {
    return FileResult::failure(messages::couldNot(what, displayName(given), reason) + messages::kFileUnchanged);
}

FileResult failureKeepingFile(const char* what, const fs::path& given, const std::error_code& error) {
    return failureKeepingFile(what, given, errorText(error));
}

FileResult refusal(const fs::path& given, const char* reason) { return failure("write", given, reason); }

FileResult savedThrough(const FileHandle& file, const std::uint8_t* bytes, std::size_t count) {
    FileResult result = FileResult::success();
    FileFacts facts;
    std::error_code error;
    if (file.facts(facts, error)) {
        result.stamp = FileStamp{true, facts.size, facts.modified, contentHash({bytes, count})};
    }
    return result;
}

namespace {

// A copy of the old contents to put back is what makes an in-place save
// safe; a file far beyond any menu's size is not copied into memory.
constexpr std::uint64_t kInPlaceLimit = 64 * 1024 * 1024;

bool writeZeros(FileHandle& file, std::uint64_t from, std::uint64_t to, std::error_code& error) {
    const std::vector<std::uint8_t> zeros(64 * 1024, 0);
    for (std::uint64_t at = from; at < to;) {
        const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(zeros.size(), to - at));
        if (!file.writeAt(at, zeros.data(), count, error)) {
            return false;
        }
        at += count;
    }
    return file.flush(error);
}

// Makes sure writing `count` bytes into `file` cannot run out of room. Where
// the file system cannot reserve, the file grows with zeros behind its old
// contents, which claims the room just as well; `grown` then says so, and
// a save that goes no further must cut it back.
bool makeRoom(FileHandle& file, std::uint64_t oldSize, std::uint64_t count, bool& grown, std::error_code& error) {
    grown = false;
    bool unsupported = false;
    if (file.reserve(count, unsupported, error)) {
        return true;
    }
    if (!unsupported) {
        return false;
    }
    if (count <= oldSize) {
        return true;  // every byte to be written is there already
    }
    grown = true;
    return writeZeros(file, oldSize, count, error);
}

// Writes `count` bytes over the file, `head` of them last: zeroed first, the
// rest, the length, then the head.
bool writeHeadLast(FileHandle& file, const std::uint8_t* bytes, std::size_t count, std::size_t head,
                   std::uint64_t oldSize, std::error_code& error) {
    const std::vector<std::uint8_t> zeros(head, 0);
    return file.writeAt(0, zeros.data(), head, error) && file.flush(error) &&
           file.writeAt(head, bytes + head, count - head, error) &&
           (count >= oldSize || file.resize(count, error)) && file.flush(error) &&
           file.writeAt(0, bytes, head, error) && file.flush(error);
}

}  // namespace

FileResult rewriteInPlace(FileHandle& file, const fs::path& given, const std::uint8_t* bytes, std::size_t count,
                          std::size_t headBytes) {
    std::error_code error;
    FileFacts facts;
    if (!file.facts(facts, error)) {
        return failureKeepingFile("write", given, error);
    }
    if (!file.readable() || facts.size > kInPlaceLimit ||
        !file.roomToOverwrite(std::max<std::uint64_t>(count, facts.size))) {
        return FileResult::failure(messages::couldNot("write", displayName(given), messages::kFolderMustBeWritable) +
                                   messages::kFileUnchanged);
    }
    std::vector<std::uint8_t> previous(static_cast<std::size_t>(facts.size));
    if (!file.readAt(0, previous.data(), previous.size(), error)) {
        return failureKeepingFile("write", given, error ? errorText(error) : messages::kChangedWhileRead);
    }
    bool grown = false;
    if (!makeRoom(file, facts.size, count, grown, error)) {
        std::error_code ignored;
        if (grown && !file.resize(facts.size, ignored)) {
            return FileResult::failure(messages::couldNot("write", displayName(given), errorText(error)) +
                                       messages::fileDamaged(errorText(ignored)));
        }
        return failureKeepingFile("write", given, error);
    }
    const std::size_t head = std::min(headBytes, count);
    if (writeHeadLast(file, bytes, count, head, facts.size, error)) {
        return savedThrough(file, bytes, count);
    }
    // Put the old file back as it was, the same way round.
    const std::error_code reason = error;
    std::error_code restoring;
    if (!writeHeadLast(file, previous.data(), previous.size(), std::min(headBytes, previous.size()),
                       std::max<std::uint64_t>(count, facts.size), restoring) ||
        !file.resize(facts.size, restoring) || !file.flush(restoring)) {
        return FileResult::failure(messages::couldNot("write", displayName(given), errorText(reason)) +
                                   messages::fileDamaged(errorText(restoring)));
    }
    return failureKeepingFile("write", given, reason);
}

namespace {

// A name's length as the limit of 255 counts it: bytes on Linux. On Windows
// both ways: 255 UTF-16 units locally, but 255 bytes of UTF-8 on a share
// that a Linux server holds (and under Wine); the larger count decides.
std::size_t nameLength(const fs::path::string_type& name) {
#ifdef _WIN32
    std::size_t utf8 = 0;
    for (const wchar_t unit : name) {
        utf8 += unit < 0x80 ? 1 : unit < 0x800 ? 2 : (unit >= 0xD800 && unit <= 0xDFFF) ? 2 : 3;
    }
    return std::max(name.size(), utf8);
#else
    return name.size();
#endif
}

}  // namespace

fs::path hiddenSibling(const fs::path& target, const std::string& suffix) {
    using Text = fs::path::string_type;
    constexpr std::size_t kNameLimit = 255;
    const Text name = target.filename().native();
    const Text tail(suffix.begin(), suffix.end());
    Text sibling = Text(1, '.') + name + tail;
    if (nameLength(sibling) > kNameLimit) {
        char mark[24];
        std::snprintf(mark, sizeof mark, "~%016llx",
                      static_cast<unsigned long long>(contentHash(
                          {reinterpret_cast<const std::uint8_t*>(name.data()), name.size() * sizeof name[0]})));
        const Text marker(mark, mark + std::char_traits<char>::length(mark));
        // Never cut a character in two: the cut falls before the start of
        // one (a UTF-8 lead byte, or the first half of a UTF-16 pair).
        const auto continues = [](fs::path::value_type c) {
            const auto unit = static_cast<std::uint32_t>(c);
            return sizeof c == 1 ? (unit & 0xC0U) == 0x80U : (unit & 0xFC00U) == 0xDC00U;
        };
        std::size_t keep = std::min(name.size(), kNameLimit);
        const auto shortened = [&] { return Text(1, '.') + name.substr(0, keep) + marker + tail; };
        while (keep > 0 && (nameLength(shortened()) > kNameLimit || continues(name[keep]))) {
            --keep;
        }
        sibling = shortened();
    }
    return target.parent_path() / fs::path(sibling);
}

TemporaryNames::TemporaryNames(const fs::path& target) : target_(target), generator_(std::random_device()()) {}

fs::path TemporaryNames::next() {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%012llx.tmp", static_cast<unsigned long long>(generator_() & 0xFFFFFFFFFFFFULL));
    return hiddenSibling(target_, suffix);
}

}  // namespace save

bool Utility_fileWriteRecord(const void* data, std::size_t count, int fd) {
    const auto* next = static_cast<const char*>(data);
    while (count > 0) {
#ifdef _WIN32
        const int written = ::_write(fd, next, static_cast<unsigned>(std::min<std::size_t>(count, 1U << 30)));
#else
        const ssize_t written = ::write(fd, next, count);
#endif
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            if (written == 0) {
                errno = EIO;
            }
            return false;
        }
        next += written;
        count -= static_cast<std::size_t>(written);
    }
    return true;
}

fs::path pendingNameFor(const fs::path& target) { return save::hiddenSibling(target, ".saving"); }

FileResult replaceFileContents(const fs::path& path, const std::uint8_t* bytes, std::size_t count,
                               const ReplaceOptions& options) {
    if (path.empty()) {
        return FileResult::failure(messages::kNoFileName);
    }
    if (!path.has_filename()) {
        return save::refusal(path, messages::kNameEndsInSeparator);
    }
    return save::replaceOnThisSystem(path, path, bytes, count, options);
}

}  // namespace brisa
