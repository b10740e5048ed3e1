// A whole menu held apart from the working records, for the code that works
// on menus of its own: the reader's staging copy, the command-line tool, the
// fuzzer, the benchmarks and the tests.
#pragma once

#include <memory>
#include <span>

#include "model/product_image.h"
#include "model/records.h"

namespace brisa {

// Copies every byte of the library record but its icon slots: they hold
// nothing (the pictures live in the image list) and are over nine tenths of
// the record.
void copyLibraryRecords(ProductLibrary& to, const ProductLibrary& from);

struct Menu {
    // On the heap: the library record alone is over 400 KB.
    std::unique_ptr<ProductLibrary> library;
    std::unique_ptr<ProductGroups_Tag> groups;
    ImageList images;

    Menu();  // all-zero records and no pictures, like the working records before start-up
    Menu(const ProductLibrary& library, const ProductGroups_Tag& groups, const ImageList& images);
    // Copies leave the icon slots out (see copyLibraryRecords); those of a
    // new Menu are zero.
    Menu(const Menu& other);
    Menu& operator=(const Menu& other);  // copies into the records it already has
    Menu(Menu&&) noexcept = default;
    Menu& operator=(Menu&&) noexcept = default;
    ~Menu();

    // Byte for byte equal records, icon slots aside, whatever the pictures.
    bool sameRecords(const Menu& other) const;
    friend bool operator==(const Menu& a, const Menu& b) { return a.sameRecords(b) && a.images == b.images; }

    // The menu the editor holds right after start-up: the default menu with
    // `pictures` after the white image, and the default lane assignment.
    static Menu startup(std::span<const ProductImage> pictures);
};

}  // namespace brisa
