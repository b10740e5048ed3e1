// PNG decoding with libpng, one row at a time: a picture of any size costs a
// few rows of memory, where Qt's reader holds all of it (and refuses what
// exceeds its allocation limit). Pixels come out as 8-bit red, green, blue,
// alpha whatever the file stores (rows), or as Format_ARGB32 (a whole
// picture); gamma and colour profiles are left alone, as Qt's reader leaves
// them.
#pragma once

#include <cstdint>
#include <memory>

#include <QIODevice>
#include <QImage>

namespace brisa::imaging {

class PngRows {
public:
    // Reads from the device's current position.
    explicit PngRows(QIODevice& device);
    ~PngRows();
    PngRows(const PngRows&) = delete;
    PngRows& operator=(const PngRows&) = delete;

    // The header; false when the data is not a readable PNG.
    bool readHeader();
    int width() const;
    int height() const;
    // Interlaced pictures reach their last rows only in the last pass, so
    // they are read whole (readImage), not row by row.
    bool interlaced() const;

    class RowSink {
    public:
        // Four bytes a pixel: red, green, blue, alpha.
        virtual void addRow(const std::uint8_t* row) = 0;

    protected:
        ~RowSink() = default;
    };

    // Every row, top to bottom, then the rest of the file up to its end
    // chunk. False when the data is damaged or ends early; rows already
    // given stay given.
    bool readRows(RowSink& sink);
    // The whole picture into `picture` (width x height, Format_ARGB32),
    // then the rest of the file. Works for interlaced pictures too.
    bool readImage(QImage& picture);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace brisa::imaging
