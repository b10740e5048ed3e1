// brisa-cbr: writes, checks and shows .cbr menu files from the command line.
#include <iostream>
#include <string>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "cli/commands.h"
#ifdef BRISA_CBR_LINKED_PICTURES
#include "cli/pictures/qt_picture_layer.h"
#endif

int main(int argc, char* argv[]) {
#ifdef __GLIBC__
    // `check` reads file after file of up to a megabyte. Kept on the heap,
    // the buffers of one file serve the next, instead of being mapped,
    // faulted in page by page and unmapped again for every file.
    mallopt(M_MMAP_THRESHOLD, 8 << 20);
    mallopt(M_TRIM_THRESHOLD, 16 << 20);
#endif
#ifdef BRISA_CBR_LINKED_PICTURES
    brisa::cli::setPictureLayer(&brisa::cli::qtPictureLayer());
#endif
    const std::vector<std::string> args(argv + 1, argv + argc);
    return brisa::cli::run(args, std::cout, std::cerr);
}
