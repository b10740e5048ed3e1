#include "imaging/image_import.h"

#include <algorithm>

#include <QCoreApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QString>

#include <stb_image_resize.h>

#include "imaging/messages.h"
#include "imaging/png_rows.h"
#include "imaging/shrink.h"
#include "imaging/truncation.h"
#include "menufile/file_access.h"

namespace brisa::imaging {
namespace {

constexpr int kSide = ProductImage::kSide;

QString fromPath(const std::string& path) { return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())); }

// The size libjpeg should decode at: the smallest M/8 of the full size that
// keeps both axes at kKeepBeforeResize (or whole, when smaller than that).
QSize reducedJpegSize(const QSize& full) {
    int eighths = 1;
    for (const int side : {full.width(), full.height()}) {
        const int keep = std::min(side, kKeepBeforeResize);
        eighths = std::max(eighths, (8 * keep + side - 1) / side);
    }
    if (eighths >= 8) {
        return full;
    }
    const auto scaled = [eighths](int side) { return (side * eighths + 7) / 8; };
    return QSize(scaled(full.width()), scaled(full.height()));
}

ImportResult failure(const QString& text) { return {std::nullopt, text.toStdString()}; }

// QImageReader's own text for data it cannot decode, for the cut-off files
// its readers would otherwise accept.
QString unreadableText() { return QCoreApplication::translate("QImageReader", "Unable to read image data"); }

// The refusal of a picture beyond the size limits, or "" when it is within
// them. `heldWhole`: its decoding holds all its pixels at once.
std::string sizeRefusal(std::int64_t width, std::int64_t height, bool heldWhole) {
    if (width > kMaxSide || height > kMaxSide) {
        return messages::imageSideTooLong(width, height, kMaxSide);
    }
    const std::int64_t limit = heldWhole ? kMaxPixelsHeldWhole : kMaxPixelsStreamed;
    if (width * height > limit) {
        return messages::imageTooLarge(width, height, limit);
    }
    return {};
}

// Qt's readers refuse to allocate a picture of more than 128 MB. The size
// limits are checked before any reader allocates, so the readers may take
// what those limits let through: four bytes for each pixel of the largest
// picture held whole. The limit is Qt's, for the whole process, and is only
// ever raised.
void allowLargestPicture() {
    constexpr std::int64_t kMegabyte = 1024 * 1024;
    constexpr int kNeeded = static_cast<int>((4 * kMaxPixelsHeldWhole + kMegabyte - 1) / kMegabyte);
    const int current = QImageReader::allocationLimit();
    if (current != 0 && current < kNeeded) {
        QImageReader::setAllocationLimit(kNeeded);
    }
}

// The picture resized to 70 x 70: large ones box-shrunk first.
QImage resizedToSide(const QImage& picture) {
    if (!shrinksFirst(picture.width(), picture.height())) {
        return Utility_imageResize(picture, kSide, kSide);
    }
    BoxShrinker shrinker(picture.width(), picture.height());
    shrinker.addImage(picture);
    return shrinker.resized(kSide, kSide);
}

ImportResult finished(QImage resized) {
    Utility_removeTransparentColor(resized);
    return {fromQImage(resized), {}};
}

class ShrinkingSink final : public PngRows::RowSink {
public:
    explicit ShrinkingSink(BoxShrinker& shrinker) : shrinker_(shrinker) {}
    void addRow(const std::uint8_t* row) override { shrinker_.addRow(row); }

private:
    BoxShrinker& shrinker_;
};

// A PNG through libpng: row by row into the box shrinker when it is large,
// otherwise whole (it is small then, or interlaced and within the limit
// for pictures held whole).
ImportResult importPng(QIODevice& device) {
    PngRows png(device);
    if (!png.readHeader()) {
        return failure(unreadableText());
    }
    const int width = png.width();
    const int height = png.height();
    if (std::string refusal = sizeRefusal(width, height, png.interlaced()); !refusal.empty()) {
        return {std::nullopt, std::move(refusal)};
    }
    if (!png.interlaced() && shrinksFirst(width, height)) {
        BoxShrinker shrinker(width, height, BoxShrinker::Order::Rgba);
        ShrinkingSink sink(shrinker);
        if (!png.readRows(sink)) {
            return failure(unreadableText());
        }
        return finished(shrinker.resized(kSide, kSide));
    }
    QImage picture(width, height, QImage::Format_ARGB32);
    if (picture.isNull() || !png.readImage(picture)) {
        return failure(unreadableText());
    }
    return finished(resizedToSide(picture));
}

}  // namespace

QImage Utility_imageResize(const QImage& image, std::uint16_t width, std::uint16_t height) {
    // stb wants the alpha channel's byte position; in ARGB32 (and RGB32, whose
    // fourth byte is always 0xFF) it is the fourth byte on every platform Qt
    // uses (little-endian), and the channel order does not matter to it.
    const bool premultiplied = image.format() == QImage::Format_ARGB32_Premultiplied;
    QImage source = image;
    if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_RGB32 && !premultiplied) {
        source = image.convertToFormat(QImage::Format_ARGB32);
    }
    QImage target(width, height, premultiplied ? QImage::Format_ARGB32_Premultiplied : QImage::Format_ARGB32);
    target.fill(Qt::transparent);
    if (source.isNull() || width == 0 || height == 0) {
        return target;
    }
    if (source.size() == target.size()) {
        // Same size: an interpolating filter gives every pixel back as it is.
        target = source.convertToFormat(target.format());
    } else {
        stbir_resize_uint8_generic(source.constBits(), source.width(), source.height(),
                                   static_cast<int>(source.bytesPerLine()), target.bits(), width, height,
                                   static_cast<int>(target.bytesPerLine()), 4, 3,
                                   premultiplied ? STBIR_FLAG_ALPHA_PREMULTIPLIED : 0, STBIR_EDGE_CLAMP,
                                   STBIR_FILTER_CATMULLROM, STBIR_COLORSPACE_LINEAR, nullptr);
    }
    if (premultiplied) {
        target.convertTo(QImage::Format_ARGB32);
    }
    return target;
}

void Utility_removeTransparentColor(QImage& image) {
    if (image.format() != QImage::Format_ARGB32) {
        image.convertTo(QImage::Format_ARGB32);
    }
    const QRgb fill = qRgb(kTransparentFill, kTransparentFill, kTransparentFill);
    const int width = std::min(image.width(), kSide);
    const int height = std::min(image.height(), kSide);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            if (qAlpha(line[x]) == 0) {
                line[x] = fill;
            }
        }
    }
}

QImage toQImage(const ProductImage& image) {
    const QImage view(image.rgb(), kSide, kSide, 3 * kSide, QImage::Format_RGB888);
    return view.copy();
}

ProductImage fromQImage(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    ProductImage image;
    for (int y = 0; y < kSide; ++y) {
        std::copy_n(rgb.constScanLine(y), 3 * kSide, image.rgb() + 3 * y * kSide);
    }
    return image;
}

ImportResult importImage(const QImage& picture) {
    if (picture.isNull()) {
        return failure(unreadableText());
    }
    return finished(resizedToSide(picture));
}

ImportResult importImageFile(const std::string& path) {
    // Only a regular file is read: the reader would wait on a named pipe
    // for a writer that may never come, and on a device for its data. The
    // file layer looks before it opens and never waits; a name it cannot
    // open for another reason is left to the reader, which says why.
    {
        OpenError error;
        if (!FileHandle::openForReading(pathFromUtf8(path), error) && error.notAFile != nullptr) {
            return {std::nullopt, messages::notAFile(error.notAFile)};
        }
    }
    QImageReader reader(fromPath(path));
    // What the bytes are decides the decoder, not the file name.
    reader.setDecideFormatFromContent(true);
    // Photographs carry their orientation; show them the right way up.
    reader.setAutoTransform(true);
    const QByteArray format = reader.format();  // also makes errorString() describe a failure
    if (format.isEmpty()) {
        return failure(reader.errorString());
    }
    // The four formats menus are made from. Qt may have plugins for more, but
    // not on every machine, and these are the ones checked for truncation.
    if (format != "png" && format != "jpeg" && format != "gif" && format != "bmp") {
        return failure(QCoreApplication::translate("QImageReader", "Unsupported image format"));
    }
    // The structure check reads ahead and comes back, so a stream that
    // cannot be re-read (a pipe) is not taken.
    QIODevice* device = reader.device();
    if (device == nullptr || device->isSequential()) {
        return failure(unreadableText());
    }
    const qint64 start = device->pos();
    if (format == "png") {
        return importPng(*device);
    }
    const PictureStructure structure = checkStructure(*device, format);
    if (!device->seek(start)) {
        return failure(device->errorString());
    }
    if (structure.endsEarly) {
        return failure(unreadableText());
    }
    // The size from the header (after the walk: the reader goes on reading
    // from where its header ended).
    const QSize full = reader.size();
    if (full.isValid()) {
        // A large JPEG is decoded at an eighth of its size, unless it is
        // progressive; the other readers hold the whole picture.
        const bool heldWhole = format != "jpeg" || structure.heldWhole;
        if (std::string refusal = sizeRefusal(full.width(), full.height(), heldWhole); !refusal.empty()) {
            return {std::nullopt, std::move(refusal)};
        }
        if (format == "jpeg") {
            const QSize reduced = reducedJpegSize(full);
            if (reduced != full) {
                reader.setScaledSize(reduced);
            }
        }
    }
    allowLargestPicture();
    QImage picture;
    if (!reader.read(&picture)) {
        return failure(reader.errorString());
    }
    return importImage(picture);
}

bool exportImagePng(const ProductImage& image, const std::string& path, std::string* error) {
    QSaveFile file(fromPath(path));
    QImageWriter writer(&file, "png");
    const auto fail = [error](const QString& text) {
        if (error != nullptr) {
            *error = text.toStdString();
        }
        return false;
    };
    if (!file.open(QIODevice::WriteOnly)) {
        return fail(file.errorString());
    }
    if (!writer.write(toQImage(image))) {
        return fail(writer.errorString());
    }
    if (!file.commit()) {
        return fail(file.errorString());
    }
    return true;
}

}  // namespace brisa::imaging
