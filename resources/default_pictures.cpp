#include "resources/default_pictures.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <stb_image.h>

namespace brisa {

// cmake/embed_files.cmake writes them from 1.png .. 16.png.
extern const EmbeddedFile kDefaultPictureFiles[];
extern const std::size_t kDefaultPictureFiles_count;

namespace {

// The pictures are part of the build, so a malformed one is a packaging
// fault, not something the user could recover from.
[[noreturn]] void brokenBuild(const char* name, const char* problem) {
    std::fprintf(stderr, "built-in picture %s %s\n", name, problem);
    std::abort();
}

ProductImage decode(const EmbeddedFile& file) {
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(file.bytes, static_cast<int>(file.size), &width, &height, &channels, 3);
    if (pixels == nullptr) {
        brokenBuild(file.name, "is not a PNG");
    }
    if (width != ProductImage::kSide || height != ProductImage::kSide) {
        stbi_image_free(pixels);
        brokenBuild(file.name, "is not 70 x 70");
    }
    ProductImage image;
    std::memcpy(image.rgb(), pixels, ProductImage::kRgbBytes);
    stbi_image_free(pixels);
    return image;
}

std::vector<ProductImage> decodeAll() {
    std::vector<ProductImage> images;
    images.reserve(kDefaultPictureFiles_count);
    for (const EmbeddedFile& file : defaultPictureFiles()) {
        images.push_back(decode(file));
    }
    return images;
}

}  // namespace

std::span<const EmbeddedFile> defaultPictureFiles() {
    return {kDefaultPictureFiles, kDefaultPictureFiles_count};
}

const std::vector<ProductImage>& defaultProductImages() {
    static const std::vector<ProductImage> images = decodeAll();
    return images;
}

}  // namespace brisa
