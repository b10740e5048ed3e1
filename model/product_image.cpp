/*
 * Keeps the editor's pictures as packed 8-bit RGB and converts them to and from icon records
 * through the Utility pixel functions. ImageList refuses additions at kCapacity, and the free
 * functions keep each product's imageIndex on the same picture when one is removed, which
 * removeImageKeepingProducts does in one call.
 */
#include "model/product_image.h"

#include <utility>

namespace brisa {

// Every byte is 255, so each channel is full and the picture is white.
ProductImage::ProductImage() { rgb_.fill(255); }

ProductImage::ProductImage(const Icon& icon) {
    // Reads the [y][x] pixel array as one run of kSide * kSide values, in the same row order that
    // rgb_ uses.
    Utility_convertKorvoPixelsToRgb(&icon.pixels[0][0], rgb_.data(), static_cast<std::size_t>(kSide) * kSide);
}

Rgba ProductImage::pixel(int x, int y) const {
    // Three bytes per pixel in rows of kSide pixels: x 2, y 1 starts at 3 * (70 + 2) = 216. x and
    // y must lie in 0..kSide - 1.
    const std::size_t at = 3 * (static_cast<std::size_t>(y) * kSide + static_cast<std::size_t>(x));
    return Rgba{rgb_[at], rgb_[at + 1], rgb_[at + 2], 255};
}

void ProductImage::setPixel(int x, int y, const Rgba& colour) {
    const std::size_t at = 3 * (static_cast<std::size_t>(y) * kSide + static_cast<std::size_t>(x));
    rgb_[at] = colour.red;
    rgb_[at + 1] = colour.green;
    rgb_[at + 2] = colour.blue;
}

bool ImageList::append(const ProductImage& image) {
    if (isFull()) {
        return false;
    }
    images_.push_back(image);
    return true;
}

bool ImageList::append(ProductImage&& image) {
    if (isFull()) {
        return false;
    }
    images_.push_back(std::move(image));
    return true;
}

bool ImageList::appendFromIcon(const Icon& icon) {
    if (isFull()) {
        return false;
    }
    images_.emplace_back(icon);
    return true;
}

void ImageList::removeAt(int index) {
    images_.erase(images_.begin() + index);
}

bool ImageList::insertAt(int index, const ProductImage& image) {
    if (isFull()) {
        return false;
    }
    images_.insert(images_.begin() + index, image);
    return true;
}

bool isImageUsed(const ProductLibrary& library, int index) {
    for (const Product& product : library.products) {
        if (product.imageIndex == index) {
            return true;
        }
    }
    return false;
}

void moveImageIndexesDown(ProductLibrary& library, int removed) {
    for (Product& product : library.products) {
        // Only indexes above the removed one move: with 3 removed, 5 becomes 4, while 3 and 2 stay
        // as they are.
        if (product.imageIndex > removed) {
            --product.imageIndex;
        }
    }
}

void removeImageKeepingProducts(ImageList& images, ProductLibrary& library, int index) {
    images.removeAt(index);
    moveImageIndexesDown(library, index);
}

void iconFromImage(const ProductImage& image, Icon& icon) {
    // These header values are the same for every icon, and crc is left as it was. rowBytes is two
    // bytes for each of the 70 16-bit pixels in a row.
    icon.signature = 0x4D42;
    icon.formatCode = 100;
    icon.width = kImageSide;
    icon.height = kImageSide;
    icon.rowBytes = 2 * kImageSide;
    icon.bitsPerPixel = 16;
    icon.iconReserved1 = 0;
    icon.iconReserved2 = 0;
    // Both sides hold the rows top row first, left to right.
    Utility_convertToKorvoPixels(image.rgb(), &icon.pixels[0][0], static_cast<std::size_t>(kImageSide) * kImageSide);
}

ProductImage imageFromIcon(const Icon& icon) { return ProductImage(icon); }

}  // namespace brisa
