#include "imaging/shrink.h"

#include <algorithm>
#include <bit>

#include <stb_image_resize.h>

namespace brisa::imaging {

// QImage rows are read as bytes: blue, green, red, alpha is Format_ARGB32 in
// memory on the little-endian machines Qt runs on.
static_assert(std::endian::native == std::endian::little, "ARGB32 pixels are read as bytes B, G, R, A");

int shrinkFactor(std::int64_t side) {
    return side < 2 * kKeepBeforeResize ? 1 : static_cast<int>(side / kKeepBeforeResize);
}

bool shrinksFirst(std::int64_t width, std::int64_t height) {
    return shrinkFactor(width) > 1 || shrinkFactor(height) > 1;
}

BoxShrinker::BoxShrinker(int width, int height, Order order)
    : order_(order),
      width_(width),
      height_(height),
      factorX_(shrinkFactor(width)),
      factorY_(shrinkFactor(height)),
      shrunkWidth_((width + factorX_ - 1) / factorX_),
      shrunkHeight_((height + factorY_ - 1) / factorY_),
      sums_(4 * static_cast<std::size_t>(width), 0),
      shrunk_(4 * static_cast<std::size_t>(shrunkWidth_) * static_cast<std::size_t>(shrunkHeight_), 0.0f) {}

void BoxShrinker::addRow(const std::uint8_t* row) {
    if (rowsAdded_ >= height_) {
        return;
    }
    // The last box of an axis that does not divide evenly is filled up with
    // copies of the last row (and column): what the bicubic filter's
    // clamped edge would read there at full size. Every box then covers the
    // same area, so the shrunk picture is an even grid over the source.
    const bool last = rowsAdded_ == height_ - 1;
    addWeightedRow(row, last ? static_cast<std::uint32_t>(shrunkHeight_ * factorY_ - height_ + 1) : 1u);
    ++rowsAdded_;
    if (++rowsInBand_ == factorY_ || last) {
        finishBand();
    }
}

void BoxShrinker::addWeightedRow(const std::uint8_t* bytes, std::uint32_t weight) {
    std::uint32_t* sums = sums_.data();
    const std::size_t count = 4 * static_cast<std::size_t>(width_);
    if (weight == 1) {
        for (std::size_t i = 0; i < count; i += 4) {
            const std::uint32_t alpha = bytes[i + 3];
            sums[i] += bytes[i] * alpha;
            sums[i + 1] += bytes[i + 1] * alpha;
            sums[i + 2] += bytes[i + 2] * alpha;
            sums[i + 3] += alpha;
        }
    } else {
        for (std::size_t i = 0; i < count; i += 4) {
            const std::uint32_t alpha = bytes[i + 3];
            sums[i] += bytes[i] * alpha * weight;
            sums[i + 1] += bytes[i + 1] * alpha * weight;
            sums[i + 2] += bytes[i + 2] * alpha * weight;
            sums[i + 3] += alpha * weight;
        }
    }
}

void BoxShrinker::finishBand() {
    const int band = (rowsAdded_ - 1) / factorY_;
    const double boxArea = static_cast<double>(factorX_) * factorY_;
    const double colourScale = 1.0 / (255.0 * 255.0 * boxArea);
    const double alphaScale = 1.0 / (255.0 * boxArea);
    float* out = shrunk_.data() + 4 * static_cast<std::size_t>(band) * shrunkWidth_;
    for (int box = 0; box < shrunkWidth_; ++box) {
        std::uint64_t total[4] = {0, 0, 0, 0};
        const int first = box * factorX_;
        const int end = std::min(first + factorX_, width_);
        for (int x = first; x < end; ++x) {
            for (int c = 0; c < 4; ++c) {
                total[c] += sums_[4 * static_cast<std::size_t>(x) + c];
            }
        }
        if (end == width_) {
            const std::uint64_t copies = static_cast<std::uint64_t>(first + factorX_ - width_);
            for (int c = 0; c < 4; ++c) {
                total[c] += copies * sums_[4 * static_cast<std::size_t>(width_ - 1) + c];
            }
        }
        for (int c = 0; c < 3; ++c) {
            out[4 * box + c] = static_cast<float>(static_cast<double>(total[c]) * colourScale);
        }
        out[4 * box + 3] = static_cast<float>(static_cast<double>(total[3]) * alphaScale);
    }
    std::fill(sums_.begin(), sums_.end(), 0u);
    rowsInBand_ = 0;
}

void BoxShrinker::addImage(const QImage& picture) {
    const QImage::Format format = picture.format();
    if (format == QImage::Format_ARGB32 || format == QImage::Format_RGB32) {
        for (int y = 0; y < picture.height(); ++y) {
            addRow(picture.constScanLine(y));
        }
        return;
    }
    // Other formats a few rows at a time, so a large picture is never
    // converted whole.
    constexpr int kStrip = 32;
    for (int y = 0; y < picture.height(); y += kStrip) {
        const QImage strip =
            picture.copy(0, y, picture.width(), std::min(kStrip, picture.height() - y)).convertToFormat(QImage::Format_ARGB32);
        for (int row = 0; row < strip.height(); ++row) {
            addRow(strip.constScanLine(row));
        }
    }
}

QImage BoxShrinker::resized(int targetWidth, int targetHeight) const {
    QImage target(targetWidth, targetHeight, QImage::Format_ARGB32);
    target.fill(Qt::transparent);
    if (target.isNull()) {
        return target;
    }
    std::vector<float> pixels(4 * static_cast<std::size_t>(targetWidth) * static_cast<std::size_t>(targetHeight));
    // The shrunk grid may reach past the source's right and bottom edges
    // (by less than one box); the region maps the result onto the source.
    const float right = static_cast<float>(static_cast<double>(width_) / (static_cast<double>(shrunkWidth_) * factorX_));
    const float bottom =
        static_cast<float>(static_cast<double>(height_) / (static_cast<double>(shrunkHeight_) * factorY_));
    stbir_resize_region(shrunk_.data(), shrunkWidth_, shrunkHeight_, 4 * shrunkWidth_ * static_cast<int>(sizeof(float)),
                        pixels.data(), targetWidth, targetHeight, 4 * targetWidth * static_cast<int>(sizeof(float)),
                        STBIR_TYPE_FLOAT, 4, 3, STBIR_FLAG_ALPHA_PREMULTIPLIED, STBIR_EDGE_CLAMP, STBIR_EDGE_CLAMP,
                        STBIR_FILTER_CATMULLROM, STBIR_FILTER_CATMULLROM, STBIR_COLORSPACE_LINEAR, nullptr, 0.0f, 0.0f,
                        right, bottom);
    // Back from premultiplied colours and to 8 bits exactly as the resizer
    // does for 8-bit pictures, so both paths round alike.
    const auto encode = [](float value) {
        return static_cast<int>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    const int red = order_ == Order::Rgba ? 0 : 2;
    const int blue = 2 - red;
    for (int y = 0; y < targetHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(target.scanLine(y));
        const float* p = pixels.data() + 4 * static_cast<std::size_t>(y) * targetWidth;
        for (int x = 0; x < targetWidth; ++x, p += 4) {
            const float alpha = p[3];
            const float reciprocal = alpha != 0.0f ? 1.0f / alpha : 0.0f;
            line[x] = qRgba(encode(p[red] * reciprocal), encode(p[1] * reciprocal), encode(p[blue] * reciprocal),
                            encode(alpha));
        }
    }
    return target;
}

}  // namespace brisa::imaging
