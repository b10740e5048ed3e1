// Writes a menu file with all 40 pictures (423198 bytes) for the whole-process
// benchmarks: the start-up menu with 39 distinct pictures after the white one.
#include <cstdio>
#include <vector>

#include "menufile/menu_writer.h"
#include "model/menu.h"
#include "model/product_image.h"

int main(int argc, char* argv[]) {
    using namespace brisa;
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_full_menu FILE\n");
        return 2;
    }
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
    Menu menu = Menu::startup(pictures);
    const FileResult result = writeMenuFile(argv[1], *menu.library, *menu.groups, menu.images);
    if (!result.ok) {
        std::fprintf(stderr, "make_full_menu: %s\n", result.detail.c_str());
        return 1;
    }
    return 0;
}
