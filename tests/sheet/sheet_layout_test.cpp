// Where the sheet's blocks go: never cut, headings never left alone at the
// foot of a page.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "sheet/sheet_layout.h"

namespace brisa::sheet {
namespace {

// Each case gives the blocks' extents in order and the page index paginate must return for each
// block, one entry per block, so the empty menu expects an empty list.
struct PaginationCase {
    const char* name;
    std::vector<BlockExtent> blocks;
    std::vector<int> pages;
};

// Pages 100 high, blocks 10 apart.
const PaginationCase kCases[] = {
    {"nothing", {}, {}},
    {"fits exactly", {{45, false}, {45, false}}, {0, 0}},
    {"one unit too many moves the block whole", {{45, false}, {46, false}}, {0, 1}},
    {"each page starts without a gap", {{60, false}, {60, false}, {30, false}, {50, false}}, {0, 1, 1, 2}},
    {"a heading goes with its block", {{50, false}, {20, true}, {30, false}}, {0, 1, 1}},
    {"a heading that fits with its block stays", {{40, false}, {20, true}, {20, false}}, {0, 0, 0}},
    {"a run of headings goes with the block after it", {{50, false}, {10, true}, {10, true}, {20, false}},
     {0, 1, 1, 1}},
    {"a heading at the very end stays where it fits", {{50, false}, {20, true}}, {0, 0}},
    {"a block taller than a page gets a page of its own", {{30, false}, {150, false}, {30, false}}, {0, 1, 2}},
    {"a heading before a block taller than a page goes with it", {{30, false}, {20, true}, {150, false}},
     {0, 1, 1}},
};

// Makes gtest name a failing case by its `name` rather than dumping the struct's bytes.
void PrintTo(const PaginationCase& c, std::ostream* out) { *out << c.name; }

class Pagination : public ::testing::TestWithParam<PaginationCase> {};

TEST_P(Pagination, PutsEachBlockWholeOnOnePage) {
    const PaginationCase& c = GetParam();
    // Traced with page height 100 and gap 10: in "each page starts without a gap", 60 fills page
    // 0; 60 + 10 + 60 = 130 pushes the second block to page 1, where 60 + 10 + 30 = 100 still fits
    // the third, and the 50 opens page 2.
    EXPECT_EQ(paginate(c.blocks, 100, 10), c.pages) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Blocks, Pagination, ::testing::ValuesIn(kCases));

}  // namespace
}  // namespace brisa::sheet
