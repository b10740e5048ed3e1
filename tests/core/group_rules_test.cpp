/*
 * Tests the group and lane rules of the menu model on menus from test::defaultMenu, whose three
 * groups are BREAKFAST, LUNCH and CHANGEOVER. The rules cover adding and deleting groups,
 * switching a group ON, toggling membership, checking and committing group names per language,
 * mapping lane-view entries to lane blocks, and deciding whether the all-recipes lanes are filled.
 * A deletion is compared against a copy of the menu taken before the call. A refusal is compared
 * as the raw bytes of both records, so even bytes behind a terminating zero must stay.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "menu_fixture.h"
#include "model/group_rules.h"
#include "model/utility.h"

using namespace brisa;

namespace {

// Language numbers as ints: the first index of groupNames and the language argument of the rules
// under test.
constexpr int kEnglish = static_cast<int>(Language::English);
constexpr int kFrench = static_cast<int>(Language::French);
constexpr int kSpanish = static_cast<int>(Language::Spanish);
constexpr int kGerman = static_cast<int>(Language::German);
constexpr int kRussian = static_cast<int>(Language::Russian);
constexpr int kKatakana = static_cast<int>(Language::Katakana);

// Reads a stored name field back as UTF-16, so tests compare it with u"" literals.
std::u16string groupName(const ProductGroups_Tag& g, int language, int slot) {
    return Utility_convertUtf8ToUnicode(g.groupNames[language][slot]);
}
void setGroupName(ProductGroups_Tag& g, int language, int slot, std::u16string_view name) {
    Utility_storeTextField(g.groupNames[language][slot], name);
}
// Library and groups records laid end to end, so one comparison catches a change to any byte,
// including those behind a name's terminating zero that a text comparison would miss.
std::vector<std::uint8_t> bytesOf(const Menu& menu) {
    std::vector<std::uint8_t> bytes(sizeof(ProductLibrary) + sizeof(ProductGroups_Tag));
    std::memcpy(bytes.data(), menu.library.get(), sizeof(ProductLibrary));
    std::memcpy(bytes.data() + sizeof(ProductLibrary), menu.groups.get(), sizeof(ProductGroups_Tag));
    return bytes;
}

// Three groups that differ in every field a deletion moves: names per
// language and slot, ON bytes, whole lane blocks (carried lanes included)
// and memberships.
Menu threeDistinctGroups() {
    // The default menu has three groups, so slots 1 to 3 are live.
    Menu menu = test::defaultMenu(0);
    ProductGroups_Tag& g = *menu.groups;
    // Each name records its origin: slot 2 in language 3 reads "G2L3", so a moved name shows where
    // it came from.
    for (int slot = 1; slot <= 3; ++slot) {
        for (int l = 0; l < kLanguageCount; ++l) {
            setGroupName(g, l, slot,
                         std::u16string(u"G").append(1, char16_t(u'0' + slot)).append(u"L").append(
                             1, char16_t(u'0' + l)));
        }
    }
    // Only group 3 is ON, so a deletion below it must carry that byte down with the rest.
    g.groupEnabled[3] = 1;
    for (int block = 0; block < kGroupSlots; ++block) {
        for (int lane = 0; lane < kLanesPerGroup; ++lane) {
            // Block b, lane l holds b*30+l+1; block 3, lane 0 holds 91. Each block's bytes differ
            // from every other block's, so a moved block is recognisable.
            menu.library->lanes.laneProduct[block][lane] = static_cast<std::uint8_t>(block * 30 + lane + 1);
        }
    }
    return menu;
}

}  // namespace

// ------------------------------------------------------------------ groups

TEST(GroupRules, AddGroupTakesTheNextSlotUpToSeven) {
    // From zero groups up to the maximum; only at the maximum does addGroup refuse.
    for (int count = 0; count <= kMaxUserGroups; ++count) {
        SCOPED_TRACE(count);
        Menu menu = test::defaultMenu(0);
        ProductGroups_Tag& g = *menu.groups;
        g.groupCount = static_cast<std::uint8_t>(count);
        // Leftovers in the slot the new group takes are cleared.
        for (int slot = count + 1; slot < kGroupSlots; ++slot) {
            g.groupEnabled[slot] = 1;
            for (int l = 0; l < kLanguageCount; ++l) {
                setGroupName(g, l, slot, u"OLD");
            }
        }
        // Copy kept so the refused case can prove nothing changed.
        const Menu before = menu;
        const int slot = addGroup(g);
        if (count == kMaxUserGroups) {
            // A return of 0 means no slot was taken.
            EXPECT_EQ(slot, 0);
            EXPECT_TRUE(menu.sameRecords(before));
            continue;
        }
        // Slots start at 1, so with three groups the new one lands in slot 4.
        EXPECT_EQ(slot, count + 1);
        EXPECT_EQ(g.groupCount, count + 1);
        // The new slot comes back OFF and with every name byte zero, though the setup left 1 and
        // "OLD" there.
        EXPECT_EQ(g.groupEnabled[slot], 0);
        for (int l = 0; l < kLanguageCount; ++l) {
            for (int b = 0; b < kGroupNameBytes; ++b) {
                ASSERT_EQ(g.groupNames[l][slot][b], 0) << l << ' ' << b;
            }
        }
    }
}

TEST(GroupRules, CountOfEightOrMoreMeansNoGroups) {
    // A count above seven is read as zero groups everywhere. Only the all-recipes entry is listed,
    // there is no group to delete or leave unnamed, and addGroup starts again at slot 1.
    for (int count : {8, 9, 255}) {
        Menu menu = test::defaultMenu(0);
        menu.groups->groupCount = static_cast<std::uint8_t>(count);
        EXPECT_EQ(userGroupCount(*menu.groups), 0);
        EXPECT_EQ(laneBlockOfEntry(*menu.groups, 0), 0);  // only "ALL RECIPE"
        EXPECT_EQ(firstGroupWithoutName(*menu.groups, kEnglish), 0);
        EXPECT_FALSE(deleteGroup(*menu.library, *menu.groups, 1));
        // Writes that reading back into the record; a valid 7 is left alone.
        normaliseGroupCount(*menu.groups);
        EXPECT_EQ(menu.groups->groupCount, 0);
        menu.groups->groupCount = static_cast<std::uint8_t>(count);
        EXPECT_EQ(addGroup(*menu.groups), 1);
        EXPECT_EQ(menu.groups->groupCount, 1);
    }
    Menu menu = test::defaultMenu(0);
    menu.groups->groupCount = 7;
    normaliseGroupCount(*menu.groups);
    EXPECT_EQ(menu.groups->groupCount, 7);
}

TEST(GroupRules, DeletingGroupTwoOfThreeMovesGroupThreeDownWithEverything) {
    Menu menu = threeDistinctGroups();
    ProductLibrary& lib = *menu.library;
    // Bit 0 of groupMask is the all-recipes bit and bit n is group n.
    lib.products[3].groupMask = 0b1011;  // groups 1 and 3
    lib.products[6].groupMask = 0b0101;  // group 2 only
    lib.products[11].groupMask = 0b1001; // group 3, but switched off
    lib.products[11].productEnabled = 0;
    const Menu before = menu;

    // Deleting slot 2 of three moves slot 3 down and clears slot 3.
    ASSERT_TRUE(deleteGroup(lib, *menu.groups, 2));
    const ProductGroups_Tag& g = *menu.groups;
    EXPECT_EQ(g.groupCount, 2);
    for (int l = 0; l < kLanguageCount; ++l) {
        EXPECT_EQ(groupName(g, l, 1), groupName(*before.groups, l, 1));
        EXPECT_EQ(groupName(g, l, 2), groupName(*before.groups, l, 3));
        EXPECT_EQ(groupName(g, l, 3), u"");
        EXPECT_EQ(g.groupNames[l][3][0], 0);
    }
    EXPECT_EQ(g.groupEnabled[2], 1);
    EXPECT_EQ(g.groupEnabled[3], 0);
    // Whole blocks move, lanes 13..24 included; the freed block is zero;
    // blocks 0, 1 and those above the old last slot stay.
    for (int lane = 0; lane < kLanesPerGroup; ++lane) {
        EXPECT_EQ(lib.lanes.laneProduct[0][lane], before.library->lanes.laneProduct[0][lane]);
        EXPECT_EQ(lib.lanes.laneProduct[1][lane], before.library->lanes.laneProduct[1][lane]);
        EXPECT_EQ(lib.lanes.laneProduct[2][lane], before.library->lanes.laneProduct[3][lane]);
        EXPECT_EQ(lib.lanes.laneProduct[3][lane], 0);
        EXPECT_EQ(lib.lanes.laneProduct[4][lane], before.library->lanes.laneProduct[4][lane]);
    }
    // Bit 2 is removed and bit 3 drops to bit 2: 0b1011 becomes 0b0111, and 0b0101 becomes 0b0001.
    EXPECT_EQ(lib.products[3].groupMask, 0b0111);
    EXPECT_EQ(lib.products[6].groupMask, 0b0001);
    EXPECT_EQ(lib.products[11].groupMask, 0b1001);  // only enabled products are renumbered
    // A mask with only the all-recipes bit is unaffected.
    EXPECT_EQ(lib.products[0].groupMask, 0b0001);
}

// Bits below the slot stay, the slot's own bit goes, and the bits above shift down one. With 0xA5
// and slot 2, bits 0-1 keep 01, bit 2 is dropped, and bits 3-7 (10100) move to bits 2-6, giving
// 0x51.
TEST(GroupRules, DeletingMovesTheMaskBitsAboveTheSlotDown) {
    struct Case {
        std::uint8_t mask;
        int slot;
        std::uint8_t expected;
    };
    const Case cases[] = {
        {0xFF, 1, 0x7F}, {0xFF, 7, 0x7F}, {0xA5, 2, 0x51}, {0x05, 2, 0x01},
        {0x81, 7, 0x01}, {0x80, 1, 0x40}, {0x01, 4, 0x01}, {0xFE, 3, 0x7E},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mask " << int(c.mask) << " slot " << c.slot);
        Menu menu = test::defaultMenu(0);
        // With seven groups every slot 1..7 can be deleted; product 0 is enabled, so its mask is
        // renumbered.
        menu.groups->groupCount = 7;
        menu.library->products[0].groupMask = c.mask;
        ASSERT_TRUE(deleteGroup(*menu.library, *menu.groups, c.slot));
        EXPECT_EQ(menu.library->products[0].groupMask, c.expected);
    }
}

TEST(GroupRules, DeletingTheLastOrOnlyGroupClearsItsSlot) {
    Menu menu = threeDistinctGroups();
    // The top group has nothing above it to move, so only its slot is emptied and slot 2 keeps its
    // name.
    ASSERT_TRUE(deleteGroup(*menu.library, *menu.groups, 3));
    EXPECT_EQ(menu.groups->groupCount, 2);
    EXPECT_EQ(menu.groups->groupEnabled[3], 0);
    EXPECT_EQ(groupName(*menu.groups, kEnglish, 3), u"");
    EXPECT_EQ(menu.library->lanes.laneProduct[3][0], 0);
    EXPECT_EQ(menu.library->lanes.laneProduct[3][23], 0);
    EXPECT_EQ(groupName(*menu.groups, kEnglish, 2), u"G2L0");

    // The count is forced to 1 so slot 1 is the only group; deleting it leaves none.
    menu.groups->groupCount = 1;
    ASSERT_TRUE(deleteGroup(*menu.library, *menu.groups, 1));
    EXPECT_EQ(menu.groups->groupCount, 0);
    EXPECT_EQ(groupName(*menu.groups, kEnglish, 1), u"");
}

TEST(GroupRules, DeletingASlotWithoutAGroupChangesNothing) {
    // -1 and 0 are not group slots, and 4, 7 and 8 lie above the three groups.
    for (int slot : {-1, 0, 4, 7, 8}) {
        SCOPED_TRACE(slot);
        Menu menu = threeDistinctGroups();
        const std::vector<std::uint8_t> before = bytesOf(menu);
        // A refusal returns false and leaves every byte as it was.
        EXPECT_FALSE(deleteGroup(*menu.library, *menu.groups, slot));
        EXPECT_EQ(bytesOf(menu), before);
    }
}

// Switching ON stores 1 in that slot and 0 in every other, whatever values were there. Switching
// OFF clears only the named slot, and an already-OFF slot stays 0.
TEST(GroupRules, OnSwitchesEveryOtherGroupOff) {
    struct Case {
        std::array<std::uint8_t, kGroupSlots> before;
        int slot;
        bool on;
        std::array<std::uint8_t, kGroupSlots> after;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0}, 2, true, {0, 0, 1, 0, 0, 0, 0, 0}},
        {{0, 1, 0, 0, 0, 0, 0, 0}, 2, true, {0, 0, 1, 0, 0, 0, 0, 0}},
        // A file may bring several ON bytes, and values other than 1.
        {{1, 1, 0, 1, 7, 0, 0, 1}, 3, true, {0, 0, 0, 1, 0, 0, 0, 0}},
        {{0, 1, 0, 1, 0, 0, 0, 0}, 3, false, {0, 1, 0, 0, 0, 0, 0, 0}},
        {{0, 0, 0, 0, 0, 0, 0, 0}, 1, false, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        ProductGroups_Tag g{};
        std::memcpy(g.groupEnabled, c.before.data(), kGroupSlots);
        setGroupOnOff(g, c.slot, c.on);
        for (int s = 0; s < kGroupSlots; ++s) {
            EXPECT_EQ(g.groupEnabled[s], c.after[s]) << "slot " << s;
        }
    }
}

// Toggling flips bit n of an enabled product's mask and returns true. Bit 0, slot 8 and any slot
// on a disabled product return false and leave the mask as it was.
TEST(GroupRules, OnlyEnabledProductsChangeMembership) {
    Product p{};
    p.productEnabled = 1;
    p.groupMask = 1;
    // 0b0001 with bit 3 set is 0b1001.
    EXPECT_TRUE(toggleGroupMember(p, 3));
    EXPECT_EQ(p.groupMask, 0b1001);
    EXPECT_TRUE(isGroupMember(p, 3));
    EXPECT_TRUE(toggleGroupMember(p, 3));
    EXPECT_EQ(p.groupMask, 0b0001);
    EXPECT_FALSE(toggleGroupMember(p, 0));  // the all-recipes bit stays
    EXPECT_FALSE(toggleGroupMember(p, 8));
    EXPECT_EQ(p.groupMask, 0b0001);
    p.productEnabled = 0;
    EXPECT_FALSE(toggleGroupMember(p, 2));
    EXPECT_EQ(p.groupMask, 0b0001);
}

// --------------------------------------------------------------- group names

TEST(GroupNames, LengthLimits) {
    for (int l = 0; l < kLanguageCount; ++l) {
        // Spanish names allow 9 characters, every other language 10.
        EXPECT_EQ(groupNameMaxChars(l), l == kSpanish ? 9 : 10) << l;
    }
    // Fit is measured in UTF-8 bytes against a 27-byte ceiling, apart from the character limits
    // above: 27 ASCII letters fit, nine katakana of three bytes each fit, ten do not.
    EXPECT_TRUE(groupNameFits(std::u16string(27, u'A')));
    EXPECT_FALSE(groupNameFits(std::u16string(28, u'A')));
    EXPECT_TRUE(groupNameFits(std::u16string(9, u'ア')));    // 27 bytes
    EXPECT_FALSE(groupNameFits(std::u16string(10, u'ア')));  // 30 bytes
    EXPECT_FALSE(groupNameFits(u"Aアアアアアアアアア"));      // 1 + 27 = 28 bytes
    EXPECT_TRUE(groupNameFits(u"AAAアアアアアアアア"));       // 3 + 24 = 27 bytes
    EXPECT_TRUE(groupNameFits(u"ЖЖЖЖЖЖЖЖЖЖ"));               // 20 bytes
}

TEST(GroupNames, UpperCaseOfTheNameCharacters) {
    // Upper-casing covers ASCII and Cyrillic, including the extended letters. Kana and kanji have
    // no case and pass through unchanged.
    EXPECT_EQ(upperCaseName(u"all recipe 1-2"), u"ALL RECIPE 1-2");
    EXPECT_EQ(upperCaseName(u"все рецепты"), u"ВСЕ РЕЦЕПТЫ");
    EXPECT_EQ(upperCaseName(u"ёђџ"), u"ЁЂЏ");
    EXPECT_EQ(upperCaseName(u"ѡҋӂӏӑ"), u"ѠҊӁӀӐ");
    EXPECT_EQ(upperCaseName(u"すべてのレシピ漢"), u"すべてのレシピ漢");
}

TEST(GroupNames, CommitChecks) {
    // Default groups BREAKFAST, LUNCH, CHANGEOVER; group 3 is "DINER" in French only.
    Menu menu = test::defaultMenu(0);
    ProductGroups_Tag& g = *menu.groups;
    // The duplicate check is per language: "DINER" clashes only when committed in French.
    setGroupName(g, kFrench, 3, u"DINER");
    // A file may leave bytes behind a name's terminating zero.
    setGroupName(g, kRussian, 2, u"ОБЕД");
    // The Russian "ОБЕД" ends at byte 8; byte 20 is debris that the duplicate comparison must
    // ignore.
    g.groupNames[kRussian][2][20] = 'X';

    struct Case {
        int slot;
        int language;
        std::u16string text;
        GroupNameCheck expected;
    };
    // Reserved names match in any letter case, but only as the whole name: "ALL RECIPES" and "ALLE
    // REZEPT" pass. Duplicates need the same language, exact bytes and another slot. NoGroup
    // covers slot 0, a slot above the count and language 10.
    const Case cases[] = {
        {1, kEnglish, u"", GroupNameCheck::Empty},
        {1, kEnglish, u"all recipe", GroupNameCheck::Reserved},
        {1, kEnglish, u"All Recipe", GroupNameCheck::Reserved},
        {1, kEnglish, u"ALL RECIPE", GroupNameCheck::Reserved},
        {1, kEnglish, u"ALL RECIPES", GroupNameCheck::Accepted},
        {1, kFrench, u"toute recette", GroupNameCheck::Reserved},
        {1, kRussian, u"все рецепты", GroupNameCheck::Reserved},
        {1, kKatakana, u"すべてのレシピ", GroupNameCheck::Reserved},
        // Every language's all-recipes name is reserved in every language:
        // the lanes view would list "ALL RECIPE" twice, and a name is copied
        // into the languages where the group has none.
        {1, kFrench, u"all recipe", GroupNameCheck::Reserved},
        {1, kKatakana, u"ALL RECIPE", GroupNameCheck::Reserved},
        {1, kEnglish, u"alle rezep", GroupNameCheck::Reserved},
        {1, kGerman, u"Toute Recette", GroupNameCheck::Reserved},
        {1, kEnglish, u"ВСЕ РЕЦЕПТЫ", GroupNameCheck::Reserved},
        {1, kSpanish, u"TODA RECEITAS", GroupNameCheck::Reserved},
        {1, kEnglish, u"すべてのレシピ", GroupNameCheck::Reserved},
        {1, kEnglish, u"ALLE REZEPT", GroupNameCheck::Accepted},
        {1, kFrench, u"TOUTES RECETTES", GroupNameCheck::Accepted},
        {1, kEnglish, u"LUNCH", GroupNameCheck::Duplicated},
        {2, kEnglish, u"LUNCH", GroupNameCheck::Accepted},  // its own name
        {1, kEnglish, u"Lunch", GroupNameCheck::Accepted},  // exact bytes only
        {1, kEnglish, u"DINER", GroupNameCheck::Accepted},  // another group's, but in French
        {1, kFrench, u"DINER", GroupNameCheck::Duplicated},
        {1, kRussian, u"ОБЕД", GroupNameCheck::Duplicated},
        {1, kKatakana, std::u16string(9, u'ア'), GroupNameCheck::Accepted},
        {1, kKatakana, std::u16string(10, u'ア'), GroupNameCheck::TooLong},
        {0, kEnglish, u"DINNER", GroupNameCheck::NoGroup},
        {4, kEnglish, u"DINNER", GroupNameCheck::NoGroup},
        {1, 10, u"DINNER", GroupNameCheck::NoGroup},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " language " << c.language << " text "
                                        << Utility_convertUnicodeToUtf8(c.text));
        // checkGroupName runs on the shared menu and commitGroupName on a fresh copy; both must
        // give the same verdict.
        EXPECT_EQ(checkGroupName(g, c.slot, c.language, c.text), c.expected);
        Menu copy = menu;
        const std::vector<std::uint8_t> before = bytesOf(copy);
        EXPECT_EQ(commitGroupName(*copy.groups, c.slot, c.language, c.text), c.expected);
        if (c.expected != GroupNameCheck::Accepted) {
            EXPECT_EQ(bytesOf(copy), before);  // a refusal changes nothing
        } else {
            // An accepted name reads back exactly in the committed language.
            EXPECT_EQ(groupName(*copy.groups, c.language, c.slot), c.text);
        }
    }
}

TEST(GroupNames, CommitCopiesIntoTheLanguagesWithoutAName) {
    Menu menu = test::defaultMenu(0);
    ProductGroups_Tag& g = *menu.groups;
    const int slot = addGroup(g);
    // The defaults hold three groups, so the new group is slot 4.
    ASSERT_EQ(slot, 4);
    setGroupName(g, kFrench, slot, u"DINER");
    g.groupNames[kEnglish][slot][25] = 0x7F;  // behind the (empty) text

    // Committing English also fills every language where slot 4 has no name, while French keeps
    // its own "DINER".
    ASSERT_EQ(commitGroupName(g, slot, kEnglish, u"DINNER"), GroupNameCheck::Accepted);
    for (int l = 0; l < kLanguageCount; ++l) {
        EXPECT_EQ(groupName(g, l, slot), l == kFrench ? u"DINER" : u"DINNER") << l;
    }
    // The stored field is the zero-filled buffer.
    EXPECT_EQ(g.groupNames[kEnglish][slot][25], 0);

    // A later change stays in its own language.
    ASSERT_EQ(commitGroupName(g, slot, kEnglish, u"SUPPER"), GroupNameCheck::Accepted);
    // Once filled, the other languages are no longer empty, so the second commit stays in English
    // and Spanish keeps "DINNER".
    EXPECT_EQ(groupName(g, kEnglish, slot), u"SUPPER");
    EXPECT_EQ(groupName(g, kSpanish, slot), u"DINNER");
    EXPECT_EQ(groupName(g, kFrench, slot), u"DINER");
}

// Returns the lowest slot from 1 to groupCount whose name is empty in the given language, or 0
// when each has one.
TEST(GroupNames, FirstGroupWithoutANameInTheLanguage) {
    Menu menu = test::defaultMenu(0);
    ProductGroups_Tag& g = *menu.groups;
    // The defaults name all three groups in English.
    EXPECT_EQ(firstGroupWithoutName(g, kEnglish), 0);
    std::memset(g.groupNames[kFrench][2], 0, kGroupNameBytes);
    EXPECT_EQ(firstGroupWithoutName(g, kEnglish), 0);
    EXPECT_EQ(firstGroupWithoutName(g, kFrench), 2);
    addGroup(g);
    std::memset(g.groupNames[kEnglish][3], 0, kGroupNameBytes);
    // Slot 4 from addGroup is also unnamed, but slot 3 is lower.
    EXPECT_EQ(firstGroupWithoutName(g, kEnglish), 3);
    // Slots above the count do not count, named or not.
    g.groupCount = 2;
    EXPECT_EQ(firstGroupWithoutName(g, kEnglish), 0);
}

// -------------------------------------------------------------------- lanes

TEST(LaneRules, EntriesAndBlocks) {
    ProductGroups_Tag g{};
    struct Case {
        int count;
        int entry;
        int block;
    };
    const Case cases[] = {
        {3, 0, 1}, {3, 2, 3}, {3, 3, 0}, {3, 4, -1}, {3, -1, -1}, {0, 0, 0}, {0, 1, -1}, {7, 6, 7}, {7, 7, 0},
    };
    for (const Case& c : cases) {
        g.groupCount = static_cast<std::uint8_t>(c.count);
        EXPECT_EQ(laneBlockOfEntry(g, c.entry), c.block) << c.count << ' ' << c.entry;
    }
}

TEST(LaneRules, EligibleProductsAndTheStoredNumber) {
    Menu menu = test::defaultMenu(0);
    ProductLibrary& lib = *menu.library;
    // Lists are zero-based product slots; block 0 offers every enabled product, and the defaults
    // enable the first ten.
    EXPECT_EQ(eligibleProducts(lib, 0), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(eligibleProducts(lib, 2).empty());  // no members yet

    // Group 2 has members 4, 7 and 12, all switched on.
    lib.products[11].productEnabled = 1;
    for (int number : {4, 7, 12}) {
        ASSERT_TRUE(toggleGroupMember(lib.products[number - 1], 2));
    }
    EXPECT_EQ(eligibleProducts(lib, 2), (std::vector<int>{3, 6, 11}));
    // Block 0 now offers eleven products, slot 11 included.
    EXPECT_EQ(eligibleProducts(lib, 0).size(), 11u);

    // The third item of lane 5 for group 2 stores 12 in byte 4 of block 2.
    EXPECT_EQ(storeLaneChoice(lib, 2, 4, 2), 12);
    EXPECT_EQ(lib.lanes.laneProduct[2][4], 12);
    // Item 1 of {3, 6, 11} is slot 6, stored as product number 7.
    EXPECT_EQ(storeLaneChoice(lib, 2, 5, 1), 7);
    EXPECT_EQ(lib.lanes.laneProduct[2][5], 7);
    // No such item: no product.
    EXPECT_EQ(storeLaneChoice(lib, 2, 6, 3), 0);
    // An item of -1, or one past the list, stores 0 and returns 0.
    EXPECT_EQ(storeLaneChoice(lib, 2, 7, -1), 0);
    EXPECT_EQ(lib.lanes.laneProduct[2][6], 0);
    // Outside the twelve lanes or the eight blocks nothing is written.
    const std::vector<std::uint8_t> before = bytesOf(menu);
    EXPECT_EQ(storeLaneChoice(lib, 2, 12, 0), 0);
    EXPECT_EQ(storeLaneChoice(lib, 8, 0, 0), 0);
    EXPECT_EQ(storeLaneChoice(lib, -1, 0, 0), 0);
    EXPECT_EQ(bytesOf(menu), before);

    // Product 7 switched off: the lists offer 4 and 12, the stored 7 stays
    // and shows no selection.
    lib.products[6].productEnabled = 0;
    EXPECT_EQ(eligibleProducts(lib, 2), (std::vector<int>{3, 11}));
    // Switching a product off leaves the lane bytes untouched.
    EXPECT_EQ(lib.lanes.laneProduct[2][5], 7);

    struct Case {
        int block;
        int number;
        int item;
    };
    // laneItemOf finds a stored number's position in eligibleProducts, and laneProductNumber
    // inverts it. In block 0 the list is slots 0-5, 7-9 and 11, so 12 is item 9. It returns -1 for
    // 0, 41, 255, a disabled or non-member product, and block 9.
    const Case cases[] = {
        {2, 4, 0}, {2, 12, 1}, {2, 7, -1},  // switched off
        {2, 1, -1},                         // enabled, not a member
        {2, 0, -1}, {2, 41, -1}, {2, 255, -1}, {0, 1, 0}, {0, 12, 9}, {0, 7, -1}, {0, 13, -1},
        {9, 1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(laneItemOf(lib, c.block, static_cast<std::uint8_t>(c.number)), c.item)
            << "block " << c.block << " number " << c.number;
        if (c.item >= 0) {
            EXPECT_EQ(laneProductNumber(lib, c.block, c.item), c.number);
        }
    }
}

// Only block 0's first kEditableLanes lanes are checked, and each must name an enabled product.
TEST(LaneRules, SavingNeedsTheTwelveAllRecipesLanes) {
    Menu menu = test::defaultMenu(0);
    ProductLibrary& lib = *menu.library;
    EXPECT_TRUE(allRecipesLanesFilled(lib));
    lib.lanes.laneProduct[0][12] = 0;  // carried lanes do not count
    lib.lanes.laneProduct[1][0] = 0;   // nor do the user groups'
    EXPECT_TRUE(allRecipesLanesFilled(lib));
    for (int lane = 0; lane < kEditableLanes; ++lane) {
        Menu copy = menu;
        copy.library->lanes.laneProduct[0][lane] = 0;
        EXPECT_FALSE(allRecipesLanesFilled(*copy.library)) << lane;
    }
    // A lane the lanes view shows without a selection is as empty as a 0:
    // a number naming no product, or a product switched off.
    lib.products[10].productEnabled = 0;
    lib.products[39].productEnabled = 1;
    for (const auto& [number, filled] : {std::pair{41, false}, {255, false}, {11, false}, {40, true}, {10, true}}) {
        Menu copy = menu;
        copy.library->lanes.laneProduct[0][5] = static_cast<std::uint8_t>(number);
        EXPECT_EQ(allRecipesLanesFilled(*copy.library), filled) << number;
    }
    // Switching off the product of a filled lane empties it.
    Menu copy = menu;
    // Product 1 sits in one of the default all-recipes lanes, so disabling it leaves that lane
    // unfilled.
    copy.library->products[0].productEnabled = 0;
    EXPECT_FALSE(allRecipesLanesFilled(*copy.library));
}
