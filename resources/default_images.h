// The pictures a new menu starts with, and the application icon, compiled
// into the program so the editor works without any files beside it.
#pragma once

#include <vector>

#include "model/product_image.h"

namespace brisa {

// The 16 default product pictures in key order ("1.png" .. "16.png"), decoded once.
const std::vector<ProductImage>& defaultProductImages();

// Resource path of the application icon (":/icons/app_icon.png").
extern const char* const kAppIconResource;

}  // namespace brisa
