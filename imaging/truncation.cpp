#include "imaging/truncation.h"

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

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

    // Up to `count` bytes; fewer when the data ends first.
    QByteArray read(int count) {
        QByteArray bytes;
        bytes.reserve(count);
        while (bytes.size() < count) {
            const int byte = next();
            if (byte < 0) {
                break;
            }
            bytes.append(static_cast<char>(byte));
        }
        return bytes;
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

// What walking a JPEG's markers found.
struct JpegWalk {
    enum class End { Whole, Cut, InScanData };
    End end = End::Cut;
    int frame = -1;  // the start-of-frame marker: 0xC0 baseline, 0xC2 progressive, ...
    // Every component's every coefficient reached full precision in the
    // scans seen (the last of which may be incomplete).
    bool everyCoefficientSent = false;
};

bool isFrameMarker(int marker) { return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC; }

// Which coefficients of which components the scans carry, to the precision
// each reaches: a file that ends inside its scan data may lack only its end
// marker, or whole scans (a progressive picture cut between two scans, a
// sequential one before its last component).
class ScanCoverage {
public:
    void frame(const QByteArray& segment) {
        // P, Y, X, Nf, then Nf times (id, sampling, table)
        const int count = segment.size() >= 6 ? static_cast<std::uint8_t>(segment[5]) : 0;
        for (int i = 0; i < count && 6 + 3 * i < segment.size(); ++i) {
            ids_.push_back(static_cast<std::uint8_t>(segment[6 + 3 * i]));
        }
        lowestAl_.assign(ids_.size(), std::vector<int>(64, 256));
    }
    void scan(const QByteArray& segment) {
        // Ns, Ns times (id, tables), Ss, Se, Ah/Al
        const int count = segment.isEmpty() ? 0 : static_cast<std::uint8_t>(segment[0]);
        if (segment.size() < 1 + 2 * count + 3) {
            return;
        }
        const int ss = std::min<int>(static_cast<std::uint8_t>(segment[1 + 2 * count]), 63);
        const int se = std::min<int>(static_cast<std::uint8_t>(segment[2 + 2 * count]), 63);
        const int al = static_cast<std::uint8_t>(segment[3 + 2 * count]) & 0x0F;
        for (int i = 0; i < count; ++i) {
            const auto id = static_cast<std::uint8_t>(segment[1 + 2 * i]);
            for (std::size_t c = 0; c < ids_.size(); ++c) {
                if (ids_[c] != id) {
                    continue;
                }
                // A sequential scan carries every coefficient at once.
                const int from = progressive_ ? ss : 0;
                const int to = progressive_ ? se : 63;
                for (int k = from; k <= to; ++k) {
                    lowestAl_[c][static_cast<std::size_t>(k)] = std::min(lowestAl_[c][static_cast<std::size_t>(k)], progressive_ ? al : 0);
                }
            }
        }
    }
    void setProgressive(bool progressive) { progressive_ = progressive; }
    bool complete() const {
        if (ids_.empty()) {
            return false;
        }
        for (const std::vector<int>& component : lowestAl_) {
            for (const int al : component) {
                if (al != 0) {
                    return false;
                }
            }
        }
        return true;
    }

private:
    bool progressive_ = false;
    std::vector<std::uint8_t> ids_;
    std::vector<std::vector<int>> lowestAl_;
};

// Markers from the start of image to the end of image (FF D9). Segments
// are skipped by their length (an EXIF thumbnail is a whole JPEG inside
// one); after a start of scan the entropy-coded data runs until a marker
// that is neither a stuffed FF 00 nor a restart marker.
JpegWalk walkJpeg(ByteStream& in) {
    JpegWalk walk;
    if (in.next() != 0xFF || in.next() != 0xD8) {
        walk.end = JpegWalk::End::Whole;  // not a JPEG start; the reader has already judged it
        return walk;
    }
    ScanCoverage coverage;
    int marker = -1;
    for (;;) {
        if (marker < 0) {
            int byte = in.next();
            if (byte != 0xFF) {
                return walk;  // end of data, or garbage where a marker belongs
            }
            while (byte == 0xFF) {
                byte = in.next();
            }
            if (byte < 0) {
                return walk;
            }
            marker = byte;
        }
        if (marker == 0xD9) {
            walk.end = JpegWalk::End::Whole;
            return walk;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            marker = -1;  // no length follows
            continue;
        }
        const int length = in.u16be();
        if (length < 2) {
            return walk;
        }
        if ((isFrameMarker(marker) && walk.frame < 0) || marker == 0xDA) {
            const QByteArray segment = in.read(length - 2);
            if (segment.size() != length - 2) {
                return walk;
            }
            if (marker == 0xDA) {
                coverage.scan(segment);
            } else {
                walk.frame = marker;
                coverage.setProgressive(marker == 0xC2);
                coverage.frame(segment);
            }
        } else if (!in.skip(length - 2)) {
            return walk;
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
                walk.end = JpegWalk::End::InScanData;
                walk.everyCoefficientSent = coverage.complete();
                return walk;
            }
            if (byte != 0x00 && !(byte >= 0xD0 && byte <= 0xD7)) {
                marker = byte;
            }
        }
    }
}

// libjpeg's decoder, asked whether the entropy-coded data of a JPEG that
// ends without its end marker holds every block: when the data runs out it
// warns that it "hit a marker" (the end marker its data source puts in)
// before the blocks were all there, and goes on with zeros. Qt's reader
// hears nothing of that warning, so this decodes the picture once, at an
// eighth of its size and in grey, only to listen for it.
struct JpegSource {
    jpeg_source_mgr manager{};
    QIODevice* device = nullptr;
    JOCTET buffer[64 * 1024];
};

struct JpegErrors {
    jpeg_error_mgr manager{};
    std::jmp_buf jump;
    bool dataRanOut = false;
};

void jpegInitSource(j_decompress_ptr) {}
void jpegTermSource(j_decompress_ptr) {}

boolean jpegFillInput(j_decompress_ptr cinfo) {
    auto* source = reinterpret_cast<JpegSource*>(cinfo->src);
    const qint64 count = source->device->read(reinterpret_cast<char*>(source->buffer), sizeof source->buffer);
    if (count <= 0) {
        // The data has ended: an end marker, as libjpeg's documentation asks.
        source->buffer[0] = 0xFF;
        source->buffer[1] = JPEG_EOI;
        source->manager.bytes_in_buffer = 2;
    } else {
        source->manager.bytes_in_buffer = static_cast<std::size_t>(count);
    }
    source->manager.next_input_byte = source->buffer;
    return TRUE;
}

void jpegSkipInput(j_decompress_ptr cinfo, long count) {
    auto* source = reinterpret_cast<JpegSource*>(cinfo->src);
    while (count > static_cast<long>(source->manager.bytes_in_buffer)) {
        count -= static_cast<long>(source->manager.bytes_in_buffer);
        jpegFillInput(cinfo);
    }
    if (count > 0) {
        source->manager.next_input_byte += count;
        source->manager.bytes_in_buffer -= static_cast<std::size_t>(count);
    }
}

[[noreturn]] void jpegErrorExit(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<JpegErrors*>(cinfo->err)->jump, 1);
}

void jpegEmitMessage(j_common_ptr cinfo, int level) {
    auto* errors = reinterpret_cast<JpegErrors*>(cinfo->err);
    if (level < 0 && errors->manager.msg_code == JWRN_HIT_MARKER) {
        errors->dataRanOut = true;
    }
}

void jpegOutputMessage(j_common_ptr) {}

// True when libjpeg decodes every block of the picture from `device`
// (from its current position) without running out of data.
bool jpegBlocksComplete(QIODevice& device) {
    auto source = std::make_unique<JpegSource>();
    source->device = &device;
    source->manager.init_source = jpegInitSource;
    source->manager.fill_input_buffer = jpegFillInput;
    source->manager.skip_input_data = jpegSkipInput;
    source->manager.resync_to_restart = jpeg_resync_to_restart;
    source->manager.term_source = jpegTermSource;
    JpegErrors errors;
    jpeg_decompress_struct cinfo{};
    cinfo.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jpegErrorExit;
    errors.manager.emit_message = jpegEmitMessage;
    errors.manager.output_message = jpegOutputMessage;
    std::vector<JSAMPLE> row;
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_decompress(&cinfo);
        return false;  // data libjpeg cannot decode at all
    }
    jpeg_create_decompress(&cinfo);
    cinfo.src = &source->manager;
    jpeg_read_header(&cinfo, TRUE);
    cinfo.scale_num = 1;
    cinfo.scale_denom = 8;
    cinfo.dct_method = JDCT_IFAST;
    cinfo.do_fancy_upsampling = FALSE;
    if (cinfo.jpeg_color_space == JCS_YCbCr || cinfo.jpeg_color_space == JCS_GRAYSCALE) {
        cinfo.out_color_space = JCS_GRAYSCALE;  // every component is still entropy-decoded
    }
    jpeg_start_decompress(&cinfo);
    row.resize(static_cast<std::size_t>(cinfo.output_width) * static_cast<std::size_t>(cinfo.output_components));
    JSAMPROW rows[1] = {row.data()};
    while (cinfo.output_scanline < cinfo.output_height) {
        jpeg_read_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return !errors.dataRanOut;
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

PictureStructure checkStructure(QIODevice& device, const QByteArray& format) {
    PictureStructure structure;
    if (format == "bmp") {
        structure.endsEarly = bmpEndsEarly(device);
        return structure;
    }
    const qint64 start = device.pos();
    ByteStream in(device);
    if (format == "gif") {
        structure.endsEarly = gifEndsEarly(in);
    } else if (format == "jpeg") {
        const JpegWalk walk = walkJpeg(in);
        // Progressive pictures are decoded scan by scan into coefficients
        // for the whole picture, whatever size they are decoded at.
        structure.heldWhole = walk.frame == 0xC2;
        switch (walk.end) {
        case JpegWalk::End::Whole:
            break;
        case JpegWalk::End::Cut:
            structure.endsEarly = true;
            break;
        case JpegWalk::End::InScanData:
            // Only Huffman-coded sequential and progressive pictures can say
            // whether their data is complete; the others stay refused.
            structure.endsEarly = !(walk.everyCoefficientSent && (walk.frame == 0xC0 || walk.frame == 0xC1 || walk.frame == 0xC2) &&
                                    device.seek(start) && jpegBlocksComplete(device));
            break;
        }
    }
    return structure;
}

}  // namespace brisa::imaging
