// Menus of their own for each test, with distinct pictures.
#pragma once

#include <vector>

#include "model/menu.h"
#include "model/product_image.h"
#include "model/utility.h"

namespace brisa::test {

// A picture that differs from every other seed, using every channel.
inline ProductImage patternImage(int seed) {
    ProductImage image;
    for (int y = 0; y < kImageSide; ++y) {
        for (int x = 0; x < kImageSide; ++x) {
            image.setPixel(x, y,
                           Rgba{static_cast<std::uint8_t>(x * 3 + seed * 11), static_cast<std::uint8_t>(y * 3 + seed * 5),
                                static_cast<std::uint8_t>((x + y + seed * 7) & 0xFF), 255});
        }
    }
    return image;
}

inline std::vector<ProductImage> patternImages(int count) {
    std::vector<ProductImage> images;
    for (int i = 0; i < count; ++i) {
        images.push_back(patternImage(i + 1));
    }
    return images;
}

// Each channel keeps only its top five bits in a file.
inline ProductImage quantised(const ProductImage& image) {
    ProductImage out;
    for (int y = 0; y < kImageSide; ++y) {
        for (int x = 0; x < kImageSide; ++x) {
            out.setPixel(x, y, Utility_convertKorvoPixelToColor(Utility_convertToKorvoPixelFormat(image.pixel(x, y))));
        }
    }
    return out;
}

// The menu the editor holds after start-up, with `extraImages` distinct
// pictures after the white one.
inline Menu defaultMenu(int extraImages = 16) { return Menu::startup(patternImages(extraImages)); }

}  // namespace brisa::test
