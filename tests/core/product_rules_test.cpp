/*
 * Tests the product rules: deleting a product, storing and reading direct choices, choosing the
 * picture shown, repairing picture indexes and committing an entered value. Each test builds a
 * Product, either zeroed or filled with one byte pattern, calls one rule, then checks named fields
 * or compares whole products byte for byte. The byte comparison makes any field the rule was not
 * expected to touch fail the test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "menu_fixture.h"
#include "model/product_rules.h"

using namespace brisa;

namespace {

// A product with every byte set, so that a field the rules leave alone shows.
Product filledProduct(std::uint8_t fill) {
    Product p;
    // Every byte gets `fill`, padding and pad fields included. A field the rule leaves alone
    // therefore reads 0xA5 for one byte or 0xA5A5 for two.
    std::memset(&p, fill, sizeof p);
    return p;
}

// Compares raw bytes rather than fields, so a change in any pad byte also counts as a difference.
bool sameBytes(const Product& a, const Product& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

// ---- deleting -------------------------------------------------------------

TEST(ProductRules, DeletingResetsEveryFieldButThoseItMustKeep) {
    // With no extra images the menu holds only the white picture; product 6 is the one deleted.
    Menu menu = test::defaultMenu(0);
    Product& p = menu.library->products[6];
    p = filledProduct(0xA5);
    deleteProduct(*menu.library, 6);

    for (const auto& name : p.names) {
        for (std::uint8_t b : name) ASSERT_EQ(b, 0);
    }
    struct Field {
        const char* name;
        unsigned value;
        unsigned expected;
    };
    // Reset values are 0 except the temperatures, which become 32, and groupMask, which becomes 1
    // (group 0 only). The fields below the comment are expected to keep the fill: 0xA5A5 for
    // two-byte fields and 0xA5 for one-byte fields.
    const Field fields[] = {
        {"productEnabled", p.productEnabled, 0}, {"ostraEnabled", p.ostraEnabled, 0},
        {"segmentEnabled", p.segmentEnabled, 0}, {"holdTime", p.holdTime, 0},
        {"cookTime", p.cookTime, 0},             {"cookTemp", p.cookTemp, 32},
        {"cookFlex", p.cookFlex, 0},             {"filterCount", p.filterCount, 0},
        {"imageIndex", p.imageIndex, 0},         {"afterCooking", p.afterCooking, 0},
        {"basketOption", p.basketOption, 0},     {"groupMask", p.groupMask, 1},
        // Left as they were.
        {"instantOn", p.instantOn, 0xA5A5},      {"crc", p.crc, 0xA5A5},
        {"productNumber", p.productNumber, 0xA5}, {"namesPad", p.namesPad, 0xA5},
        {"cookPad", p.cookPad, 0xA5},
    };
    for (const Field& f : fields) {
        EXPECT_EQ(f.value, f.expected) << f.name;
    }
    // Every segment and shake alarm is reset field by field, but its pad byte keeps the fill.
    for (const CookSegment& s : p.segments) {
        EXPECT_EQ(s.time, 0);
        EXPECT_EQ(s.temp, 32);
        EXPECT_EQ(s.flex, 0);
        EXPECT_EQ(s.pad, 0xA5);
    }
    for (const ShakeAlarm& a : p.shakes) {
        EXPECT_EQ(a.time, 0);
        EXPECT_EQ(a.mode, 0);
        EXPECT_EQ(a.alarmName, 0);
        EXPECT_EQ(a.tone, 0);
        EXPECT_EQ(a.pad, 0xA5);
    }
}

TEST(ProductRules, DeletingClearsTheProductFromEveryLaneAndNothingElse) {
    Menu menu = test::defaultMenu(0);
    LaneProducts& lanes = menu.library->lanes;
    for (int slot = 0; slot < kGroupSlots; ++slot) {
        for (int lane = 0; lane < kLanesPerGroup; ++lane) {
            // Lanes hold one-based product numbers. For example, slot 0 lane 0 gets 7 and must
            // become 0, while slot 0 lane 1 gets 8 and must stay 8.
            lanes.laneProduct[slot][lane] = static_cast<std::uint8_t>((slot + lane) % 3 == 0 ? 7 : 8);
        }
    }
    // The comparisons below rely on this copy holding its own library and groups.
    const Menu before = menu;
    deleteProduct(*menu.library, 6);  // product number 7

    for (int slot = 0; slot < kGroupSlots; ++slot) {
        // The loop runs over every lane of every slot, not only the lanes shown on the fryer.
        for (int lane = 0; lane < kLanesPerGroup; ++lane) {  // the carried lanes 13..24 too
            EXPECT_EQ(lanes.laneProduct[slot][lane], (slot + lane) % 3 == 0 ? 0 : 8) << slot << "/" << lane;
        }
    }
    for (int i = 0; i < kProductCount; ++i) {
        if (i != 6) {
            EXPECT_TRUE(sameBytes(menu.library->products[i], before.library->products[i])) << i;
        }
    }
    EXPECT_EQ(std::memcmp(menu.groups.get(), before.groups.get(), sizeof(ProductGroups_Tag)), 0);
}

TEST(ProductRules, DeletingAnEmptySlotWritesTheSameResetValues) {
    Menu menu = test::defaultMenu(0);
    // The second delete starts from the reset state, so equal bytes show that the reset writes
    // fixed values and does not build on what was there.
    deleteProduct(*menu.library, 2);
    const Product once = menu.library->products[2];
    deleteProduct(*menu.library, 2);
    EXPECT_TRUE(sameBytes(menu.library->products[2], once));
}

// ---- direct choices ---------------------------------------------------------

TEST(ProductRules, ChoicesStoreTheirByteAndSwitchingOffLeavesTheGroups) {
    struct Case {
        const char* name;
        ChoiceTarget target;
        int value;
        bool stored;
        // 0x25 is groups 0, 2 and 5. Switching the product off keeps only bit 0 (0x25 becomes
        // 0x01); every other choice leaves the mask alone.
        std::uint8_t groupMask;  // afterwards; the product starts in groups 0, 2 and 5
    };
    using C = ProductChoice;
    // A value is refused outside 0 to choiceCount minus 1. For example, 3 is refused for a
    // three-entry basket option, 5 for a five-entry tone, and -1 and 2 for a switch.
    const Case cases[] = {
        {"product off", {C::ProductEnabled}, 0, true, 0x01},
        {"product on", {C::ProductEnabled}, 1, true, 0x25},
        {"Ostra off", {C::OstraEnabled}, 0, true, 0x25},
        {"multi set point on", {C::SegmentEnabled}, 1, true, 0x25},
        {"basket FULL", {C::BasketOption}, 2, true, 0x25},
        {"basket beyond FULL", {C::BasketOption}, 3, false, 0x25},
        {"Energy Save", {C::AfterCooking}, 1, true, 0x25},
        {"after cooking 2", {C::AfterCooking}, 2, false, 0x25},
        {"alarm 3 STIR", {C::AlarmName, 2}, 1, true, 0x25},
        {"alarm 2 Manual", {C::AlarmMode, 1}, 1, true, 0x25},
        {"alarm 1 Double", {C::AlarmTone, 0}, 4, true, 0x25},
        {"alarm 1 tone 5", {C::AlarmTone, 0}, 5, false, 0x25},
        {"negative", {C::OstraEnabled}, -1, false, 0x25},
        {"switch 2", {C::OstraEnabled}, 2, false, 0x25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Product p{};
        p.productEnabled = 1;
        p.groupMask = 0x25;
        const Product before = p;
        EXPECT_EQ(storeChoice(p, c.target, c.value), c.stored);
        EXPECT_EQ(p.groupMask, c.groupMask);
        if (c.stored) {
            EXPECT_EQ(storedChoice(p, c.target), c.value);
        } else {
            // A refused store changes no byte at all, not even the group mask.
            EXPECT_TRUE(sameBytes(p, before));
        }
    }
}

TEST(ProductRules, StoredChoicesAsAFileMayHoldThem) {
    Product p{};
    // Reading does not check ranges. A switch reads as 1 for any non-zero byte, while list choices
    // come back exactly as stored.
    p.ostraEnabled = 7;  // any non-zero byte is on
    p.basketOption = 9;  // beyond the list: shown as no entry
    p.shakes[1].tone = 4;
    EXPECT_EQ(storedChoice(p, {ProductChoice::OstraEnabled}), 1);
    EXPECT_EQ(storedChoice(p, {ProductChoice::BasketOption}), 9);
    EXPECT_EQ(storedChoice(p, {ProductChoice::AlarmTone, 1}), 4);
    EXPECT_EQ(storedChoice(p, {ProductChoice::AlarmTone, 0}), 0);
    EXPECT_EQ(choiceCount(ProductChoice::AlarmTone), 5);
    EXPECT_EQ(choiceCount(ProductChoice::BasketOption), 3);
    EXPECT_EQ(choiceCount(ProductChoice::SegmentEnabled), 2);
}

// ---- picture ----------------------------------------------------------------

TEST(ProductRules, ShownPictureFallsBackToTheWhiteImage) {
    struct Case {
        std::uint8_t imageIndex;
        int imageCount;
        int shown;
    };
    // An index below imageCount is shown as it is and any larger index shows picture 0. With no
    // images at all the result is -1, for example 3 of 0.
    for (const Case c : {Case{0, 17, 0}, Case{16, 17, 16}, Case{17, 17, 0}, Case{39, 40, 39}, Case{40, 40, 0},
                         Case{255, 1, 0}, Case{0, 0, -1}, Case{3, 0, -1}}) {
        Product p{};
        p.imageIndex = c.imageIndex;
        EXPECT_EQ(shownImageIndex(p, c.imageCount), c.shown) << int(c.imageIndex) << " of " << c.imageCount;
    }
}

TEST(ProductRules, RepairingSetsOnlyTheIndexesBeyondTheListToTheWhiteImage) {
    Menu menu = test::defaultMenu(16);  // 17 images
    menu.library->products[1].imageIndex = 16;
    menu.library->products[5].imageIndex = 17;
    menu.library->products[39].imageIndex = 200;
    const Menu before = menu;
    // With 17 images, index 16 is valid while 17 and 200 are not. The changed products come back
    // in ascending order.
    EXPECT_EQ(repairImageIndexes(*menu.library, menu.images.count()), (std::vector<int>{5, 39}));
    EXPECT_EQ(menu.library->products[1].imageIndex, 16);
    EXPECT_EQ(menu.library->products[5].imageIndex, 0);
    EXPECT_EQ(menu.library->products[39].imageIndex, 0);
    // Putting the two bad indexes back lets the whole-menu comparison prove that the repair
    // touched nothing else.
    menu.library->products[5].imageIndex = 17;
    menu.library->products[39].imageIndex = 200;
    EXPECT_TRUE(menu == before);  // nothing else was touched
    // With 201 images, index 200 is within the list, so nothing needs repair.
    EXPECT_TRUE(repairImageIndexes(*before.library, 201).empty());
}

// ---- committing an entered value ---------------------------------------------

TEST(ProductRules, CommittingChangesTheProductOnlyForAnAcceptedNewValue) {
    // When multi set point is off, a new cook time is copied to step 1 (600 gives 600 and 600);
    // when it is on, step 1 keeps 5. Temperatures are kept equal either way: a new cook temp or
    // step 1 temp sets both, as in 350/350 and 335/335.
    struct Case {
        const char* name;
        std::uint8_t segmentEnabled;
        ValueTarget target;
        std::uint32_t entered;
        ValueRefusal refusal;
        bool changed;
        std::uint16_t cookTime, step1Time, cookTemp, step1Temp;  // afterwards
    };
    using V = ProductValue;
    using R = ValueRefusal;
    // The product: cook time 720 with step 1 at 5 s, 340° with step 1 at 330°.
    const Case cases[] = {
        {"cook time unchanged, multi set point off", 0, {V::CookTime}, 720, R::None, false, 720, 5, 340, 330},
        {"cook time changed, off", 0, {V::CookTime}, 600, R::None, true, 600, 600, 340, 330},
        {"cook time changed, on", 1, {V::CookTime}, 600, R::None, true, 600, 5, 340, 330},
        {"cook time refused", 0, {V::CookTime}, 3601, R::CookTimeOutOfRange, false, 720, 5, 340, 330},
        {"cook temp unchanged", 0, {V::CookTemp}, 340, R::None, false, 720, 5, 340, 330},
        {"cook temp changed", 1, {V::CookTemp}, 350, R::None, true, 720, 5, 350, 350},
        {"cook temp refused", 0, {V::CookTemp}, 376, R::TemperatureOutOfRange, false, 720, 5, 340, 330},
        {"step 1 temp unchanged", 1, {V::StepTemp, 0}, 330, R::None, false, 720, 5, 340, 330},
        {"step 1 temp changed", 1, {V::StepTemp, 0}, 335, R::None, true, 720, 5, 335, 335},
        {"step 1 time changed", 1, {V::StepTime, 0}, 60, R::None, true, 720, 60, 340, 330},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Product p{};
        p.segmentEnabled = c.segmentEnabled;
        p.cookTime = 720;
        p.segments[0].time = 5;
        p.cookTemp = 340;
        p.segments[0].temp = 330;
        const Product before = p;
        const ValueCommit commit = commitProductValue(p, 1, c.target, c.entered);
        EXPECT_EQ(commit.refusal, c.refusal);
        // An accepted value equal to the stored one reports no change; a refused one also reports
        // no change.
        EXPECT_EQ(commit.changed, c.changed);
        EXPECT_EQ(p.cookTime, c.cookTime);
        EXPECT_EQ(p.segments[0].time, c.step1Time);
        EXPECT_EQ(p.cookTemp, c.cookTemp);
        EXPECT_EQ(p.segments[0].temp, c.step1Temp);
        if (!c.changed) {
            // Every case that reports no change must leave the product identical byte for byte.
            EXPECT_TRUE(sameBytes(p, before));
        }
    }
}
