// The pieces of replaceFileContents that Linux and Windows share; each
// system's own way of putting a finished file in place lives in
// safe_file_posix.cpp and safe_file_windows.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "menufile/file_access.h"
#include "menufile/file_result.h"
#include "menufile/safe_file.h"

namespace brisa::save {

// "Could not <what> "<given>": <reason>".
FileResult failure(const char* what, const std::filesystem::path& given, const std::string& reason);
FileResult failure(const char* what, const std::filesystem::path& given, const std::error_code& error);
// The same, followed by the assurance that the old file is still there.
FileResult failureKeepingFile(const char* what, const std::filesystem::path& given, const std::string& reason);
FileResult failureKeepingFile(const char* what, const std::filesystem::path& given, const std::error_code& error);
// "Could not write "<given>": <reason>" for what cannot be saved over.
FileResult refusal(const std::filesystem::path& given, const char* reason);

// A save that succeeded: the stamp of what `file` (the new file's handle)
// holds now.
FileResult savedThrough(const FileHandle& file, const std::uint8_t* bytes, std::size_t count);

// Rewrites `file` (open for rewriting, an existing regular file) in place
// with `count` bytes, for a folder that takes no new file. Leaves either the
// new contents or the old ones whole, and the message says which:
// - room for the new length is reserved before the first old byte changes
//   (ENOSPC refuses the save there, nothing changed);
// - the old contents are kept in memory and put back when a write fails;
// - the first `headBytes` bytes are zeroed first and written last, each step
//   flushed, so a save cut off by a power loss or a kill leaves a file the
//   reader refuses, never a mix of two menus that reads as one.
// Where none of this can be promised (the old contents cannot be read
// back), the save is refused and the folder must be made writable.
FileResult rewriteInPlace(FileHandle& file, const std::filesystem::path& given, const std::uint8_t* bytes,
                          std::size_t count, std::size_t headBytes);

// "." + the target's name + `suffix`, within the 255 characters a name may
// have: a long name is cut (never inside a character) and marked with a
// hash of the whole name, so two long names that share their beginning
// still get names of their own.
std::filesystem::path hiddenSibling(const std::filesystem::path& target, const std::string& suffix);

// Random names for a temporary file beside a target:
// ".NAME.<12 hex digits>.tmp", kept short as hiddenSibling keeps them.
class TemporaryNames {
public:
    explicit TemporaryNames(const std::filesystem::path& target);
    std::filesystem::path next();
    static constexpr int kAttempts = 100;  // before a folder full of them is given up on

private:
    std::filesystem::path target_;
    std::mt19937_64 generator_;
};

// Each system's own save: `target` is the name that holds (or will hold)
// the file, links already followed; `given` the name as the user gave it.
FileResult replaceOnThisSystem(const std::filesystem::path& given, const std::filesystem::path& target,
                               const std::uint8_t* bytes, std::size_t count, const ReplaceOptions& options);

}  // namespace brisa::save
