// brisa-cbr's picture side: everything that decodes or encodes picture files
// (QtGui and the editor's import in imaging/). The commands reach it only
// through pictureLayer(), so a command that handles no picture file never
// loads Qt, and a build without Qt still has every other command.
//
// On Linux the picture side is a module, brisa-cbr-pictures.so, that
// pictureLayer() loads on first use from kPictureModulePath beside the
// program; elsewhere it is linked into the program; a build without Qt has
// none. Adding a picture command: see cli/README.md.
#pragma once

#include <optional>
#include <string>

#include "model/product_image.h"

namespace brisa::cli {

// Raised whenever PictureLayer changes, so a program never calls into a
// module built from other headers.
inline constexpr int kPictureLayerVersion = 1;

struct PictureImport {
    std::optional<ProductImage> image;  // set on success
    std::string error;                  // the decoder's description otherwise
};

class PictureLayer {
public:
    virtual ~PictureLayer() = default;

    // A picture file (BMP, JPEG, GIF, PNG) through the editor's import:
    // decoded, stretched to 70 x 70, transparent pixels filled.
    virtual PictureImport importPicture(const std::string& path) const = 0;

    // Writes `image` as a 70 x 70 PNG at `path`, replacing the file only
    // once complete; importing it gives the same picture back. On failure,
    // false and `error` says why.
    virtual bool writePng(const ProductImage& image, const std::string& path, std::string& error) const = 0;
};

// The picture side, loaded on first use; nullptr when this build has none or
// it cannot be loaded, and then `why` says which.
const PictureLayer* pictureLayer(std::string& why);

// For programs that link the picture side in (the tests, builds without
// modules): every later pictureLayer() returns `layer`.
void setPictureLayer(const PictureLayer* layer);

}  // namespace brisa::cli

// The one symbol the module exports: its picture side, or nullptr when it
// was built for another `version` of PictureLayer.
extern "C" const brisa::cli::PictureLayer* brisa_cbr_picture_layer(int version);
