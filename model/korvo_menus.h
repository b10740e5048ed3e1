// The built-in default menu. The menu being edited is a Menu (model/menu.h)
// held by whoever edits it; nothing here holds one.
#pragma once

#include <span>

#include "model/product_image.h"
#include "model/records.h"

namespace brisa {

// The built-in default menu, as a complete library image.
extern const ProductLibrary& defaultLibrary_l;
// Default names, UTF-16, zero-terminated.
extern const char16_t (&defaultProductNames)[kProductCount][kLanguageCount][kProductNameBytes];
extern const char16_t (&defaultMenuNames)[kGroupSlots][kLanguageCount][kGroupNameBytes];
// Names of the all-recipes group (slot 0) in every language, written into
// every file.
extern const char16_t* const allRecipesNames[kLanguageCount];

// Default menu into the given records. The groups record's crc and
// groupsPad are left as they are, and so are the library's icon slots, which
// nothing uses (see copyLibraryRecords); the lanes come out all zero.
void KorvoMenus_loadDefaultLibrary(ProductLibrary& library, ProductGroups_Tag& groups);

// Names slot 0 of `groups` as the all-recipes group (the writer does so in
// the copy of the groups record it writes).
void KorvoMenus_setAllRecipesName(ProductGroups_Tag& groups);

// Rebuilds `images` as the white image followed by `defaultImages`, then
// loads the default library into the given records.
void KorvoMenus_loadDefaultMenu(ImageList& images, std::span<const ProductImage> defaultImages,
                                ProductLibrary& library, ProductGroups_Tag& groups);

// Default lane assignment of the all-recipes group: the first three enabled
// products fill lanes 1-2/7-8, 3-4/9-10 and 5-6/11-12; with fewer than three,
// every lane but 1, 2, 7 and 8 takes lane 1's product. Nothing else changes.
void loadDefaultLaneData(ProductLibrary& library);

}  // namespace brisa
