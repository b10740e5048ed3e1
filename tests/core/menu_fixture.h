// A menu of its own for each test: heap records (the library is 420946
// bytes) loaded with the default menu, and an image list of distinct pictures.
#pragma once

#include <cstring>
#include <memory>
#include <vector>

#include "model/korvo_menus.h"
#include "model/product_image.h"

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

struct Menu {
    std::unique_ptr<ProductLibrary> library = std::make_unique<ProductLibrary>();
    std::unique_ptr<ProductGroups_Tag> groups = std::make_unique<ProductGroups_Tag>();
    ImageList images;

    // The menu the editor holds after start-up, with `extraImages` pictures
    // after the white one.
    static Menu defaults(int extraImages = 16) {
        Menu menu;
        std::memset(menu.library.get(), 0, sizeof(ProductLibrary));
        std::memset(menu.groups.get(), 0, sizeof(ProductGroups_Tag));
        const std::vector<ProductImage> pictures = patternImages(extraImages);
        KorvoMenus_loadDefaultMenu(menu.images, pictures, *menu.library, *menu.groups);
        loadDefaultLaneData(*menu.library);
        return menu;
    }

    Menu copy() const {
        Menu other;
        std::memcpy(other.library.get(), library.get(), sizeof(ProductLibrary));
        std::memcpy(other.groups.get(), groups.get(), sizeof(ProductGroups_Tag));
        other.images = images;
        return other;
    }

    bool sameRecordsAs(const Menu& other) const {
        return std::memcmp(library.get(), other.library.get(), sizeof(ProductLibrary)) == 0 &&
               std::memcmp(groups.get(), other.groups.get(), sizeof(ProductGroups_Tag)) == 0;
    }
};

}  // namespace brisa::test
