// The pictures a new menu starts with, and the application icon, compiled
// into the program so the editor works without any files beside it.
#pragma once

#include <QImage>
#include <QString>

#include <vector>

#include "model/product_image.h"

namespace brisa {

// The 16 default product pictures in key order ("1.png" .. "16.png"), decoded once.
const std::vector<ProductImage>& defaultProductImages();

// A PNG compiled into the program (a ":/" path), decoded with stb_image: Qt's
// image reader would first go through every image format plugin it has, some
// milliseconds and a megabyte at start-up for pictures that are known to be
// PNGs. RGB888 for an opaque colour PNG, RGBA8888 for any other. Null if
// unreadable.
QImage decodeBuiltInPng(const QString& path);

// Resource path of the application icon (":/icons/app_icon.png").
extern const char* const kAppIconResource;

}  // namespace brisa
