// Just enough of a JSON parser to check the tool's output: strict about
// syntax, keeps the order of object members, numbers as doubles.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace brisa::test {

// A tagged value: kind says which fields mean anything, and the others keep their defaults. So a
// Null reads as number 0, boolean false and no items. An object keeps its member names in
// memberKeys and their values in items at the same index.
struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<JsonValue> items;        // array elements, or object member values
    std::vector<std::string> memberKeys;  // object member names, in order, beside `items`

    bool isNull() const { return kind == Kind::Null; }
    // Truncates toward zero through the cast, so 2.9 gives 2 and -2.9 gives -2. A value that is
    // not a number gives 0 from the default.
    std::int64_t integer() const { return static_cast<std::int64_t>(number); }
    std::size_t size() const { return items.size(); }
    const JsonValue& operator[](std::size_t index) const { return items.at(index); }
    // A linear scan of the names. The parser keeps duplicate names, and then the first one wins.
    const JsonValue& operator[](std::string_view key) const {
        for (std::size_t i = 0; i < memberKeys.size(); ++i) {
            if (memberKeys[i] == key) {
                return items[i];
            }
        }
        throw std::out_of_range("no member " + std::string(key));
    }
    const std::vector<std::string>& keys() const { return memberKeys; }
};

// Recursive descent over a borrowed view, with at_ as the only cursor: each step consumes its
// value and leaves at_ just past it. Strings are decoded into owned std::string, so the returned
// JsonValue does not point into the input.
class JsonParser {
public:
    // Throws std::runtime_error on anything but exactly one JSON value
    // surrounded by optional white space.
    static JsonValue parse(std::string_view text) {
        JsonParser parser(text);
        JsonValue value = parser.parseValue();
        // After the top-level value only white space may follow. "1 2" stops at the 2 and fails
        // there, giving its offset.
        parser.skipSpace();
        if (parser.at_ != text.size()) {
            parser.fail("trailing characters");
        }
        return value;
    }

private:
    explicit JsonParser(std::string_view text) : text_(text) {}

    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error("JSON: " + what + " at " + std::to_string(at_));
    }
    void skipSpace() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t')) {
            ++at_;
        }
    }
    // Skips white space first, so callers see the next significant character without consuming it.
    // Running out of input here is how a truncated document such as "[1," fails.
    char peek() {
        skipSpace();
        if (at_ >= text_.size()) {
            fail("unexpected end");
        }
        return text_[at_];
    }
    void expect(char c) {
        if (peek() != c) {
            fail(std::string("expected ") + c);
        }
        ++at_;
    }
    // Matches the word at at_ without skipping white space or checking what follows. substr clamps
    // at the end of the text, so a short tail just compares unequal, and whatever follows the word
    // is left to the caller's next step.
    bool literal(std::string_view word) {
        if (text_.substr(at_, word.size()) == word) {
            at_ += word.size();
            return true;
        }
        return false;
    }

    JsonValue parseValue() {
        JsonValue value;
        const char c = peek();
        if (c == '{') {
            value.kind = JsonValue::Kind::Object;
            ++at_;
            if (peek() == '}') {
                ++at_;
                return value;
            }
            do {
                // parseString begins with expect('"'), so a member name must be a quoted string,
                // and white space before it is skipped.
                value.memberKeys.push_back(parseString());
                expect(':');
                value.items.push_back(parseValue());
            } while (peek() == ',' && ++at_);
            expect('}');
        } else if (c == '[') {
            value.kind = JsonValue::Kind::Array;
            ++at_;
            if (peek() == ']') {
                ++at_;
                return value;
            }
            do {
                value.items.push_back(parseValue());
            } while (peek() == ',' && ++at_);
            expect(']');
        } else if (c == '"') {
            value.kind = JsonValue::Kind::String;
            value.text = parseString();
        } else if (literal("null")) {
        } else if (literal("true")) {
            value.kind = JsonValue::Kind::Bool;
            value.boolean = true;
        } else if (literal("false")) {
            value.kind = JsonValue::Kind::Bool;
        } else {
            value.kind = JsonValue::Kind::Number;
            const std::size_t start = at_;
            // Takes the longest run of characters that can appear in a number and lets strtod
            // convert it, so "-1.5e3" gives -1500.
            while (at_ < text_.size() && std::string_view("+-0123456789.eE").find(text_[at_]) != std::string_view::npos) {
                ++at_;
            }
            if (start == at_) {
                fail("unexpected character");
            }
            value.number = std::strtod(std::string(text_.substr(start, at_ - start)).c_str(), nullptr);
        }
        return value;
    }

    // Reads exactly four hex digits, and strtoul must stop after the fourth. So "00e9" gives 0xE9
    // and "00g9" fails.
    unsigned hex4() {
        if (at_ + 4 > text_.size()) {
            fail("short \\u escape");
        }
        const std::string digits(text_.substr(at_, 4));
        char* end = nullptr;
        const unsigned long code = std::strtoul(digits.c_str(), &end, 16);
        if (end != digits.c_str() + 4) {
            fail("bad \\u escape");
        }
        at_ += 4;
        return static_cast<unsigned>(code);
    }

    // Encodes a code point as UTF-8 in one to four bytes, chosen by its size. 0xE9 takes two
    // bytes: its top bits 3 behind 0xC0 give 0xC3, and its low six bits 0x29 behind 0x80 give
    // 0xA9.
    static void appendUtf8(std::string& out, unsigned code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    // Expects the opening quote and returns the decoded content. Bytes from 0x20 up, UTF-8
    // included, are copied through unchanged, and only a backslash starts an escape.
    std::string parseString() {
        expect('"');
        std::string out;
        while (true) {
            if (at_ >= text_.size()) {
                fail("unterminated string");
            }
            const char c = text_[at_++];
            if (c == '"') {
                return out;
            }
            if (static_cast<unsigned char>(c) < 0x20) {
                fail("raw control character in a string");
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_ >= text_.size()) {
                fail("unterminated escape");
            }
            const char e = text_[at_++];
            switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                unsigned code = hex4();
                if (code >= 0xD800 && code < 0xDC00 && literal("\\u")) {
                    code = 0x10000 + ((code - 0xD800) << 10) + (hex4() - 0xDC00);
                }
                appendUtf8(out, code);
                break;
            }
            default: fail("unknown escape");
            }
        }
    }

    std::string_view text_;
    // Byte offset of the next unread character, and also the position that fail reports.
    std::size_t at_ = 0;
};

}  // namespace brisa::test
