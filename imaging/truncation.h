// Qt's JPEG, GIF and BMP readers hand back what they decoded before the data
// ran out and call it a success (libjpeg pads a cut-off scan with grey, the
// GIF reader stops mid-frame, the BMP reader leaves missing rows blank). The
// import must refuse such a file, so it walks the file's own structure first.
#pragma once

#include <QByteArray>
#include <QIODevice>

namespace brisa::imaging {

struct PictureStructure {
    // The data of the first picture ends before the picture does.
    bool endsEarly = false;
    // Decoding it holds data for every pixel at once, whatever size it is
    // decoded at (a progressive JPEG's coefficients).
    bool heldWhole = false;
};

// Walks the first picture in `device`. `format` is QImageReader's name for
// it ("jpeg", "gif", "bmp"); other formats answer "complete", their readers
// fail on their own (libpng does). A JPEG that ends inside its scan data
// with every scan there is complete when libjpeg decodes all its blocks (it
// may lack only its end marker). Reads from the device's current position;
// restores nothing.
PictureStructure checkStructure(QIODevice& device, const QByteArray& format);

}  // namespace brisa::imaging
