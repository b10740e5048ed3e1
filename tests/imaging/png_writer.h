// PNG files written row by row with libpng, so a test can make a picture of
// a hundred megapixels without holding it: each row is drawn when it is
// written. A picture made of long runs compresses to almost nothing.
#pragma once

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <png.h>

namespace brisa::test {

struct PngLayout {
    int width = 0;
    int height = 0;
    int colourType = PNG_COLOR_TYPE_RGB_ALPHA;  // PNG_COLOR_TYPE_*
    int bitDepth = 8;
    bool interlaced = false;
    // The file ends after its first rows (some 64 KB of samples, for the
    // image data to start): it claims its size but holds next to no pixels.
    // The painter should draw noise, which does not compress.
    bool leadingRowsOnly = false;
};

// Fills one row (y) of the picture: bytes as the layout stores them
// (big-endian samples at 16 bits).
using PngRowPainter = std::function<void(int y, std::uint8_t* row)>;

namespace detail {
inline bool writePngRows(std::FILE* file, png_structp png, png_infop info, const PngLayout& layout,
                         const PngRowPainter& paint, std::vector<std::uint8_t>& row) {
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    png_init_io(png, file);
    png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
    png_set_IHDR(png, info, static_cast<png_uint_32>(layout.width), static_cast<png_uint_32>(layout.height),
                 layout.bitDepth, layout.colourType, layout.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_write_info(png, info);
    const int passes = png_set_interlace_handling(png);
    if (layout.leadingRowsOnly) {
        // libpng writes image data in chunks of 8 KB of compressed bytes.
        // The first interlacing pass takes every 8th pixel of every 8th row.
        for (std::size_t written = 0, y = 0; written < 64 * 1024 && y < static_cast<std::size_t>(layout.height); ++y) {
            paint(static_cast<int>(y), row.data());
            png_write_row(png, row.data());
            written += layout.interlaced ? row.size() / 64 : row.size();
        }
        return true;
    }
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < layout.height; ++y) {
            paint(y, row.data());
            png_write_row(png, row.data());
        }
    }
    png_write_end(png, nullptr);
    return true;
}
}  // namespace detail

inline bool writePng(const std::string& path, const PngLayout& layout, const PngRowPainter& paint) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    int channels = 1;
    switch (layout.colourType) {
    case PNG_COLOR_TYPE_RGB: channels = 3; break;
    case PNG_COLOR_TYPE_RGB_ALPHA: channels = 4; break;
    case PNG_COLOR_TYPE_GRAY_ALPHA: channels = 2; break;
    default: channels = 1; break;
    }
    std::vector<std::uint8_t> row(static_cast<std::size_t>(layout.width) * channels * (layout.bitDepth == 16 ? 2 : 1));
    const bool written = info != nullptr && detail::writePngRows(file, png, info, layout, paint, row);
    png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
    return std::fclose(file) == 0 && written;
}

}  // namespace brisa::test
