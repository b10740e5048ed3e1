/*
 * Pins down the menu the program builds at start-up. The tests cover the configuration header, the
 * product names and cook settings, the cook steps, the group names, the image list and the lane
 * defaults. test::defaultMenu gives a loaded menu whose records are compared with fixed tables.
 * Several tests also call KorvoMenus_loadDefaultLibrary or loadDefaultLaneData directly, to see
 * what each writes and what it leaves alone.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "menu_fixture.h"
#include "model/korvo_menus.h"
#include "model/utility.h"

using namespace brisa;

namespace {

// Decodes one product's name in the given language from its UTF-8 field.
std::u16string name(const Product& p, Language l) {
    return Utility_convertUtf8ToUnicode(p.names[static_cast<int>(l)]);
}
// Decodes the name in one group slot for a language index.
std::u16string groupName(const ProductGroups_Tag& g, int language, int slot) {
    return Utility_convertUtf8ToUnicode(g.groupNames[language][slot]);
}

}  // namespace

TEST(DefaultMenu, ConfigurationHeaderAndLanes) {
    Menu menu = test::defaultMenu(0);
    const ProductLibrary& lib = *menu.library;
    EXPECT_EQ(lib.headerCrc, 0xFFFF);
    EXPECT_EQ(lib.config.crc, 0xFFFF);
    EXPECT_EQ(lib.config.imageCount, 40);
    const std::uint8_t reserved[] = {0x00, 0x0A, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09};
    EXPECT_EQ(std::memcmp(lib.config.configReserved, reserved, sizeof reserved), 0);
    EXPECT_EQ(lib.config.temperatureUnit, 1);

    // Fresh from the default library (without the lane defaults) every header
    // byte but the CRC and every lane byte is zero.
    KorvoMenus_loadDefaultLibrary(*menu.library, *menu.groups);
    // Bytes 0 and 1 are the header CRC, already checked as 0xFFFF; every later header byte must be
    // zero straight after loading.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&lib);
    for (int i = 2; i < kHeaderBytes; ++i) {
        ASSERT_EQ(bytes[i], 0) << i;
    }
    // The lane table is all zero too, because lane defaults are filled by a separate step.
    const auto* lanes = reinterpret_cast<const std::uint8_t*>(&lib.lanes);
    for (std::size_t i = 0; i < sizeof(LaneProducts); ++i) {
        ASSERT_EQ(lanes[i], 0) << i;
    }
}

TEST(DefaultMenu, ProductsAsBuiltIn) {
    const Menu menu = test::defaultMenu(0);
    const auto& products = menu.library->products;
    struct Row {
        const char16_t* english;
        const char16_t* spanish;
        const char16_t* french;
        std::uint16_t cookTime;
        std::uint8_t segmentEnabled;
        std::uint16_t alarmTime;
        std::uint8_t alarmName;
    };
    // The columns are English, Spanish, and the name all other languages share, which differs from
    // English only by the space in product 2's name.
    const Row rows[] = {
        {u"CHICKEN\n1-5 DROP", u"POLLO\n1-5 DROP", u"CHICKEN\n1-5 DROP", 720, 1, 360, 1},
        {u"CHICKEN\n6-10 DROP", u"POLLO\n6-10 DROP", u"CHICKEN\n6-10 DROP", 720, 1, 360, 1},
        {u"CHICKEN\n11-15DROP", u"POLLO\n11-15DROP", u"CHICKEN\n11-15 DROP", 720, 1, 360, 1},
        {u"STRIPS", u"FAJITAS", u"STRIPS", 180, 0, 60, 0},
        {u"PIES", u"PASTELES", u"PIES", 420, 0, 60, 0},
        {u"FRIES", u"PATATAS", u"FRIES", 180, 0, 30, 0},
        {u"2 BASKET\nFRIES", u"DOS\nPATATAS", u"2 BASKET\nFRIES", 190, 0, 30, 0},
        {u"POPCORN\nSHRIMP", u"PALOMITAS\nGAMBAS", u"POPCORN\nSHRIMP", 180, 0, 30, 0},
        {u"BLACKEN\nSTRIPS", u"BLACKEN\nFAJITAS", u"BLACKEN\nSTRIPS", 150, 0, 60, 0},
        {u"BUTTERFLY\nSHRMP", u"GAMBAS\nBF", u"BUTTERFLY\nSHRMP", 180, 0, 60, 0},
    };
    for (int i = 0; i < 10; ++i) {
        const Product& p = products[i];
        const Row& r = rows[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(name(p, Language::English), r.english);
        EXPECT_EQ(name(p, Language::Spanish), r.spanish);
        for (Language l : {Language::French, Language::FrenchCanadian, Language::Portuguese, Language::German,
                           Language::Swedish, Language::Russian, Language::Italian, Language::Katakana}) {
            EXPECT_EQ(name(p, l), r.french);
        }
        EXPECT_EQ(p.productEnabled, 1);
        EXPECT_EQ(p.cookTime, r.cookTime);
        EXPECT_EQ(p.cookTemp, 340);
        EXPECT_EQ(p.cookFlex, 0);
        EXPECT_EQ(p.segmentEnabled, r.segmentEnabled);
        EXPECT_EQ(p.shakes[0].time, r.alarmTime);
        EXPECT_EQ(p.shakes[0].alarmName, r.alarmName);
        EXPECT_EQ(p.shakes[0].mode, 0);
        EXPECT_EQ(p.shakes[0].tone, 1);
        EXPECT_EQ(p.shakes[1].time + p.shakes[2].time + p.shakes[1].tone + p.shakes[2].tone, 0);
    }
    // These checks hold for every product, switched on or not.
    for (int i = 0; i < kProductCount; ++i) {
        const Product& p = products[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(p.crc, 0xFFFF);
        EXPECT_EQ(p.productNumber, i);
        EXPECT_EQ(p.groupMask, 1);
        EXPECT_EQ(p.imageIndex, 0);
        EXPECT_EQ(p.ostraEnabled, 1);
        EXPECT_EQ(p.holdTime + p.instantOn + p.filterCount + p.afterCooking + p.basketOption, 0);
        for (const auto& field : p.names) {
            EXPECT_EQ(field[kProductNameBytes - 1], 0);
        }
        // Products from index 10 on are switched off, with no name and no cook time, but keep the
        // 340 temperature.
        if (i >= 10) {
            EXPECT_EQ(p.productEnabled, 0);
            EXPECT_EQ(name(p, Language::English), u"");
            EXPECT_EQ(p.cookTime, 0);
            EXPECT_EQ(p.cookTemp, 340);
        }
    }
    // The longest default name takes 18 bytes.
    EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(products[2].names[1])), 18U);
}

TEST(DefaultMenu, CookStepsAfterLoading) {
    const Menu menu = test::defaultMenu(0);
    const auto& products = menu.library->products;
    // Collects the time, temperature and flex of every step of product p, in step order.
    auto steps = [&](int p) {
        std::vector<std::array<int, 3>> out;
        for (const CookSegment& s : products[p].segments) {
            out.push_back({s.time, s.temp, s.flex});
        }
        return out;
    };
    using S = std::vector<std::array<int, 3>>;
    const std::array<int, 3> none{0, 0, 0};
    // Steps that a single-step product leaves unused hold 0, 353 and 7, unlike the all-zero steps
    // after a multi-step list.
    const std::array<int, 3> unused{0, 353, 7};
    EXPECT_EQ(steps(0), (S{{5, 340, 0}, {175, 320, 0}, {210, 325, 0}, {120, 330, 0}, {150, 335, 0}, {60, 340, 0},
                           none, none, none, none, none, none}));
    EXPECT_EQ(steps(1), (S{{120, 340, 0}, {240, 325, 0}, {120, 330, 0}, {150, 335, 0}, {90, 340, 0}, none, none, none,
                           none, none, none, none}));
    EXPECT_EQ(steps(2), (S{{270, 340, 0}, {210, 325, 0}, {90, 330, 0}, {90, 335, 0}, {60, 340, 0}, none, none, none,
                           none, none, none, none}));
    // The steps of products 0..2 add up to their 720 s cook time, as in product 0: 5 + 175 + 210 +
    // 120 + 150 + 60 = 720.
    for (int p = 0; p < 3; ++p) {
        int total = 0;
        for (const CookSegment& s : products[p].segments) total += s.time;
        EXPECT_EQ(total, 720) << p;
    }
    // Single-step products: step 1 mirrors the main values.
    for (int p = 3; p < 10; ++p) {
        const S s = steps(p);
        EXPECT_EQ(s[0], (std::array<int, 3>{products[p].cookTime, 340, 0})) << p;
        for (int k = 1; k < kSegmentCount; ++k) {
            EXPECT_EQ(s[static_cast<std::size_t>(k)], unused) << p << " step " << k;
        }
    }
    EXPECT_EQ(steps(3)[0], (std::array<int, 3>{180, 340, 0}));
    // Product 10 is off with cook time 0: step 1 still copies its main values, but its step 2 is
    // all zero rather than the unused pattern.
    EXPECT_EQ(steps(10)[0], (std::array<int, 3>{0, 340, 0}));
    EXPECT_EQ(steps(10)[1], none);
    // Product 13's flex of 9 is copied into step 1, while its last step keeps the unused pattern.
    EXPECT_EQ(products[13].cookFlex, 9);
    EXPECT_EQ(steps(13)[0], (std::array<int, 3>{0, 340, 9}));
    EXPECT_EQ(steps(13)[11], unused);
}

TEST(DefaultMenu, GroupsAndAllRecipesNames) {
    Menu menu = test::defaultMenu(0);
    ProductGroups_Tag& groups = *menu.groups;
    // Slots 1..3 hold BREAKFAST, LUNCH and CHANGEOVER in every language, and slot 0 stays empty
    // until it is named below.
    EXPECT_EQ(groups.groupCount, 3);
    for (int l = 0; l < kLanguageCount; ++l) {
        EXPECT_EQ(groupName(groups, l, 0), u"");
        EXPECT_EQ(groupName(groups, l, 1), u"BREAKFAST");
        EXPECT_EQ(groupName(groups, l, 2), u"LUNCH");
        EXPECT_EQ(groupName(groups, l, 3), u"CHANGEOVER");
        for (int s = 4; s < kGroupSlots; ++s) {
            EXPECT_EQ(groupName(groups, l, s), u"");
        }
    }
    for (std::uint8_t enabled : groups.groupEnabled) {
        EXPECT_EQ(enabled, 0);
    }

    // Fills slot 0 with each language's all-recipes name and leaves the other slots as they were.
    KorvoMenus_setAllRecipesName(groups);
    const char16_t* expected[] = {u"ALL RECIPE", u"TOUTE RECETTE", u"TOUTE RECETTE", u"TODAS LAS RECETAS",
                                  u"TODA RECEITAS", u"ALLE REZEP", u"VARJE RECEPT", u"ВСЕ РЕЦЕПТЫ",
                                  u"TUTTE LE RICETTE", u"すべてのレシピ"};
    for (int l = 0; l < kLanguageCount; ++l) {
        EXPECT_EQ(groupName(groups, l, 0), expected[l]) << l;
        EXPECT_EQ(groupName(groups, l, 1), u"BREAKFAST");
    }
    // Language 9's name is seven Katakana characters at three bytes each, so 21 bytes.
    EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(groups.groupNames[9][0])), 21U);
}

TEST(DefaultMenu, LoadingReplacesEverythingButTheGroupsCrcAndPad) {
    Menu menu = test::defaultMenu(0);
    ProductLibrary& lib = *menu.library;
    // Changes spread over products, configuration, lanes, the lane offset and groups give the
    // reload something to overwrite in each.
    lib.products[5].cookTime = 999;
    lib.products[20].productEnabled = 1;
    lib.config.temperatureUnit = 0;
    lib.lanes.laneProduct[3][20] = 7;
    lib.configOffset = 1234;
    menu.groups->groupCount = 7;
    menu.groups->groupEnabled[2] = 1;
    menu.groups->crc = 0x1234;
    menu.groups->groupsPad = 0x55;
    std::memset(menu.groups->groupNames[4][6], 'Q', kGroupNameBytes);

    Menu fresh = test::defaultMenu(0);
    KorvoMenus_loadDefaultLibrary(*fresh.library, *fresh.groups);
    // Loading over the edited menu must give the same records as loading over a fresh one.
    KorvoMenus_loadDefaultLibrary(lib, *menu.groups);
    EXPECT_EQ(menu.groups->crc, 0x1234);
    EXPECT_EQ(menu.groups->groupsPad, 0x55);
    // Copying the two kept fields across lets sameRecords compare everything else.
    menu.groups->crc = fresh.groups->crc;
    menu.groups->groupsPad = fresh.groups->groupsPad;
    // Every byte but the icon slots, which a start-up menu never writes (so
    // their memory holds whatever the allocator left there).
    EXPECT_TRUE(menu.sameRecords(fresh));
}

TEST(DefaultMenu, ImageListIsWhiteThenTheDefaults) {
    const Menu menu = test::defaultMenu(16);
    ASSERT_EQ(menu.images.count(), 17);
    const ProductImage white;
    for (int y = 0; y < kImageSide; ++y) {
        for (int x = 0; x < kImageSide; ++x) {
            // Image 0 is pure white with full alpha in every pixel.
            ASSERT_EQ(menu.images.at(0).pixel(x, y), (Rgba{255, 255, 255, 255}));
        }
    }
    // The images after the first are the numbered patterns, checked at both ends.
    EXPECT_EQ(menu.images.at(1), brisa::test::patternImage(1));
    EXPECT_EQ(menu.images.at(16), brisa::test::patternImage(16));
}

TEST(DefaultLanes, FirstThreeEnabledProductsFillTheAllRecipesLanes) {
    struct Case {
        const char* name;
        std::vector<int> enabled;  // product indexes switched on
        std::array<int, 12> lanes;
    };
    // Lanes 1..12 of block 0 take the first three enabled products as 1-based numbers, in the
    // pattern a a b b c c a a b b c c. With fewer than three, every lane takes the first enabled
    // one, and with none they are 0.
    const Case cases[] = {
        {"default menu", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 1, 2, 2, 3, 3, 1, 1, 2, 2, 3, 3}},
        {"three late ones", {5, 17, 39}, {6, 6, 18, 18, 40, 40, 6, 6, 18, 18, 40, 40}},
        {"two", {3, 9}, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}},
        {"one", {12}, {13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13}},
        {"none", {}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Menu menu = test::defaultMenu(0);
        ProductLibrary& lib = *menu.library;
        for (Product& p : lib.products) p.productEnabled = 0;
        for (int i : c.enabled) lib.products[i].productEnabled = 1;
        // Filling every lane with 0x77 lets the checks tell which lanes the call wrote.
        std::memset(lib.lanes.laneProduct, 0x77, sizeof lib.lanes.laneProduct);
        loadDefaultLaneData(lib);
        for (int lane = 0; lane < kEditableLanes; ++lane) {
            EXPECT_EQ(lib.lanes.laneProduct[0][lane], c.lanes[static_cast<std::size_t>(lane)]) << "lane " << lane + 1;
        }
        // Carried lanes of the all-recipes block and every user group block stay.
        for (int lane = kEditableLanes; lane < kLanesPerGroup; ++lane) {
            EXPECT_EQ(lib.lanes.laneProduct[0][lane], 0x77);
        }
        // Slots 1 onward must keep the 0x77 fill in every lane.
        for (int slot = 1; slot < kGroupSlots; ++slot) {
            for (int lane = 0; lane < kLanesPerGroup; ++lane) {
                ASSERT_EQ(lib.lanes.laneProduct[slot][lane], 0x77);
            }
        }
    }
}
