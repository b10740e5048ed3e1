// What a change of the menu touched, as the document announces it to the
// views: each repaints what it shows of those parts, and nothing else.
#pragma once

#include <QMetaType>

namespace brisa {

struct MenuChange {
    enum Part : unsigned {
        Product = 1u << 0,      // the product record `product`
        AllProducts = 1u << 1,  // any of the 40 product records
        Groups = 1u << 2,       // the groups record
        Lanes = 1u << 3,        // the lane record
        Images = 1u << 4,       // the image list
        Configuration = 1u << 5,  // the library's configuration (the temperature unit)
    };
    static constexpr unsigned kEverything = Product | AllProducts | Groups | Lanes | Images | Configuration;

    unsigned parts = 0;
    int product = -1;  // with Product: which one (0..39)
    // Undone or redone from the history, rather than made just now: the
    // views bring what changed into sight.
    bool fromHistory = false;

    bool touches(Part part) const { return (parts & part) != 0; }
    // Whether product `index` may have changed.
    bool touchesProduct(int index) const {
        return touches(AllProducts) || (touches(Product) && product == index);
    }
    bool isEverything() const { return parts == kEverything; }
};

}  // namespace brisa

Q_DECLARE_METATYPE(brisa::MenuChange)
