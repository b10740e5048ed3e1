// JSON as the tool prints it: nlohmann's ordered_json keeps members in the
// order they were added, so a menu's fields come out in record order.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace brisa::cli {

using Json = nlohmann::ordered_json;

// `value` as readable text: a container holding only numbers, strings, booleans
// and nulls goes on one line ("[1, 2, 3]", {"time": 5, "temp": 340}), any
// other container puts each member on a line of its own, indented by two
// spaces per level. Strings keep their UTF-8 text; a byte sequence that is
// not UTF-8 (a file name can hold one) becomes U+FFFD, so the result is
// always valid JSON. No line break at the end.
std::string formatJson(const Json& value);

// At most `limit` bytes of `text`, cut at a character boundary and marked
// with "..." and the full length: a 5 MB value is not echoed whole.
std::string shortText(std::string_view text, std::size_t limit = 80);

// `value` as one line of JSON, cut as shortText does.
std::string shortValue(const Json& value, std::size_t limit = 80);

// "products[3]" + "cookTemp" -> "products[3].cookTemp"; the key cut short.
std::string memberPath(const std::string& path, const std::string& key);

}  // namespace brisa::cli
