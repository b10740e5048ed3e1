#pragma once

#include <string>

#include "menufile/file_stamp.h"

namespace brisa {

// Outcome of a menu file operation. `message` is the text to show the user,
// exactly. It is empty only for failures no user's action leads to (the
// writer handed a menu without images), in which case `detail` says what
// went wrong, for logs and the command-line tool.
struct FileResult {
    bool ok = false;
    std::string message;
    std::string detail;
    // After a successful read or write: what the file on disk holds now.
    FileStamp stamp;

    static FileResult success() { return FileResult{true, {}, {}, {}}; }
    static FileResult failure(std::string message, std::string detail = {}) {
        if (detail.empty()) {
            detail = message;
        }
        return FileResult{false, std::move(message), std::move(detail), {}};
    }
    static FileResult silentFailure(std::string detail) { return FileResult{false, {}, std::move(detail), {}}; }
};

}  // namespace brisa
