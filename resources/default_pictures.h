// The 16 pictures a new menu starts with, compiled into the program as PNG
// bytes and decoded with stb_image: no Qt, so brisa-cbr writes the start-up
// menu in builds without any picture layer, byte for byte as the editor does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "model/product_image.h"

namespace brisa {

// The 16 default product pictures in key order ("1.png" .. "16.png"), decoded
// on first use.
const std::vector<ProductImage>& defaultProductImages();

// A file compiled into the program.
struct EmbeddedFile {
    const char* name;  // its name in resources/, e.g. "1.png"
    const unsigned char* bytes;
    std::size_t size;
};

// The PNG files of the default pictures, in key order.
std::span<const EmbeddedFile> defaultPictureFiles();

// A PNG that is already a product picture, 70 x 70 with 8 bits per channel
// (what `brisa-cbr dump --images` and the editor's export write), as the
// editor's import reads it: every pixel as it is, fully transparent ones
// grey. For builds of brisa-cbr without the picture side, which cannot
// resize or decode other pictures the editor's way; nullopt for anything else.
std::optional<ProductImage> decodeProductPicturePng(std::span<const std::uint8_t> bytes);

}  // namespace brisa
