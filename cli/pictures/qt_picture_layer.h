// brisa-cbr's picture side over QtGui and the editor's import (imaging/).
#pragma once

#include "cli/picture_layer.h"

namespace brisa::cli {

// The one instance. Creating it silences Qt's own messages for the rest of
// the run: every line brisa-cbr prints is its own, and what a decoder has to
// say comes back in the call's result.
const PictureLayer& qtPictureLayer();

}  // namespace brisa::cli
