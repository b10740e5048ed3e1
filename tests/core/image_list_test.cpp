// Deleting from the image list: which images are in use, and how products
// keep their pictures when the images after a deleted one move up.
#include <gtest/gtest.h>

#include <vector>

#include "tests/core/menu_fixture.h"
#include "model/menu.h"
#include "model/product_image.h"

namespace brisa {
namespace {

// Disabled product slots still count: product 40 is switched off yet uses image 7. Image 16 and
// image 6 are used by none.
TEST(ImageList, AnImageIsUsedByAnyProductSlotEnabledOrNot) {
    Menu menu = test::defaultMenu();
    for (Product& product : menu.library->products) {
        product.imageIndex = 0;
    }
    menu.library->products[39].imageIndex = 7;
    menu.library->products[39].productEnabled = 0;
    menu.library->products[2].imageIndex = 8;
    menu.library->products[11].imageIndex = 8;
    struct Case {
        int index;
        std::vector<int> products;  // numbers, slot + 1
    };
    // Every product but 3, 12 and 40 stays on image 0, so all of them use it.
    const std::vector<int> everyOtherSlot = [] {
        std::vector<int> numbers;
        for (int number = 1; number <= kProductCount; ++number) {
            if (number != 3 && number != 12 && number != 40) {
                numbers.push_back(number);
            }
        }
        return numbers;
    }();
    for (const Case& c : {Case{0, everyOtherSlot}, Case{6, {}}, Case{7, {40}}, Case{8, {3, 12}}, Case{16, {}}}) {
        EXPECT_EQ(productsUsingImage(*menu.library, c.index), c.products) << c.index;
        EXPECT_EQ(isImageUsed(*menu.library, c.index), !c.products.empty()) << c.index;
    }
}

TEST(ImageList, DeletingMovesLaterIndexesDownSoEveryProductKeepsItsPicture) {
    Menu menu = test::defaultMenu();  // white + 16 pictures
    const ImageList before = menu.images;
    struct Slot {
        int product;
        int index;
        int after;  // imageIndex once image 5 is deleted
    };
    // Indexes below the deleted 5 stay and those above drop by one: 6 becomes 5, 9 becomes 8 and
    // 16 becomes 15.
    const Slot slots[] = {{0, 0, 0}, {1, 3, 3}, {2, 4, 4}, {3, 6, 5}, {4, 9, 8}, {39, 16, 15}};
    for (const Slot& s : slots) {
        menu.library->products[s.product].imageIndex = static_cast<std::uint8_t>(s.index);
    }
    removeImageKeepingProducts(menu.images, *menu.library, 5);
    ASSERT_EQ(menu.images.count(), 16);
    for (const Slot& s : slots) {
        EXPECT_EQ(menu.library->products[s.product].imageIndex, s.after) << s.product;
        // The picture at each new index must be the one the product had at its old index before
        // the deletion.
        EXPECT_EQ(menu.images.at(s.after), before.at(s.index)) << s.product;
    }
    // The last image: nothing moves.
    removeImageKeepingProducts(menu.images, *menu.library, 15);
    EXPECT_EQ(menu.images.count(), 15);
    EXPECT_EQ(menu.library->products[4].imageIndex, 8);
}

}  // namespace
}  // namespace brisa
