#include "resources/default_images.h"

#include <QImage>
#include <QFile>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <stb_image.h>

// Resources compiled into a static library are only registered if something
// runs their initialiser, and Q_INIT_RESOURCE has to be used outside any
// namespace. Registering twice is harmless (Qt ignores a repeat).
static bool registerBrisaResources() {
    Q_INIT_RESOURCE(default_images);
    Q_INIT_RESOURCE(app_icons);
    return true;
}

namespace brisa {

namespace {

constexpr int kDefaultImageCount = 16;

// Runs at start-up whenever this file is linked in, i.e. whenever a program
// uses either the pictures or kAppIconResource, so the icon path resolves even
// before defaultProductImages() has been called.
const bool resourcesRegistered = registerBrisaResources();

// The pictures are part of the build, so a missing or malformed one is a
// packaging fault, not something the user could recover from.
[[noreturn]] void brokenBuild(const QString& path, const char* problem) {
    std::fprintf(stderr, "built-in picture %s %s\n", qPrintable(path), problem);
    std::abort();
}

ProductImage decode(const QString& path) {
    const QImage source = decodeBuiltInPng(path);
    if (source.isNull()) {
        brokenBuild(path, "is missing or unreadable");
    }
    if (source.width() != ProductImage::kSide || source.height() != ProductImage::kSide) {
        brokenBuild(path, "is not 70 x 70");
    }
    const QImage rgb = source.convertToFormat(QImage::Format_RGB888);
    ProductImage image;
    const std::size_t rowBytes = 3 * static_cast<std::size_t>(ProductImage::kSide);
    for (int y = 0; y < ProductImage::kSide; ++y) {
        std::memcpy(image.rgb() + rowBytes * static_cast<std::size_t>(y), rgb.constScanLine(y), rowBytes);
    }
    return image;
}

std::vector<ProductImage> decodeAll() {
    registerBrisaResources();  // in case this is reached from another file's static initialiser
    std::vector<ProductImage> images;
    images.reserve(kDefaultImageCount);
    for (int key = 1; key <= kDefaultImageCount; ++key) {
        images.push_back(decode(QStringLiteral(":/lstDefaultProductImages/%1.png").arg(key)));
    }
    return images;
}

}  // namespace

QImage decodeBuiltInPng(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray png = file.readAll();
    const auto* bytes = reinterpret_cast<const stbi_uc*>(png.constData());
    const int size = static_cast<int>(png.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    if (stbi_info_from_memory(bytes, size, &width, &height, &channels) == 0) {
        return {};
    }
    // Opaque colour pictures come out as RGB, everything else as RGBA.
    const int wanted = channels == 3 ? 3 : 4;
    stbi_uc* pixels = stbi_load_from_memory(bytes, size, &width, &height, &channels, wanted);
    if (pixels == nullptr) {
        return {};
    }
    // The image owns stb's buffer from here on and frees it with stb.
    return QImage(pixels, width, height, width * wanted, wanted == 3 ? QImage::Format_RGB888 : QImage::Format_RGBA8888,
                  [](void* buffer) { stbi_image_free(buffer); }, pixels);
}

const std::vector<ProductImage>& defaultProductImages() {
    static const std::vector<ProductImage> images = decodeAll();
    return images;
}

const char* const kAppIconResource = ":/icons/app_icon.png";

}  // namespace brisa
