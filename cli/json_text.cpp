/*
 * Turns a parsed ordered_json tree into the tool's readable text, and cuts long text and builds
 * member paths for messages. formatJson hands the tree to append, which recurses through
 * containers and decides per container, with holdsOnlyScalars, between one line and one member per
 * line. Scalars go through appendScalar: integers and plain ASCII strings are written directly,
 * while floats, binary values and strings that need escaping fall back to nlohmann's dump.
 */
#include "cli/json_text.h"

#include <charconv>
#include <cstdint>

namespace brisa::cli {

namespace {

std::string scalarText(const Json& value) {
    // Indent -1 gives compact text, ensure_ascii false keeps non-ASCII characters as UTF-8, and
    // the replace handler writes U+FFFD for invalid UTF-8 instead of throwing.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Printable ASCII without a quote or backslash: the text as it stands is its
// JSON. Keys and most values of a menu are such; the serializer, which is
// slow to set up per value, is left the rest (escapes, UTF-8 checks).
bool isPlain(std::string_view text) {
    for (const unsigned char c : text) {
        // For example "café" holds the byte 0xC3, so it goes to the serializer; "cookTemp" is
        // copied as it stands.
        if (c < 0x20 || c >= 0x7f || c == '"' || c == '\\') {
            return false;
        }
    }
    return true;
}

void appendString(std::string& out, const std::string& text) {
    if (isPlain(text)) {
        out += '"';
        out += text;
        out += '"';
    } else {
        out += scalarText(Json(text));
    }
}

template <typename Number>
void appendNumber(std::string& out, Number number) {
    // Twenty-four bytes hold any 64-bit integer: the longest, the signed minimum, is 20 characters
    // with its sign.
    char digits[24];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, number);
    out.append(digits, end.ptr);
}

void appendScalar(std::string& out, const Json& value) {
    switch (value.type()) {
    case Json::value_t::number_unsigned:
        appendNumber(out, value.get<std::uint64_t>());
        break;
    case Json::value_t::number_integer:
        appendNumber(out, value.get<std::int64_t>());
        break;
    case Json::value_t::string:
        appendString(out, value.get_ref<const std::string&>());
        break;
    case Json::value_t::boolean:
        out += value.get<bool>() ? "true" : "false";
        break;
    case Json::value_t::null:
        out += "null";
        break;
    default:  // floating point, binary
        out += scalarText(value);
        break;
    }
}

bool holdsOnlyScalars(const Json& value) {
    for (const Json& member : value) {
        if (member.is_structured()) {
            return false;
        }
    }
    return true;
}

void append(std::string& out, const Json& value, std::size_t depth) {
    if (!value.is_structured()) {
        appendScalar(out, value);
        return;
    }
    const bool object = value.is_object();
    // The choice is per container: an array of objects breaks its lines even when each object
    // inside fits on one line, and an empty container counts as holding only scalars, giving "{}"
    // or "[]".
    const bool oneLine = holdsOnlyScalars(value);
    out += object ? '{' : '[';
    bool first = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (!first) {
            // On multi-line output no space follows the comma, since the newline comes next.
            out += oneLine ? ", " : ",";
        }
        first = false;
        if (!oneLine) {
            out += '\n';
            // Members sit one level deeper than their container: two spaces per level, so members
            // at depth 1 get four spaces.
            out.append(2 * (depth + 1), ' ');
        }
        if (object) {
            appendString(out, it.key());
            out += ": ";
        }
        append(out, it.value(), depth + 1);
    }
    if (!oneLine && !value.empty()) {
        out += '\n';
        // The closing bracket goes back to the container's own indentation.
        out.append(2 * depth, ' ');
    }
    out += object ? '}' : ']';
}

}  // namespace

std::string formatJson(const Json& value) {
    std::string out;
    append(out, value, 0);
    return out;
}

std::string shortText(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) {
        return std::string(text);
    }
    std::size_t cut = limit;
    // Back to the start of a UTF-8 sequence.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes)";
}

std::string shortValue(const Json& value, std::size_t limit) {
    return shortText(value.dump(-1, ' ', false, Json::error_handler_t::replace), limit);
}

std::string memberPath(const std::string& path, const std::string& key) {
    const std::string shown = shortText(key);
    // A key at the top has no leading dot: "" and "products" give "products".
    return path.empty() ? shown : path + "." + shown;
}

}  // namespace brisa::cli
