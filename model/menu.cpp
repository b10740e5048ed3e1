/*
 * Gives Menu ownership of its two heap records, and copies, compares and starts up menus. The
 * library record is treated as two byte ranges, one before and one after its icon slots.
 * Construction either value-initialises the records or, for the reader, leaves them uncleared.
 * Copies and comparisons never touch the icon slots, and startup fills uncleared records from the
 * default menu.
 */
#include "model/menu.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "model/korvo_menus.h"

namespace brisa {

namespace {

// Copying and comparing use the ranges [0, kBeforeIcons) and [kAfterIcons, end). The assert makes
// sure the second range starts exactly at lanes, with no padding skipped between.
constexpr std::size_t kBeforeIcons = offsetof(ProductLibrary, icons);
constexpr std::size_t kAfterIcons = offsetof(ProductLibrary, icons) + sizeof(ProductLibrary::icons);
static_assert(kAfterIcons == offsetof(ProductLibrary, lanes));

}  // namespace

void copyLibraryRecords(ProductLibrary& to, const ProductLibrary& from) {
    std::memcpy(&to, &from, kBeforeIcons);
    std::memcpy(reinterpret_cast<std::uint8_t*>(&to) + kAfterIcons, reinterpret_cast<const std::uint8_t*>(&from) + kAfterIcons,
                sizeof(ProductLibrary) - kAfterIcons);
}

// make_unique value-initialises: both records start all zero.
Menu::Menu() : library(std::make_unique<ProductLibrary>()), groups(std::make_unique<ProductGroups_Tag>()) {}

Menu::Menu(Uncleared)
    : library(std::make_unique_for_overwrite<ProductLibrary>()),
      groups(std::make_unique_for_overwrite<ProductGroups_Tag>()) {}

Menu Menu::forOverwrite() { return Menu(Uncleared{}); }

Menu::Menu(const ProductLibrary& fromLibrary, const ProductGroups_Tag& fromGroups, const ImageList& fromImages)
    : Menu() {
    copyLibraryRecords(*library, fromLibrary);
    std::memcpy(groups.get(), &fromGroups, sizeof(ProductGroups_Tag));
    images = fromImages;
}

Menu::Menu(const Menu& other) : Menu(*other.library, *other.groups, other.images) {}

Menu& Menu::operator=(const Menu& other) {
    if (this != &other) {
        // A moved-from Menu has no records, so it gets fresh zeroed ones before anything is copied
        // into them.
        if (!library) {
            *this = Menu();
        }
        copyLibraryRecords(*library, *other.library);
        std::memcpy(groups.get(), other.groups.get(), sizeof(ProductGroups_Tag));
        images = other.images;
    }
    return *this;
}

Menu::~Menu() = default;

bool Menu::sameRecords(const Menu& other) const {
    const auto* mine = reinterpret_cast<const std::uint8_t*>(library.get());
    const auto* theirs = reinterpret_cast<const std::uint8_t*>(other.library.get());
    // Compares the same two library ranges that copyLibraryRecords copies, then the whole groups
    // record. Images are left to operator==.
    return std::memcmp(mine, theirs, kBeforeIcons) == 0 &&
           std::memcmp(mine + kAfterIcons, theirs + kAfterIcons, sizeof(ProductLibrary) - kAfterIcons) == 0 &&
           std::memcmp(groups.get(), other.groups.get(), sizeof(ProductGroups_Tag)) == 0;
}

Menu Menu::startup(std::span<const ProductImage> pictures) {
    // The default library fills every byte but the icon slots, which are
    // never touched; the groups record is cleared, as the default keeps its
    // crc and pad.
    Menu menu = forOverwrite();
    // Needed because forOverwrite leaves the records uncleared, and the default load keeps the
    // groups record's crc and pad as they are.
    std::memset(menu.groups.get(), 0, sizeof(ProductGroups_Tag));
    KorvoMenus_loadDefaultMenu(menu.images, pictures, *menu.library, *menu.groups);
    // Runs after the default library is loaded, so it picks from the default products.
    loadDefaultLaneData(*menu.library);
    return menu;
}

}  // namespace brisa
