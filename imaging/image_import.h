// Picture files <-> product images: the import every caller shares (the image
// list dialog and brisa-cbr) and the PNG export. No widgets: QtGui only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <QImage>

#include "model/product_image.h"

namespace brisa::imaging {

using brisa::kTransparentFill;

// The largest pictures the import takes. Pictures whose decoding holds all
// their pixels at once (GIF, BMP, interlaced PNG, progressive JPEG: four
// bytes a pixel, 400 MB at the limit) may have up to kMaxPixelsHeldWhole
// pixels; those read in a few rows' memory (PNG) or decoded at an eighth of
// their size (JPEG) up to kMaxPixelsStreamed, where the limit is the time a
// user would wait. No side may be longer than kMaxSide. A larger picture
// fails with a text that says so and gives its size (messages.h).
inline constexpr std::int64_t kMaxPixelsHeldWhole = 100'000'000;
inline constexpr std::int64_t kMaxPixelsStreamed = 500'000'000;
inline constexpr std::int64_t kMaxSide = 1'000'000;

struct ImportResult {
    std::optional<ProductImage> image;  // set on success
    std::string error;                  // the decoder's own text otherwise
};

// Decodes the file (BMP, JPEG, GIF, PNG, whatever the content says it is,
// not the name), stretches it to 70 x 70 and fills its transparent pixels.
// A file that is empty, truncated, not a picture or of an unsupported format
// fails with QImageReader's description of the failure; one beyond the size
// limits above with messages::imageTooLarge or imageSideTooLong; a name that
// is no regular file (a named pipe, a device, a folder) at once, unopened,
// with messages::notAFile. Memory stays
// bounded: a PNG is read row by row, a large JPEG decoded at a reduced size.
ImportResult importImageFile(const std::string& path);

// The same for a picture already decoded (a null image fails). A large
// picture is first shrunk by whole numbers, averaging boxes of pixels (see
// shrink.h), then resized like the rest.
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
