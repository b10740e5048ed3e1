// Replacing a file's contents so that neither a failure nor a killed process
// leaves a damaged file or a stray temporary file behind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "menufile/file_result.h"

namespace brisa {

struct ReplaceOptions {
    // Linux: the new contents go into an unnamed file (O_TMPFILE) that gets a
    // name only once it is complete and on disk. When this is off, or the
    // file system cannot, a named temporary file is written instead; it is
    // removed on every failure and on SIGINT, SIGTERM and SIGHUP.
    bool unnamedTemporary = true;
    // When no temporary file can be made beside the target (its folder is
    // not writable) but the target itself can be written, it is rewritten in
    // place: cut to length 0, everything after its first `headBytes` bytes
    // written, then those bytes. A menu file's header goes last, so an
    // interrupted in-place save leaves a file the reader rejects.
    std::size_t headBytes = 0;
};

// Puts `count` bytes into the file `path` names:
// - a symbolic link is followed and kept; its target gets the contents;
// - an existing target must be a writable regular file: a folder, device,
//   named pipe or socket is refused and left alone;
// - the new contents replace the old ones whole, with the old file's mode
//   (and, where the system lets us, owner), after they were flushed to disk;
// - on failure the old file is unchanged (except in the in-place case above)
//   and the message names the file and the reason.
FileResult replaceFileContents(const std::filesystem::path& path, const std::uint8_t* bytes, std::size_t count,
                               const ReplaceOptions& options = {});

// The name a finished Linux save links its unnamed file to, for the moment
// between giving it a name and renaming it over `target`. Only complete files
// ever carry this name, so a save killed in that moment leaves a copy of the
// new contents there, which the next save of the same file removes.
std::filesystem::path pendingNameFor(const std::filesystem::path& target);

}  // namespace brisa
