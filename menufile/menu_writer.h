// Serialises a menu into the .cbr menu file. The menu is only read: the
// header, the CRCs, imageCount, the file's groupCount and the all-recipes
// names of slot 0 go into the writer's own copies.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "menufile/file_result.h"
#include "menufile/safe_file.h"
#include "model/menu.h"
#include "model/product_image.h"
#include "model/records.h"

namespace brisa {

// Size of a menu file holding `imageCount` icons.
constexpr std::size_t menuFileSize(int imageCount) {
    return static_cast<std::size_t>(kHeaderBytes + kMenuConfigBytes + kProductCount * kProductBytes +
                                    imageCount * kIconBytes + kLaneProductsBytes + kGroupsBytes);
}
static_assert(menuFileSize(1) == 40296);
static_assert(menuFileSize(17) == 197384);
static_assert(menuFileSize(40) == 423198);

// Builds the complete file: header (with every record offset), MenuConfig,
// the 40 products, one icon per image, the lane record and the groups record
// with slot 0 named as the all-recipes group and groupCount counting it.
// The records given are not changed. `images` must hold 1..40 images.
std::vector<std::uint8_t> buildMenuFile(const ProductLibrary& library, const ProductGroups_Tag& groups,
                                        const ImageList& images);
std::vector<std::uint8_t> buildMenuFile(const Menu& menu);

// Saves the menu to `path` with replaceFileContents (safe_file.h): through a
// symbolic link to its target, never over anything but a regular file, and
// without ever leaving a damaged file or a temporary one behind. On failure
// `message` names the file and the reason.
FileResult writeMenuFile(const std::filesystem::path& path, const ProductLibrary& library,
                         const ProductGroups_Tag& groups, const ImageList& images);
FileResult writeMenuFile(const std::filesystem::path& path, const Menu& menu);

}  // namespace brisa
