#include "resources/default_pictures.h"

#include <cstdio>
#include <cstdlib>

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
    std::optional<ProductImage> image =
        decodeProductPicturePng({reinterpret_cast<const std::uint8_t*>(file.bytes), file.size});
    if (!image) {
        brokenBuild(file.name, "is not a 70 x 70 PNG with 8 bits per channel");
    }
    return *image;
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

std::optional<ProductImage> decodeProductPicturePng(std::span<const std::uint8_t> bytes) {
    constexpr int kSide = ProductImage::kSide;
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        return std::nullopt;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    // Sixteen-bit channels: the import rounds them to eight bits, stb_image
    // cuts them; such a picture is left to the import.
    if (stbi_info_from_memory(data, size, &width, &height, &channels) == 0 || width != kSide ||
        height != kSide || stbi_is_16_bit_from_memory(data, size) != 0) {
        return std::nullopt;
    }
    stbi_uc* pixels = stbi_load_from_memory(data, size, &width, &height, &channels, 4);
    if (pixels == nullptr) {
        return std::nullopt;
    }
    ProductImage image;
    for (int k = 0; k < kSide * kSide; ++k) {
        const stbi_uc* rgba = pixels + 4 * k;
        const bool transparent = rgba[3] == 0;
        for (int c = 0; c < 3; ++c) {
            image.rgb()[3 * k + c] = transparent ? kTransparentFill : rgba[c];
        }
    }
    stbi_image_free(pixels);
    return image;
}

std::span<const EmbeddedFile> defaultPictureFiles() {
    return {kDefaultPictureFiles, kDefaultPictureFiles_count};
}

const std::vector<ProductImage>& defaultProductImages() {
    static const std::vector<ProductImage> images = decodeAll();
    return images;
}

}  // namespace brisa
