// `brisa-cbr images`: adding pictures to a menu file through the editor's
// import, and writing a menu's pictures out as PNG files.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/picture_files.h"

namespace brisa::cli {

// `args` are the arguments after "images": "add MENU PICTURE..." or
// "export MENU DIR".
int runImages(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace brisa::cli
