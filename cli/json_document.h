// Reading a JSON document that may come from anywhere: bounded in size,
// refused on anything but a regular file, and parsed with every object key
// checked for a second appearance and every level of nesting counted before
// any part of the tree is built, so that no document makes the tool hang,
// crash or take memory without bound.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "cli/json_text.h"

namespace brisa::cli {

// The largest document read. A dump of a menu is about 50 KB, so this leaves
// room for any layout and any editing, while no document takes more than
// this and its parsed tree (some tens of megabytes at worst) to read or
// refuse.
inline constexpr std::uintmax_t kMaxDocumentBytes = 1024 * 1024;

// Arrays and objects in a menu document nest at most this deep: the
// document, products, a product, its segments, a segment.
inline constexpr int kMaxDocumentDepth = 5;

// Reads `file` whole and parses it. On failure, nothing and `error` says
// why: the system's reason when the file cannot be read, what the file is
// when it is not a regular file, its size when it is too large, the
// parser's line and column, the path of a key given twice or of a value
// nested too deep.
std::optional<Json> readJsonDocument(const std::filesystem::path& file, std::string& error);

// The same for text in memory.
std::optional<Json> parseJsonDocument(std::string_view text, std::string& error);

}  // namespace brisa::cli
