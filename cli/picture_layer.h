// brisa-cbr's picture side: everything that decodes or encodes picture files
// or draws (QtGui, the editor's import in imaging/, the printed sheet in
// sheet/). The commands reach it only through pictureLayer(), so a command
// that handles no picture file never loads Qt, and a build without Qt still
// has every other command.
//
// On Linux the picture side is a module, brisa-cbr-pictures.so, that
// pictureLayer() loads on first use from kPictureModulePath beside the
// program; elsewhere it is linked into the program; a build without Qt has
// none. Adding a picture command: see cli/README.md.
#pragma once

#include <optional>
#include <string>

#include "menufile/file_result.h"
#include "model/menu.h"
#include "model/product_image.h"
#include "sheet/paper.h"

namespace brisa::cli {

// Raised whenever PictureLayer changes, so a program never calls into a
// module built from other headers.
inline constexpr int kPictureLayerVersion = 2;

struct PictureImport {
    std::optional<ProductImage> image;  // set on success
    std::string error;                  // the decoder's description otherwise
};

// What `brisa-cbr sheet` asks of the printed sheet, as plain values.
struct SheetRequest {
    int language = 0;          // the language of the names, 0..9
    bool allProducts = false;  // also the product slots switched off
    sheet::Paper paper = sheet::Paper::A4;
    std::string fileName;      // the menu's file name for each page's header (UTF-8)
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

    // Writes the printable sheet of `menu` as a PDF at `path`, the way a
    // menu file is saved: the file is replaced only once complete.
    virtual FileResult writeSheet(const Menu& menu, const SheetRequest& request, const std::string& path) const = 0;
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
