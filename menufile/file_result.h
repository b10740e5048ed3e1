#pragma once

#include <string>

namespace brisa {

// Outcome of a menu file operation. `message` is the text to show the user,
// exactly; it is empty for failures the editor does not announce (a short
// file, a missing record), in which case `detail` says what went wrong for
// logs and the command-line tool.
struct FileResult {
    bool ok = false;
    std::string message;
    std::string detail;

    static FileResult success() { return FileResult{true, {}, {}}; }
    static FileResult failure(std::string message, std::string detail = {}) {
        if (detail.empty()) {
            detail = message;
        }
        return FileResult{false, std::move(message), std::move(detail)};
    }
    static FileResult silentFailure(std::string detail) { return FileResult{false, {}, std::move(detail)}; }
};

}  // namespace brisa
