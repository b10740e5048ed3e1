/*
 * Streams JSON into a string the caller owns, with jsonString doing its own escaping and UTF-8
 * checking byte by byte. JsonWriter keeps a stack of Levels, one per open container, each marked
 * inlined or not and empty or not. Every key, value and open first calls beforeValue, which writes
 * the separating comma and, when indenting, the line break. afterKey_ links a key to the value
 * that follows it, so that value needs no separator, and close breaks the line only for a
 * container that got members.
 */
#include "cli/json_writer.h"

#include <cstdio>

namespace brisa::cli {

namespace {

// Length of the well-formed UTF-8 sequence at the start of `text`, or 0 when
// it does not start with one (overlong forms, surrogates and code points
// above U+10FFFF included).
std::size_t validSequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    // low and high bound the second byte: E0 refuses overlong three-byte forms, ED refuses
    // surrogates, F0 overlong four-byte forms and F4 anything above U+10FFFF. ED A0 80 would be
    // U+D800; A0 is above 9F, so 0.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) {
            low = 0xA0;
        } else if (lead == 0xED) {
            high = 0x9F;
        }
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) {
            low = 0x90;
        } else if (lead == 0xF4) {
            high = 0x8F;
        }
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as invalid.
    if (text.size() < length) {
        return 0;
    }
    if (byte(1) < low || byte(1) > high) {
        return 0;
    }
    // The third and fourth bytes need only be continuation bytes, 80 to BF.
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

}  // namespace

std::string jsonString(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    while (!text.empty()) {
        const unsigned char c = static_cast<unsigned char>(text.front());
        std::size_t used = 1;
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20 || c == 0x7F) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out += escaped;
            } else if (c < 0x80) {
                out += static_cast<char>(c);
            } else if (const std::size_t length = validSequenceLength(text); length > 0) {
                out.append(text.substr(0, length));
                used = length;
            } else {
                out += "\\ufffd";
            }
            break;
        }
        text.remove_prefix(used);
    }
    out += '"';
    return out;
}

void JsonWriter::key(std::string_view name) {
    beforeValue();
    out_ += jsonString(name);
    // Compact output drops the space after the colon.
    out_ += indent_ > 0 ? ": " : ":";
    afterKey_ = true;
}

void JsonWriter::value(std::string_view text) {
    beforeValue();
    out_ += jsonString(text);
}

void JsonWriter::value(std::int64_t number) {
    beforeValue();
    out_ += std::to_string(number);
}

void JsonWriter::value(bool flag) {
    beforeValue();
    out_ += flag ? "true" : "false";
}

void JsonWriter::null() {
    beforeValue();
    out_ += "null";
}

void JsonWriter::open(char bracket, bool inlined) {
    beforeValue();
    out_ += bracket;
    // Inlining is inherited: inside an inlined container every container is written on one line,
    // whatever `inlined` it was opened with.
    const bool parentInlined = !levels_.empty() && levels_.back().inlined;
    levels_.push_back(Level{inlined || parentInlined, true});
}

void JsonWriter::close(char bracket) {
    // A copy, since the level is popped before it is read; close needs a matching open and does
    // not check the stack.
    const Level level = levels_.back();
    levels_.pop_back();
    if (!level.empty && !level.inlined && indent_ > 0) {
        // The break is at the parent's depth, so the bracket lines up with the line that opened
        // the container; an empty container closes as "{}" or "[]".
        newline(levels_.size());
    }
    out_ += bracket;
}

void JsonWriter::beforeValue() {
    // A value that follows its key gets neither comma nor line break.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    // A value at the top has nothing to be separated from.
    if (levels_.empty()) {
        return;
    }
    Level& level = levels_.back();
    if (!level.empty) {
        out_ += ',';
        if (level.inlined && indent_ > 0) {
            out_ += ' ';
        }
    }
    level.empty = false;
    if (!level.inlined && indent_ > 0) {
        // Each member of an indented, non-inlined container starts a line at the depth of the open
        // containers.
        newline(levels_.size());
    }
}

void JsonWriter::newline(std::size_t depth) {
    out_ += '\n';
    out_.append(depth * static_cast<std::size_t>(indent_), ' ');
}

}  // namespace brisa::cli
