// The in-process tests run the picture commands with the picture side linked
// in, as a build without modules does; the built program loads it as a
// module (see ProgramTest).
#include "cli/pictures/qt_picture_layer.h"

namespace {

const bool pictureSideLinked = (brisa::cli::setPictureLayer(&brisa::cli::qtPictureLayer()), true);

}  // namespace
