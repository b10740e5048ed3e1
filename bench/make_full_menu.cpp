// Writes a menu file with all 40 pictures (423198 bytes) for the whole-process
// benchmarks: the start-up menu with 39 distinct pictures after the white one.
#include <cstdio>
#include <vector>

#include "bench/full_menu.h"
#include "menufile/menu_writer.h"
#include "model/menu.h"
#include "model/product_image.h"

int main(int argc, char* argv[]) {
    using namespace brisa;
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_full_menu FILE\n");
        return 2;
    }
    Menu menu = bench::fullMenu();
    const FileResult result = writeMenuFile(argv[1], *menu.library, *menu.groups, menu.images);
    if (!result.ok) {
        std::fprintf(stderr, "make_full_menu: %s\n", result.detail.c_str());
        return 1;
    }
    return 0;
}
