// Writes a menu file with all 40 pictures (423198 bytes) for the whole-process
// benchmarks: the start-up menu with 39 distinct pictures after the white one,
// or with --all-products a menu of 40 products switched on, each with its own
// picture, seven groups and their lanes (tests/support/large_menu.h).
#include <cstdio>
#include <string>
#include <vector>

#include "bench/full_menu.h"
#include "menufile/menu_writer.h"
#include "model/menu.h"
#include "model/product_image.h"
#include "tests/support/large_menu.h"

int main(int argc, char* argv[]) {
    using namespace brisa;
    const bool allProducts = argc == 3 && std::string(argv[1]) == "--all-products";
    if (argc != 2 && !allProducts) {
        std::fprintf(stderr, "usage: make_full_menu [--all-products] FILE\n");
        return 2;
    }
    Menu menu = allProducts ? test::largeMenu() : bench::fullMenu();
    const FileResult result = writeMenuFile(argv[argc - 1], *menu.library, *menu.groups, menu.images);
    if (!result.ok) {
        std::fprintf(stderr, "make_full_menu: %s\n", result.detail.c_str());
        return 1;
    }
    return 0;
}
