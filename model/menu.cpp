#include "model/menu.h"

#include <cstring>

#include "model/korvo_menus.h"

namespace brisa {

Menu::Menu() : library(std::make_unique<ProductLibrary>()), groups(std::make_unique<ProductGroups_Tag>()) {
    std::memset(library.get(), 0, sizeof(ProductLibrary));
    std::memset(groups.get(), 0, sizeof(ProductGroups_Tag));
}

Menu::Menu(const ProductLibrary& fromLibrary, const ProductGroups_Tag& fromGroups, const ImageList& fromImages)
    : library(std::make_unique<ProductLibrary>()), groups(std::make_unique<ProductGroups_Tag>()), images(fromImages) {
    std::memcpy(library.get(), &fromLibrary, sizeof(ProductLibrary));
    std::memcpy(groups.get(), &fromGroups, sizeof(ProductGroups_Tag));
}

Menu::Menu(const Menu& other) : Menu(*other.library, *other.groups, other.images) {}

Menu& Menu::operator=(const Menu& other) {
    if (this != &other) {
        if (!library) {
            library = std::make_unique<ProductLibrary>();
            groups = std::make_unique<ProductGroups_Tag>();
        }
        std::memcpy(library.get(), other.library.get(), sizeof(ProductLibrary));
        std::memcpy(groups.get(), other.groups.get(), sizeof(ProductGroups_Tag));
        images = other.images;
    }
    return *this;
}

Menu::~Menu() = default;

bool Menu::sameRecords(const Menu& other) const {
    return std::memcmp(library.get(), other.library.get(), sizeof(ProductLibrary)) == 0 &&
           std::memcmp(groups.get(), other.groups.get(), sizeof(ProductGroups_Tag)) == 0;
}

Menu Menu::startup(std::span<const ProductImage> pictures) {
    Menu menu;
    KorvoMenus_loadDefaultMenu(menu.images, pictures, *menu.library, *menu.groups);
    loadDefaultLaneData(*menu.library);
    return menu;
}

}  // namespace brisa
