// The import's own failure texts. The editor shows them in a message box and
// brisa-cbr prints them after the file name, so they exist once, here; the
// decoders' texts ("Unable to read image data", "Unsupported image format")
// come from Qt's image reader.
#pragma once

#include <cctype>
#include <cstdint>
#include <string>

namespace brisa::imaging::messages {

// "Image is too large (20000 x 20000 pixels; at most 100 megapixels)"
inline std::string imageTooLarge(std::int64_t width, std::int64_t height, std::int64_t maxPixels) {
    return "Image is too large (" + std::to_string(width) + " x " + std::to_string(height) + " pixels; at most " +
           std::to_string(maxPixels / 1'000'000) + " megapixels)";
}

// "Image is too large (2000000 x 10 pixels; at most 1000000 pixels a side)"
inline std::string imageSideTooLong(std::int64_t width, std::int64_t height, std::int64_t maxSide) {
    return "Image is too large (" + std::to_string(width) + " x " + std::to_string(height) + " pixels; at most " +
           std::to_string(maxSide) + " pixels a side)";
}

// A chosen name that is not a regular file, refused before it is opened: the
// file layer's reason as a sentence of its own, like the decoders' texts
// ("It is a named pipe, not a file").
inline std::string notAFile(const char* reason) {
    std::string text(reason);
    if (!text.empty()) {
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    }
    return text;
}

}  // namespace brisa::imaging::messages
