// The application icon and the program's other built-in PNGs, compiled into
// the program so the editor works without any files beside it. The default
// product pictures (defaultProductImages) need no Qt: default_pictures.h.
#pragma once

#include <QImage>
#include <QString>

#include "resources/default_pictures.h"

namespace brisa {

// A PNG compiled into the program (a ":/" path), decoded with stb_image: Qt's
// image reader would first go through every image format plugin it has, some
// milliseconds and a megabyte at start-up for pictures that are known to be
// PNGs. RGB888 for an opaque colour PNG, RGBA8888 for any other. Null if
// unreadable.
QImage decodeBuiltInPng(const QString& path);

// Resource path of the application icon (":/icons/app_icon.png").
extern const char* const kAppIconResource;

}  // namespace brisa
