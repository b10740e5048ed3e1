// The start-up menu with a full image list: the white picture and 39
// distinct others. The benchmarks and the check-against-cat files share it.
#pragma once

#include <cstdint>
#include <vector>

#include "model/menu.h"
#include "model/product_image.h"

namespace brisa::bench {

inline Menu fullMenu() {
    std::vector<ProductImage> pictures;
    for (int k = 1; k < kMaxImages; ++k) {
        ProductImage picture;
        for (int y = 0; y < ProductImage::kSide; ++y) {
            for (int x = 0; x < ProductImage::kSide; ++x) {
                picture.setPixel(x, y, Rgba{static_cast<std::uint8_t>(x * 3 + k), static_cast<std::uint8_t>(y * 3),
                                            static_cast<std::uint8_t>(k * 6), 255});
            }
        }
        pictures.push_back(picture);
    }
    return Menu::startup(pictures);
}

}  // namespace brisa::bench
