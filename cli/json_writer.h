// A small streaming JSON writer for the command-line tool's output.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brisa::cli {

// Appends one JSON value to a string, inserting commas and, when `indent` is
// above 0, line breaks and indentation. Containers opened with `inlined` set
// are written on one line, and so is everything inside them. The caller keeps
// the nesting right (key before each member of an object, end for each
// begin); the writer does not check it.
class JsonWriter {
public:
    explicit JsonWriter(std::string& out, int indent = 0) : out_(out), indent_(indent) {}

    void beginObject(bool inlined = false) { open('{', inlined); }
    void endObject() { close('}'); }
    void beginArray(bool inlined = false) { open('[', inlined); }
    void endArray() { close(']'); }

    void key(std::string_view name);
    void value(std::string_view text);
    void value(const char* text) { value(std::string_view(text)); }
    void value(std::int64_t number);
    void value(bool flag);
    void null();

private:
    struct Level {
        bool inlined = false;
        bool empty = true;
    };
    void open(char bracket, bool inlined);
    void close(char bracket);
    void beforeValue();
    void newline(std::size_t depth);

    std::string& out_;
    int indent_;
    std::vector<Level> levels_;
    bool afterKey_ = false;
};

// `text` as a quoted JSON string. Quotes, backslashes and every byte below
// 0x20 or equal to 0x7F are escaped; an invalid UTF-8 sequence (a file name
// from the command line can hold one) becomes \ufffd, so the result is always
// valid JSON.
std::string jsonString(std::string_view text);

}  // namespace brisa::cli
