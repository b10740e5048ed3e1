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

// A PNG compiled into the program, decoded without asking Qt's image format
// plugins: left to guess, Qt loads every plugin it has (some milliseconds at
// start-up) before it settles on its own PNG reader. Null if unreadable.
QImage decodeBuiltInPng(const QString& path);

// Resource path of the application icon (":/icons/app_icon.png").
extern const char* const kAppIconResource;

}  // namespace brisa
