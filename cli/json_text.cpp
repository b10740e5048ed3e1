#include "cli/json_text.h"

namespace brisa::cli {

namespace {

std::string scalarText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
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
        out += scalarText(value);
        return;
    }
    const bool object = value.is_object();
    const bool oneLine = holdsOnlyScalars(value);
    out += object ? '{' : '[';
    bool first = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (!first) {
            out += oneLine ? ", " : ",";
        }
        first = false;
        if (!oneLine) {
            out += '\n';
            out.append(2 * (depth + 1), ' ');
        }
        if (object) {
            out += scalarText(Json(it.key()));
            out += ": ";
        }
        append(out, it.value(), depth + 1);
    }
    if (!oneLine && !value.empty()) {
        out += '\n';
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
    return path.empty() ? shown : path + "." + shown;
}

}  // namespace brisa::cli
