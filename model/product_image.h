// The working image list: ordered 70 x 70 product pictures, 8 bits per colour
// channel, at most as many as the menu file has icon slots.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/records.h"
#include "model/utility.h"

namespace brisa {

// Grey that fully transparent pixels of an imported picture become: a
// multiple of 8, so it survives the 5-bit pixels of the menu file unchanged.
inline constexpr std::uint8_t kTransparentFill = 200;

class ProductImage {
public:
    static constexpr int kSide = kImageSide;

    // A white picture: the editor's image 0.
    ProductImage();
    // The picture an icon record holds (see imageFromIcon).
    explicit ProductImage(const Icon& icon);

    Rgba pixel(int x, int y) const;
    void setPixel(int x, int y, const Rgba& colour);  // alpha is dropped: images are opaque

    // Packed RGB rows, top row first: 3 * kSide * kSide bytes.
    const std::uint8_t* rgb() const { return rgb_.data(); }
    std::uint8_t* rgb() { return rgb_.data(); }
    static constexpr std::size_t kRgbBytes = 3 * kSide * kSide;

    friend bool operator==(const ProductImage&, const ProductImage&) = default;

private:
    std::array<std::uint8_t, kRgbBytes> rgb_;
};

class ImageList {
public:
    static constexpr int kCapacity = kMaxImages;

    int count() const { return static_cast<int>(images_.size()); }
    bool isFull() const { return count() >= kCapacity; }
    // Room for `count` pictures without moving them again.
    void reserve(int count) { images_.reserve(static_cast<std::size_t>(count)); }
    // False, leaving the list as it was, when the list is full.
    bool append(const ProductImage& image);
    bool append(ProductImage&& image);
    // Decodes `icon` straight into a new last picture; false when full.
    bool appendFromIcon(const Icon& icon);
    const ProductImage& at(int index) const { return images_.at(static_cast<std::size_t>(index)); }
    ProductImage& at(int index) { return images_.at(static_cast<std::size_t>(index)); }
    void removeAt(int index);
    // Puts `image` at `index` (0..count()), the later ones moving up a
    // place; false, leaving the list as it was, when the list is full.
    bool insertAt(int index, const ProductImage& image);
    void clear() { images_.clear(); }

    friend bool operator==(const ImageList&, const ImageList&) = default;

private:
    std::vector<ProductImage> images_;
};

// True when any of the 40 product slots, in use or not, refers to image
// `index`: such an image cannot be deleted.
bool isImageUsed(const ProductLibrary& library, int index);
// The numbers (slot + 1, ascending) of the product slots that refer to image
// `index`, in use or not: what a refused deletion names.
std::vector<int> productsUsingImage(const ProductLibrary& library, int index);

// Deletes image `index` (which no product uses) from the list and moves every
// product's imageIndex above it down by one, so each keeps its picture.
void removeImageKeepingProducts(ImageList& images, ProductLibrary& library, int index);
// The products' part of that: every imageIndex above `removed` down by one.
void moveImageIndexesDown(ProductLibrary& library, int removed);

// Icon record <-> picture, through the controller's 15-bit pixels.
void iconFromImage(const ProductImage& image, Icon& icon);
ProductImage imageFromIcon(const Icon& icon);

}  // namespace brisa
