/*
 * Builds the built-in default menu and loads it into a caller's records. Default product and group
 * names are laid out at compile time in zero-filled UTF-16 tables. The default library record is
 * filled once, during static initialisation, into a zero-filled static object that
 * defaultLibrary_l refers to. KorvoMenus_loadDefaultLibrary copies that record into the caller's
 * library, mirrors the main cook values into step 1, and stores the names into both records;
 * KorvoMenus_loadDefaultMenu rebuilds the image list before it. loadDefaultLaneData decides by
 * productEnabled, so it picks the default products only when called after the library is loaded.
 */
#include "model/korvo_menus.h"

#include <cstring>
#include <string_view>

#include "model/menu.h"
#include "model/utility.h"

namespace brisa {

namespace {

// ---- default names ------------------------------------------------------

template <std::size_t W>
constexpr void putName(char16_t (&field)[W], std::u16string_view text) {
    // Copies at most W - 1 units, so the last unit keeps the zero the table was initialised with;
    // a longer text is cut rather than left unterminated.
    for (std::size_t i = 0; i < text.size() && i + 1 < W; ++i) {
        field[i] = text[i];
    }
}

// One row per default product: an English name, a Spanish name, and one text shared by every other
// language.
struct ProductNameRow {
    std::u16string_view english;
    std::u16string_view spanish;
    std::u16string_view others;  // French, FrenchCanadian, Portuguese, German, Swedish, Russian, Italian, Katakana
};

// Row p holds the names of product index p; products past the last row get no name.
constexpr ProductNameRow kDefaultProductNames[] = {
    {u"CHICKEN\n1-5 DROP", u"POLLO\n1-5 DROP", u"CHICKEN\n1-5 DROP"},
    {u"CHICKEN\n6-10 DROP", u"POLLO\n6-10 DROP", u"CHICKEN\n6-10 DROP"},
    {u"CHICKEN\n11-15DROP", u"POLLO\n11-15DROP", u"CHICKEN\n11-15 DROP"},
    {u"STRIPS", u"FAJITAS", u"STRIPS"},
    {u"PIES", u"PASTELES", u"PIES"},
    {u"FRIES", u"PATATAS", u"FRIES"},
    {u"2 BASKET\nFRIES", u"DOS\nPATATAS", u"2 BASKET\nFRIES"},
    {u"POPCORN\nSHRIMP", u"PALOMITAS\nGAMBAS", u"POPCORN\nSHRIMP"},
    {u"BLACKEN\nSTRIPS", u"BLACKEN\nFAJITAS", u"BLACKEN\nSTRIPS"},
    {u"BUTTERFLY\nSHRMP", u"GAMBAS\nBF", u"BUTTERFLY\nSHRMP"},
};
constexpr int kDefaultProducts = static_cast<int>(std::size(kDefaultProductNames));

struct ProductNameTable {
    char16_t names[kProductCount][kLanguageCount][kProductNameBytes]{};
};

// Fills names[p][l] only for the default products, so every later product keeps all-zero names in
// every language. English and Spanish take their own column, and every other language takes the
// shared one.
constexpr ProductNameTable makeProductNames() {
    ProductNameTable table;
    for (int p = 0; p < kDefaultProducts; ++p) {
        for (int l = 0; l < kLanguageCount; ++l) {
            const ProductNameRow& row = kDefaultProductNames[p];
            const std::u16string_view name = l == static_cast<int>(Language::English)   ? row.english
                                             : l == static_cast<int>(Language::Spanish) ? row.spanish
                                                                                        : row.others;
            putName(table.names[p][l], name);
        }
    }
    return table;
}

struct GroupNameTable {
    char16_t names[kGroupSlots][kLanguageCount][kGroupNameBytes]{};
};

// Slot 0, the all-recipes group, gets an empty name here. Slots 1..3 get the same text in every
// language, and slots from 4 on stay zero. The all-recipes name is written by
// KorvoMenus_setAllRecipesName instead.
constexpr GroupNameTable makeGroupNames() {
    GroupNameTable table;
    constexpr std::u16string_view slots[] = {u"", u"BREAKFAST", u"LUNCH", u"CHANGEOVER"};
    for (std::size_t s = 0; s < std::size(slots); ++s) {
        for (int l = 0; l < kLanguageCount; ++l) {
            putName(table.names[s][l], slots[s]);
        }
    }
    return table;
}

constexpr ProductNameTable kProductNameTable = makeProductNames();
constexpr GroupNameTable kGroupNameTable = makeGroupNames();

// ---- default library ----------------------------------------------------

struct DefaultProductValues {
    std::uint16_t cookTime;
    std::uint8_t segmentEnabled;
    std::uint16_t alarmTime;
    std::uint8_t alarmName;
};

// Indexed like kDefaultProductNames. The three rows with segmentEnabled 1 are the chicken
// products, whose cookTime of 720 equals their step profile's total.
constexpr DefaultProductValues kDefaultProductValues[kDefaultProducts] = {
    {720, 1, 360, 1}, {720, 1, 360, 1}, {720, 1, 360, 1}, {180, 0, 60, 0}, {420, 0, 60, 0},
    {180, 0, 30, 0},  {190, 0, 30, 0},  {180, 0, 30, 0},  {150, 0, 60, 0}, {180, 0, 60, 0},
};

// Multi set point profiles of the three chicken products; each adds up to 720 s.
constexpr CookSegment kChickenSteps[3][6] = {
    {{5, 340, 0, 0}, {175, 320, 0, 0}, {210, 325, 0, 0}, {120, 330, 0, 0}, {150, 335, 0, 0}, {60, 340, 0, 0}},
    {{120, 340, 0, 0}, {240, 325, 0, 0}, {120, 330, 0, 0}, {150, 335, 0, 0}, {90, 340, 0, 0}, {}},
    {{270, 340, 0, 0}, {210, 325, 0, 0}, {90, 330, 0, 0}, {90, 335, 0, 0}, {60, 340, 0, 0}, {}},
};

constexpr std::uint16_t kDefaultCookTemp = 340;
// Fills every step of a default product that has no step profile. KorvoMenus_loadDefaultLibrary
// later replaces step 1's time, temp and flex for every product whose segmentEnabled is 0.
constexpr CookSegment kUnusedStep{0, 353, 7, 0};
constexpr std::uint8_t kDefaultConfigReserved[kConfigReservedBytes] = {0x00, 0x0A, 0x00, 0x01, 0x02, 0x03,
                                                                        0x04, 0x05, 0x06, 0x07, 0x08, 0x09};

// In static storage, all zero before the program runs: the icon slots, nine
// tenths of the record, are never written, so their memory is never touched.
ProductLibrary g_defaultLibrary;

// Writes only the fields that differ from zero into the static record and returns it. It runs
// once, when defaultLibrary_l is initialised.
const ProductLibrary& makeDefaultLibrary() {
    ProductLibrary& lib = g_defaultLibrary;
    lib.headerCrc = 0xFFFF;
    lib.config.crc = 0xFFFF;
    lib.config.imageCount = kMaxImages;
    std::memcpy(lib.config.configReserved, kDefaultConfigReserved, sizeof kDefaultConfigReserved);
    lib.config.temperatureUnit = 1;

    for (int i = 0; i < kProductCount; ++i) {
        Product& p = lib.products[i];
        p.crc = 0xFFFF;
        p.productNumber = static_cast<std::uint8_t>(i);
        // Only bit 0 is set, so every product is in the all-recipes group and in no user group.
        p.groupMask = 1;
        p.imageIndex = 0;
        p.ostraEnabled = 1;
        p.cookTemp = kDefaultCookTemp;
        // Only the first ten products are enabled. The rest stay switched off with zero times and
        // zero segments, product 13 aside.
        if (i < kDefaultProducts) {
            const DefaultProductValues& v = kDefaultProductValues[i];
            p.productEnabled = 1;
            p.cookTime = v.cookTime;
            p.segmentEnabled = v.segmentEnabled;
            p.shakes[0] = ShakeAlarm{v.alarmTime, 0, v.alarmName, 1, 0};
            // Indexes 0..2 are the chicken rows, the only ones with a step profile.
            if (i < 3) {
                std::memcpy(p.segments, kChickenSteps[i], sizeof kChickenSteps[i]);
            } else {
                for (CookSegment& s : p.segments) {
                    s = kUnusedStep;
                }
            }
        }
    }
    // This is set after the loop on a product beyond the defaults, so nothing above overwrites it.
    // KorvoMenus_loadDefaultLibrary later copies this flex into the product's step 1.
    Product& thirteen = lib.products[13];
    thirteen.cookFlex = 9;
    for (CookSegment& s : thirteen.segments) {
        s = kUnusedStep;
    }
    return lib;
}

}  // namespace

// Initialised by filling g_defaultLibrary, and refers to that object rather than holding a copy.
const ProductLibrary& defaultLibrary_l = makeDefaultLibrary();

const char16_t (&defaultProductNames)[kProductCount][kLanguageCount][kProductNameBytes] = kProductNameTable.names;
const char16_t (&defaultMenuNames)[kGroupSlots][kLanguageCount][kGroupNameBytes] = kGroupNameTable.names;

// Indexed by language like the other per-language arrays here. Only KorvoMenus_setAllRecipesName
// writes these, into slot 0.
const char16_t* const allRecipesNames[kLanguageCount] = {
    u"ALL RECIPE",   u"TOUTE RECETTE", u"TOUTE RECETTE", u"TODAS LAS RECETAS", u"TODA RECEITAS",
    u"ALLE REZEP",   u"VARJE RECEPT",  u"ВСЕ РЕЦЕПТЫ",   u"TUTTE LE RICETTE",  u"すべてのレシピ",
};

void KorvoMenus_loadDefaultLibrary(ProductLibrary& library, ProductGroups_Tag& groups) {
    // Copies every byte of the default record except the icon slots, so the caller's icon slots
    // keep whatever they held.
    copyLibraryRecords(library, defaultLibrary_l);
    // Keeps the step-1 rule that step1Differences checks: without multi set point, step 1 holds
    // the main cook values. For STRIPS (index 3), step 1 becomes 180 s at 340 with flex 0.
    // Products past the defaults get time 0 at 340, and product 13 gets flex 9. Only time, temp
    // and flex change.
    for (Product& p : library.products) {
        if (p.segmentEnabled == 0) {
            p.segments[0].time = p.cookTime;
            p.segments[0].temp = p.cookTemp;
            p.segments[0].flex = p.cookFlex;
        }
    }
    for (int p = 0; p < kProductCount; ++p) {
        for (int l = 0; l < kLanguageCount; ++l) {
            Utility_storeTextField(library.products[p].names[l], defaultProductNames[p][l]);
        }
    }
    // Three user groups, all OFF. The loop covers every slot, so slots past 3 get the table's
    // empty names. The record is indexed [language][slot] while the table is indexed
    // [slot][language].
    groups.groupCount = 3;
    for (int s = 0; s < kGroupSlots; ++s) {
        groups.groupEnabled[s] = 0;
        for (int l = 0; l < kLanguageCount; ++l) {
            Utility_storeTextField(groups.groupNames[l][s], defaultMenuNames[s][l]);
        }
    }
}

void KorvoMenus_setAllRecipesName(ProductGroups_Tag& groups) {
    for (int l = 0; l < kLanguageCount; ++l) {
        Utility_storeTextField(groups.groupNames[l][0], allRecipesNames[l]);
    }
}

void KorvoMenus_loadDefaultMenu(ImageList& images, std::span<const ProductImage> defaultImages,
                                ProductLibrary& library, ProductGroups_Tag& groups) {
    images.clear();
    images.reserve(1 + static_cast<int>(defaultImages.size()));
    // The white image goes first, at index 0, which is the imageIndex every default product
    // carries.
    images.append(ProductImage{});
    for (const ProductImage& image : defaultImages) {
        images.append(image);
    }
    KorvoMenus_loadDefaultLibrary(library, groups);
}

void loadDefaultLaneData(ProductLibrary& library) {
    // Holds product numbers (index + 1); entries that find no enabled product stay 0.
    std::uint8_t found[3] = {};
    int count = 0;
    for (int i = 0; i < kProductCount && count < 3; ++i) {
        if (library.products[i].productEnabled != 0) {
            found[count++] = static_cast<std::uint8_t>(i + 1);
        }
    }
    std::uint8_t* lanes = library.lanes.laneProduct[0];
    // Lanes 1..12 are bytes 0..11; each product takes two neighbouring lanes
    // in each half.
    for (int k = 0; k < 3; ++k) {
        // Example: enabled products at indexes 0, 1 and 2 give numbers 1, 2 and 3. Bytes 0, 1, 6
        // and 7 get 1; bytes 2, 3, 8 and 9 get 2; bytes 4, 5, 10 and 11 get 3.
        lanes[2 * k] = lanes[2 * k + 1] = lanes[6 + 2 * k] = lanes[7 + 2 * k] = found[k];
    }
    // Whenever fewer than three products are enabled, all twelve lanes end up with the first one's
    // number. For example, with only index 4 enabled, found is {5, 0, 0} and every lane gets 5.
    // With none enabled, every lane gets 0.
    if (count < 3) {
        for (int lane : {2, 3, 4, 5, 8, 9, 10, 11}) {
            lanes[lane] = lanes[0];
        }
    }
}

}  // namespace brisa
