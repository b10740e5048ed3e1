// `brisa-cbr images`: adding pictures to a menu file through the editor's
// import, and writing a menu's pictures out as PNG files.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace brisa::cli {

// `args` are the arguments after "images": "add MENU PICTURE..." or
// "export MENU DIR".
int runImages(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The name of picture k in an export folder: "00.png", "01.png", ...
std::string exportedImageName(int k);

}  // namespace brisa::cli
