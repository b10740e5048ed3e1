// brisa-import-one PICTURE OUT.png: one picture through the editor's import
// and out as the 70 x 70 PNG, as a whole process, for comparing with other
// thumbnailers process against process (image_import_bench).
#include <cstdio>
#include <string>

#include "imaging/image_import.h"

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: brisa-import-one PICTURE OUT.png\n");
        return 2;
    }
    const brisa::imaging::ImportResult imported = brisa::imaging::importImageFile(argv[1]);
    if (!imported.image) {
        std::fprintf(stderr, "%s: %s\n", argv[1], imported.error.c_str());
        return 1;
    }
    std::string error;
    if (!brisa::imaging::exportImagePng(*imported.image, argv[2], &error)) {
        std::fprintf(stderr, "%s: %s\n", argv[2], error.c_str());
        return 1;
    }
    return 0;
}
