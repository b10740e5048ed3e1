// Where the blocks of a menu sheet go: which page each starts on. Plain C++,
// so the rule that no block is ever cut across a page break is tested without
// drawing anything.
#pragma once

#include <span>
#include <vector>

namespace brisa::sheet {

struct BlockExtent {
    double height = 0;
    // A heading: it goes on the page of the block after it, never alone at
    // the foot of a page.
    bool keepWithNext = false;
};

// The page (0-based) of each block, in order. Blocks are stacked `gap` apart
// from the top of a page of `pageHeight`; a block that does not fit below the
// last one starts a new page, together with the headings just before it. A
// block taller than a page (none of the sheet's comes near) starts a page of
// its own and overruns it.
std::vector<int> paginate(std::span<const BlockExtent> blocks, double pageHeight, double gap);

}  // namespace brisa::sheet
