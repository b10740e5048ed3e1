// What one change of the menu rewrote, kept so that it can be taken back and
// done again: the records it changed, each before and after, addressed by
// its place in the menu (a product by its index), and the pictures it added
// or removed. Only what changed is kept: a product is 692 bytes, the lane
// record 194, the groups record 2252, a picture 14700.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "model/product_image.h"
#include "model/records.h"

namespace brisa {

struct ProductPatch {
    int index = 0;
    Product before{};
    Product after{};
};

template <typename Record>
struct RecordPair {
    Record before{};
    Record after{};
};

class RecordPatch {
public:
    // The records in which `after` differs from `before`. The header and the
    // configuration are never edited and are not compared.
    static RecordPatch between(const ProductLibrary& before, const ProductGroups_Tag& beforeGroups,
                               const ProductLibrary& after, const ProductGroups_Tag& afterGroups);

    bool empty() const { return products_.empty() && !groups_ && !lanes_; }
    // Writes the records as they were after the change (`forward`) or before it.
    void apply(ProductLibrary& library, ProductGroups_Tag& groups, bool forward) const;

    const std::vector<ProductPatch>& products() const { return products_; }
    bool changesGroups() const { return groups_ != nullptr; }
    bool changesLanes() const { return lanes_ != nullptr; }
    // Memory it holds, for the history's accounting.
    std::size_t heldBytes() const;

private:
    std::vector<ProductPatch> products_;
    std::unique_ptr<RecordPair<ProductGroups_Tag>> groups_;
    std::unique_ptr<RecordPair<LaneProducts>> lanes_;
};

// Pictures a change added at the end of the list or removed from it.
class ImageEdit {
public:
    ImageEdit() = default;
    static ImageEdit appended(std::vector<ProductImage> images);
    static ImageEdit removed(int position, const ProductImage& image);

    bool empty() const { return images_.empty(); }
    void apply(ImageList& images, bool forward) const;
    std::size_t heldBytes() const;

private:
    enum class Kind { Append, Remove };
    Kind kind_ = Kind::Append;
    int position_ = 0;                  // Remove: where the picture was
    std::vector<ProductImage> images_;  // Append: those added; Remove: the one removed
};

}  // namespace brisa
