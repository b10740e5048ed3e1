// Picture files <-> product images: the import every caller shares (the image
// list dialog and brisa-cbr) and the PNG export. No widgets: QtGui only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <QImage>

#include "model/product_image.h"

namespace brisa::imaging {

// Grey that fully transparent pixels become: a multiple of 8, so it survives
// the 5-bit pixels of the menu file unchanged.
inline constexpr std::uint8_t kTransparentFill = 200;

struct ImportResult {
    std::optional<ProductImage> image;  // set on success
    std::string error;                  // the decoder's own text otherwise
};

// Decodes the file (BMP, JPEG, GIF, PNG, whatever the content says it is,
// not the name), stretches it to 70 x 70 and fills its transparent pixels.
// A file that is empty, truncated, not a picture or of an unsupported format
// fails with QImageReader's description of the failure.
ImportResult importImageFile(const std::string& path);

// The same for a picture already decoded (a null image fails).
ImportResult importImage(const QImage& picture);

// `image` stretched to width x height, each axis on its own (no crop, no
// letter-box), with a bicubic filter that weights colours by their alpha so
// transparent pixels do not darken the edges. Format_ARGB32 (not
// premultiplied); `image` is not changed.
QImage Utility_imageResize(const QImage& image, std::uint16_t width, std::uint16_t height);

// Every pixel of the top-left 70 x 70 square whose alpha is exactly 0 becomes
// opaque (200, 200, 200); other pixels keep colour and alpha. Expects
// Format_ARGB32 (what Utility_imageResize returns); other formats are
// converted first.
void Utility_removeTransparentColor(QImage& image);

// A product image as a 70 x 70 RGB888 picture, and back (alpha dropped).
QImage toQImage(const ProductImage& image);
ProductImage fromQImage(const QImage& picture);  // picture must be 70 x 70

// Writes the picture as a 70 x 70 PNG; importing that file gives the same
// image back. The file is replaced only when complete. On failure returns
// false and sets *error (when given) to the writer's description.
bool exportImagePng(const ProductImage& image, const std::string& path, std::string* error);

}  // namespace brisa::imaging
