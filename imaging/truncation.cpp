#include "imaging/truncation.h"

#include <cstdint>

namespace brisa::imaging {
namespace {

// Sequential reads with a small buffer, so a large file costs no memory.
class ByteStream {
public:
    explicit ByteStream(QIODevice& device) : device_(device) {}

    // -1 at the end of the data.
    int next() {
        if (at_ == buffer_.size()) {
            buffer_ = device_.read(kChunk);
            at_ = 0;
            if (buffer_.isEmpty()) {
                return -1;
            }
        }
        return static_cast<std::uint8_t>(buffer_[at_++]);
    }

    // False when the data ends first.
    bool skip(qint64 count) {
        const qint64 buffered = buffer_.size() - at_;
        if (count <= buffered) {
            at_ += count;
            return true;
        }
        count -= buffered;
        at_ = buffer_.size();
        if (!device_.isSequential()) {
            const qint64 target = device_.pos() + count;
            return target <= device_.size() && device_.seek(target);
        }
        while (count > 0) {
            const QByteArray part = device_.read(std::min<qint64>(count, kChunk));
            if (part.isEmpty()) {
                return false;
            }
            count -= part.size();
        }
        return true;
    }

    // Little-endian or big-endian 16-bit value; -1 at the end of the data.
    int u16le() {
        const int low = next();
        const int high = next();
        return low < 0 || high < 0 ? -1 : low | (high << 8);
    }
    int u16be() {
        const int high = next();
        const int low = next();
        return low < 0 || high < 0 ? -1 : low | (high << 8);
    }

private:
    static constexpr qint64 kChunk = 64 * 1024;
    QIODevice& device_;
    QByteArray buffer_;
    qsizetype at_ = 0;
};

// Markers from the start of image to the end of image (FF D9). Segments
// are skipped by their length (an EXIF thumbnail is a whole JPEG inside
// one); after a start of scan the entropy-coded data runs until a marker
// that is neither a stuffed FF 00 nor a restart marker.
bool jpegEndsEarly(ByteStream& in) {
    if (in.next() != 0xFF || in.next() != 0xD8) {
        return false;  // not a JPEG start; the reader has already judged it
    }
    int marker = -1;
    for (;;) {
        if (marker < 0) {
            int byte = in.next();
            if (byte != 0xFF) {
                return true;  // end of data, or garbage where a marker belongs
            }
            while (byte == 0xFF) {
                byte = in.next();
            }
            if (byte < 0) {
                return true;
            }
            marker = byte;
        }
        if (marker == 0xD9) {
            return false;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            marker = -1;  // no length follows
            continue;
        }
        const int length = in.u16be();
        if (length < 2 || !in.skip(length - 2)) {
            return true;
        }
        if (marker != 0xDA) {
            marker = -1;
            continue;
        }
        marker = -1;
        while (marker < 0) {
            int byte = in.next();
            while (byte >= 0 && byte != 0xFF) {
                byte = in.next();
            }
            while (byte == 0xFF) {
                byte = in.next();
            }
            if (byte < 0) {
                return true;
            }
            if (byte != 0x00 && !(byte >= 0xD0 && byte <= 0xD7)) {
                marker = byte;
            }
        }
    }
}

// Sub-blocks (a size byte, then that many bytes) up to the empty one.
bool gifSubBlocksEndEarly(ByteStream& in) {
    for (;;) {
        const int size = in.next();
        if (size < 0) {
            return true;
        }
        if (size == 0) {
            return false;
        }
        if (!in.skip(size)) {
            return true;
        }
    }
}

// Header, screen descriptor, colour table, then extensions up to the first
// image, whose data must be complete; later frames are never shown.
bool gifEndsEarly(ByteStream& in) {
    if (!in.skip(10)) {
        return true;
    }
    const int flags = in.next();
    if (flags < 0 || !in.skip(2)) {
        return true;
    }
    if ((flags & 0x80) != 0 && !in.skip(3 * (2 << (flags & 0x07)))) {
        return true;
    }
    for (;;) {
        const int introducer = in.next();
        if (introducer == 0x21) {
            if (in.next() < 0 || gifSubBlocksEndEarly(in)) {
                return true;
            }
        } else if (introducer == 0x2C) {
            if (!in.skip(8)) {
                return true;
            }
            const int imageFlags = in.next();
            if (imageFlags < 0 || ((imageFlags & 0x80) != 0 && !in.skip(3 * (2 << (imageFlags & 0x07))))) {
                return true;
            }
            return in.next() < 0 || gifSubBlocksEndEarly(in);
        } else {
            return true;  // the end of the data, or a trailer before any image
        }
    }
}

// Uncompressed bitmaps: the pixel rows must all be there. Run-length coded
// ones have no size to check against; their reader stops at the end of the
// data.
bool bmpEndsEarly(QIODevice& device) {
    const QByteArray header = device.peek(54);
    if (header.size() < 26) {
        return true;
    }
    const auto u16 = [&header](int at) {
        return static_cast<std::uint32_t>(static_cast<std::uint8_t>(header[at]) |
                                          (static_cast<std::uint8_t>(header[at + 1]) << 8));
    };
    const auto u32 = [&u16](int at) { return u16(at) | (u16(at + 2) << 16); };
    const std::uint32_t pixelOffset = u32(10);
    const std::uint32_t infoSize = u32(14);
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint32_t bitsPerPixel = 0;
    std::uint32_t compression = 0;
    if (infoSize == 12) {
        width = u16(18);
        height = u16(20);
        bitsPerPixel = u16(24);
    } else {
        if (header.size() < 34) {
            return true;
        }
        width = static_cast<std::int32_t>(u32(18));
        height = static_cast<std::int32_t>(u32(22));
        bitsPerPixel = u16(28);
        compression = u32(30);
    }
    constexpr std::uint32_t kRgb = 0;
    constexpr std::uint32_t kBitFields = 3;
    constexpr std::uint32_t kAlphaBitFields = 6;
    if (compression != kRgb && compression != kBitFields && compression != kAlphaBitFields) {
        return false;
    }
    if (height < 0) {
        height = -height;  // rows stored top-down
    }
    const std::int64_t rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    return device.size() < static_cast<std::int64_t>(pixelOffset) + rowBytes * height;
}

}  // namespace

bool endsEarly(QIODevice& device, const QByteArray& format) {
    if (format == "bmp") {
        return bmpEndsEarly(device);
    }
    ByteStream in(device);
    if (format == "jpeg") {
        return jpegEndsEarly(in);
    }
    if (format == "gif") {
        return gifEndsEarly(in);
    }
    return false;
}

}  // namespace brisa::imaging
