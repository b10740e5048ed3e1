/*
 * Records a menu change so the history can undo and redo it. RecordPatch::between compares each
 * product slot, the groups record and the lane record of two states byte for byte, and keeps
 * before and after copies of only those that differ. apply then writes either side back, and
 * heldBytes adds up the heap copies. ImageEdit records pictures appended at the end of the list,
 * or one picture removed at a position, and replays either case in both directions.
 */
#include "ui/document/menu_patch.h"

#include <cstring>

namespace brisa {

namespace {

template <typename Record>
bool differ(const Record& a, const Record& b) {
    // Equality here means all sizeof(Record) bytes match, so records need no operator==.
    return std::memcmp(&a, &b, sizeof(Record)) != 0;
}

template <typename Record>
std::unique_ptr<RecordPair<Record>> pairIfChanged(const Record& before, const Record& after) {
    // A null pair means unchanged, which is how empty() and apply skip that record.
    if (!differ(before, after)) {
        return nullptr;
    }
    return std::make_unique<RecordPair<Record>>(RecordPair<Record>{before, after});
}

}  // namespace

RecordPatch RecordPatch::between(const ProductLibrary& before, const ProductGroups_Tag& beforeGroups,
                                 const ProductLibrary& after, const ProductGroups_Tag& afterGroups) {
    RecordPatch patch;
    for (int i = 0; i < kProductCount; ++i) {
        if (differ(before.products[i], after.products[i])) {
            patch.products_.push_back({i, before.products[i], after.products[i]});
        }
    }
    // Trims spare capacity, because heldBytes counts capacity rather than size.
    patch.products_.shrink_to_fit();
    patch.groups_ = pairIfChanged(beforeGroups, afterGroups);
    patch.lanes_ = pairIfChanged(before.lanes, after.lanes);
    return patch;
}

void RecordPatch::apply(ProductLibrary& library, ProductGroups_Tag& groups, bool forward) const {
    for (const ProductPatch& p : products_) {
        library.products[p.index] = forward ? p.after : p.before;
    }
    if (groups_) {
        groups = forward ? groups_->after : groups_->before;
    }
    if (lanes_) {
        library.lanes = forward ? lanes_->after : lanes_->before;
    }
}

std::size_t RecordPatch::heldBytes() const {
    return sizeof(*this) + products_.capacity() * sizeof(ProductPatch) + (groups_ ? sizeof(*groups_) : 0) +
           (lanes_ ? sizeof(*lanes_) : 0);
}

ImageEdit ImageEdit::appended(std::vector<ProductImage> images) {
    ImageEdit edit;
    edit.kind_ = Kind::Append;
    edit.images_ = std::move(images);
    return edit;
}

ImageEdit ImageEdit::removed(int position, const ProductImage& image) {
    ImageEdit edit;
    edit.kind_ = Kind::Remove;
    edit.position_ = position;
    edit.images_.push_back(image);
    return edit;
}

void ImageEdit::apply(ImageList& images, bool forward) const {
    // Append forward or Remove backward adds pictures; the other two cases take them away.
    const bool adding = (kind_ == Kind::Append) == forward;
    if (kind_ == Kind::Append) {
        for (const ProductImage& image : images_) {
            if (adding) {
                images.append(image);
            } else {
                // Taking an append back pops from the end once per appended picture, so the list's
                // tail must still hold those pictures.
                images.removeAt(images.count() - 1);
            }
        }
    } else if (adding) {
        // Reinserts the single stored picture where it used to be.
        images.insertAt(position_, images_.front());
    } else {
        images.removeAt(position_);
    }
}

std::size_t ImageEdit::heldBytes() const { return sizeof(*this) + images_.capacity() * sizeof(ProductImage); }

}  // namespace brisa
