// Pictures the tests draw themselves and write as files, so no test depends
// on a picture file it did not make. Qt writes PNG, BMP and JPEG; it has no GIF
// writer, so writeGif() writes one: a global palette of at most 256 colours
// and LZW data that restarts the code table before it grows past 9 bits.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QString>

namespace brisa::test {

inline QImage uniformPicture(int width, int height, const QColor& colour) {
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(colour);
    return picture;
}

// `format` is what QImage::save takes: "png", "bmp", "jpg".
inline bool writePicture(const QImage& picture, const std::string& path, const char* format, int quality = 100) {
    return picture.save(QString::fromStdString(path), format, quality);
}

inline bool writeFileBytes(const std::string& path, const QByteArray& bytes) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray fileBytes(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first `keep` bytes of a file written with writePicture.
inline bool truncateFile(const std::string& path, qsizetype keep) {
    return writeFileBytes(path, fileBytes(path).left(keep));
}

// An opaque picture of at most 256 colours as a GIF89a file.
inline bool writeGif(const QImage& picture, const std::string& path) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    std::vector<QRgb> palette;
    std::vector<std::uint8_t> indexes;
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb colour = rgb.pixel(x, y) | 0xFF000000u;
            std::size_t at = 0;
            while (at < palette.size() && palette[at] != colour) {
                ++at;
            }
            if (at == palette.size()) {
                if (palette.size() == 256) {
                    return false;
                }
                palette.push_back(colour);
            }
            indexes.push_back(static_cast<std::uint8_t>(at));
        }
    }
    palette.resize(256, 0xFF000000u);

    QByteArray gif("GIF89a");
    const auto u16 = [&gif](int value) {
        gif.append(static_cast<char>(value & 0xFF));
        gif.append(static_cast<char>((value >> 8) & 0xFF));
    };
    u16(rgb.width());
    u16(rgb.height());
    gif.append(static_cast<char>(0xF7));  // global table of 256 entries, 8 bits
    gif.append('\0');                     // background colour
    gif.append('\0');                     // aspect ratio
    for (const QRgb colour : palette) {
        gif.append(static_cast<char>(qRed(colour)));
        gif.append(static_cast<char>(qGreen(colour)));
        gif.append(static_cast<char>(qBlue(colour)));
    }
    gif.append(',');
    u16(0);
    u16(0);
    u16(rgb.width());
    u16(rgb.height());
    gif.append('\0');  // no local table, not interlaced
    gif.append('\x08');  // LZW minimum code size

    // 9-bit codes: clear = 256, end = 257. After a clear the first code adds
    // no table entry and each later one adds one, so clearing every 250
    // codes keeps the table below 512 entries and the width at 9 bits.
    QByteArray data;
    std::uint32_t bits = 0;
    int bitCount = 0;
    const auto putCode = [&](int code) {
        bits |= static_cast<std::uint32_t>(code) << bitCount;
        bitCount += 9;
        while (bitCount >= 8) {
            data.append(static_cast<char>(bits & 0xFF));
            bits >>= 8;
            bitCount -= 8;
        }
    };
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        if (i % 250 == 0) {
            putCode(256);
        }
        putCode(indexes[i]);
    }
    putCode(257);
    if (bitCount > 0) {
        data.append(static_cast<char>(bits & 0xFF));
    }
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        gif.append(static_cast<char>(block.size()));
        gif.append(block);
    }
    gif.append('\0');  // end of the image data
    gif.append(';');   // trailer
    return writeFileBytes(path, gif);
}

}  // namespace brisa::test
