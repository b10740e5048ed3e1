// Large pictures are first shrunk by whole numbers on each axis, averaging
// boxes of pixels with colours weighted by alpha, and only then resized to
// 70 x 70 with the bicubic filter. The box pass costs a few additions per
// pixel where the bicubic one costs a multiply-add per filter tap, and it
// takes rows one at a time, so a PNG never has to be held whole.
#pragma once

#include <cstdint>
#include <vector>

#include <QImage>

namespace brisa::imaging {

// The bicubic step keeps at least this many pixels per axis (four per pixel
// of the result, as a reduced JPEG decode does). A picture is box-shrunk on
// an axis only where that axis has at least twice as many.
inline constexpr int kKeepBeforeResize = 4 * 70;

// The whole-number factor by which a side of `side` pixels is box-shrunk:
// 1 below 2 * kKeepBeforeResize, otherwise side / kKeepBeforeResize, which
// leaves between kKeepBeforeResize and twice that many.
int shrinkFactor(std::int64_t side);

// True when a picture of this size is box-shrunk before the bicubic step.
bool shrinksFirst(std::int64_t width, std::int64_t height);

// Takes the rows of a width x height picture, top to bottom, four bytes a
// pixel with alpha last (not premultiplied), and gives the picture resized.
// Memory: four counters per source column and the shrunk picture in
// floating point (at most 559 x 559).
class BoxShrinker {
public:
    // The order of the three colour bytes: blue, green, red is
    // Format_ARGB32's in memory; red, green, blue is a PNG's.
    enum class Order { Bgra, Rgba };

    BoxShrinker(int width, int height, Order order = Order::Bgra);

    void addRow(const std::uint8_t* row);
    // A whole decoded picture of any format, its rows converted in strips.
    void addImage(const QImage& picture);

    // The shrunk picture resized to targetWidth x targetHeight with the
    // bicubic filter Utility_imageResize uses: Format_ARGB32, not
    // premultiplied. Call once every row has been added.
    QImage resized(int targetWidth, int targetHeight) const;

private:
    void addWeightedRow(const std::uint8_t* row, std::uint32_t weight);
    void finishBand();

    Order order_;
    int width_;
    int height_;
    int factorX_;
    int factorY_;
    int shrunkWidth_;
    int shrunkHeight_;
    int rowsAdded_ = 0;
    int rowsInBand_ = 0;
    // Per source column: the three colours times alpha, and alpha, summed
    // over the rows of the current band.
    std::vector<std::uint32_t> sums_;
    // The shrunk picture: premultiplied colours and alpha in 0..1.
    std::vector<float> shrunk_;
};

}  // namespace brisa::imaging
