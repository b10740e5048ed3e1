// A whole menu: the library record (header, configuration, 40 products,
// lanes), the groups record and the pictures. The editor's document holds
// the menu being edited as one of these; the reader gives back the menu it
// read as one; the command-line tool, the fuzzer, the benchmarks and the
// tests work on menus of their own.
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

    Menu();  // all-zero records and no pictures
    // Records allocated but not cleared, for code that fills every byte it
    // keeps (the reader): the icon slots of such a menu are never written,
    // and nothing reads them.
    static Menu forOverwrite();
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

private:
    struct Uncleared {};
    explicit Menu(Uncleared);
};

}  // namespace brisa
