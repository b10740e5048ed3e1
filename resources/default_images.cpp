#include "resources/default_images.h"

#include <QImage>
#include <QFile>
#include <QString>

#include <stb_image.h>

// Resources compiled into a static library are only registered if something
// runs their initialiser, and Q_INIT_RESOURCE has to be used outside any
// namespace. Registering twice is harmless (Qt ignores a repeat).
static bool registerBrisaResources() {
    Q_INIT_RESOURCE(app_icons);
    return true;
}

namespace brisa {

namespace {

// Runs at start-up whenever this file is linked in, i.e. whenever a program
// uses kAppIconResource, so the icon path resolves at once.
const bool resourcesRegistered = registerBrisaResources();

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

const char* const kAppIconResource = ":/icons/app_icon.png";

}  // namespace brisa
