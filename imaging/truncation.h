// Qt's JPEG, GIF and BMP readers hand back what they decoded before the data
// ran out and call it a success (libjpeg pads a cut-off scan with grey, the
// GIF reader stops mid-frame, the BMP reader leaves missing rows blank). The
// import must refuse such a file, so it walks the file's own structure first.
#pragma once

#include <QByteArray>
#include <QIODevice>

namespace brisa::imaging {

// True when the data of the first picture in `device` ends before the picture
// does. `format` is QImageReader's name for it ("jpeg", "gif", "bmp"); other
// formats answer false, their readers fail on their own (libpng does).
// Reads from the device's current position; restores nothing.
bool endsEarly(QIODevice& device, const QByteArray& format);

}  // namespace brisa::imaging
