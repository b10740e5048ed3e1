/*
 * Assigns each sheet block the page it starts on: paginate walks the blocks in order, joins
 * headings to the block after them, and asks a Pages cursor whether that whole unit still fits on
 * the current page before placing it.
 */
#include "sheet/sheet_layout.h"

#include <cstddef>

namespace brisa::sheet {

namespace {

class Pages {
public:
    Pages(double pageHeight, double gap) : pageHeight_(pageHeight), gap_(gap) {}

    // Whether `height` more fits below what the page holds.
    bool fits(double height) const { return empty_ || used_ + gap_ + height <= pageHeight_; }
    void newPage() {
        ++page_;
        used_ = 0;
        empty_ = true;
    }
    int place(double height) {
        // The first block on a page takes no gap above it: with a gap of 2, blocks of 10 and 5
        // leave used_ at 17.
        used_ = empty_ ? height : used_ + gap_ + height;
        empty_ = false;
        return page_;
    }

private:
    double pageHeight_;
    double gap_;
    int page_ = 0;
    double used_ = 0;
    bool empty_ = true;
};

}  // namespace

std::vector<int> paginate(std::span<const BlockExtent> blocks, double pageHeight, double gap) {
    std::vector<int> pages(blocks.size(), 0);
    Pages layout(pageHeight, gap);
    std::size_t i = 0;
    while (i < blocks.size()) {
        // A run of headings and the block after it form one unit.
        std::size_t end = i;
        double unit = blocks[i].height;
        // The end + 1 bound stops at the last block, so a heading at the very end forms a unit by
        // itself.
        while (blocks[end].keepWithNext && end + 1 < blocks.size()) {
            ++end;
            unit += gap + blocks[end].height;
        }
        if (!layout.fits(unit)) {
            layout.newPage();
        }
        for (std::size_t b = i; b <= end; ++b) {
            pages[b] = layout.place(blocks[b].height);
        }
        i = end + 1;
    }
    return pages;
}

}  // namespace brisa::sheet
