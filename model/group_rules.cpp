/*
 * Edits the group table and lane choices of a product library. Slot 0 is the all-recipes group,
 * and user groups sit in slots 1..count. Every function reads the count through userGroupCount,
 * which treats a stored count above kMaxUserGroups as zero. Deleting a group shifts names, enabled
 * flags, lane rows and product mask bits down together, so slot numbers stay aligned across all
 * four. Lane items are positions among the eligible products of a block, while stored lanes hold
 * 1-based product numbers with 0 for empty.
 */
#include "model/group_rules.h"

#include <algorithm>
#include <cstring>

#include "model/korvo_menus.h"
#include "model/utility.h"

namespace brisa {

namespace {

bool isUserSlot(const ProductGroups_Tag& groups, int slot) {
    return slot >= 1 && slot <= userGroupCount(groups);
}

// Zeroes the enabled flag and this slot's name field in every language.
void clearSlot(ProductGroups_Tag& groups, int slot) {
    groups.groupEnabled[slot] = 0;
    for (auto& language : groups.groupNames) {
        std::memset(language[slot], 0, kGroupNameBytes);
    }
}

// A field's text ends at its first zero byte; whatever a file left behind it
// is no part of the name.
std::string_view fieldText(const std::uint8_t (&field)[kGroupNameBytes]) {
    const auto* chars = reinterpret_cast<const char*>(field);
    // strnlen stops at kGroupNameBytes, so a field without a zero byte reads as its full width.
    return std::string_view(chars, strnlen(chars, kGroupNameBytes));
}

// Upper-cases ASCII and Cyrillic only. For example, 0x0430 becomes 0x0410 (minus 0x20), and 0x0451
// becomes 0x0401 (minus 0x50).
char16_t upperCaseChar(char16_t c) {
    if (c >= u'a' && c <= u'z') {
        return static_cast<char16_t>(c - 0x20);
    }
    if (c >= 0x0430 && c <= 0x044F) {  // а..я
        return static_cast<char16_t>(c - 0x20);
    }
    if (c >= 0x0450 && c <= 0x045F) {  // ѐ..џ
        return static_cast<char16_t>(c - 0x50);
    }
    // The extended Cyrillic letters come in capital/small pairs.
    if ((c >= 0x0460 && c <= 0x0481) || (c >= 0x048A && c <= 0x04BF) || (c >= 0x04D0 && c <= 0x04FF)) {
        // Capitals sit at even codes in these ranges, so clearing bit 0 maps 0x0461 to 0x0460.
        return static_cast<char16_t>(c & ~1u);
    }
    if (c >= 0x04C1 && c <= 0x04CE) {
        // Here capitals are odd and small letters even: 0x04C2 becomes 0x04C1.
        return (c & 1u) == 0 ? static_cast<char16_t>(c - 1) : c;
    }
    if (c == 0x04CF) {  // small palochka
        return 0x04C0;
    }
    return c;
}

}  // namespace

// ------------------------------------------------------------------ groups

int userGroupCount(const ProductGroups_Tag& groups) {
    // An out-of-range count from a file means no user groups at all; it is not clamped to the
    // maximum.
    return groups.groupCount <= kMaxUserGroups ? groups.groupCount : 0;
}

void normaliseGroupCount(ProductGroups_Tag& groups) {
    groups.groupCount = static_cast<std::uint8_t>(userGroupCount(groups));
}

// Returns 0 when the table is full, since 0 is never a user slot. The new slot is cleared so it
// starts with no names and switched off.
int addGroup(ProductGroups_Tag& groups) {
    const int count = userGroupCount(groups);
    if (count >= kMaxUserGroups) {
        return 0;
    }
    const int slot = count + 1;
    groups.groupCount = static_cast<std::uint8_t>(slot);
    clearSlot(groups, slot);
    return slot;
}

bool deleteGroup(ProductLibrary& library, ProductGroups_Tag& groups, int slot) {
    if (!isUserSlot(groups, slot)) {
        return false;
    }
    const int oldLast = userGroupCount(groups);
    groups.groupCount = static_cast<std::uint8_t>(oldLast - 1);
    // Each slot from the deleted one up to oldLast - 1 takes the contents of the slot above it;
    // the freed last slot is then cleared.
    for (int s = slot; s < oldLast; ++s) {
        groups.groupEnabled[s] = groups.groupEnabled[s + 1];
        for (auto& language : groups.groupNames) {
            std::memcpy(language[s], language[s + 1], kGroupNameBytes);
        }
        std::memcpy(library.lanes.laneProduct[s], library.lanes.laneProduct[s + 1], kLanesPerGroup);
    }
    clearSlot(groups, oldLast);
    std::memset(library.lanes.laneProduct[oldLast], 0, kLanesPerGroup);

    // For example, deleting slot 2 from mask 0b1101 gives below = 0b11: 0b01 | ((0b1101 >> 3) <<
    // 2) = 0b101. Bit 2 is dropped and bit 3 moves to bit 2. Disabled products keep their masks
    // unchanged.
    const unsigned below = (1u << slot) - 1u;
    for (Product& product : library.products) {
        if (product.productEnabled == 0) {
            continue;
        }
        const unsigned mask = product.groupMask;
        product.groupMask = static_cast<std::uint8_t>((mask & below) | ((mask >> (slot + 1)) << slot));
    }
    return true;
}

void setGroupOnOff(ProductGroups_Tag& groups, int slot, bool on) {
    if (slot < 0 || slot >= kGroupSlots) {
        return;
    }
    // Switching a slot on switches every other slot off, so at most one slot is on after this
    // call. Switching off touches only that slot. Slot 0 is accepted too.
    if (on) {
        std::fill(std::begin(groups.groupEnabled), std::end(groups.groupEnabled), std::uint8_t{0});
        groups.groupEnabled[slot] = 1;
    } else {
        groups.groupEnabled[slot] = 0;
    }
}

bool isGroupMember(const Product& product, int slot) {
    return slot >= 0 && slot < kGroupSlots && (product.groupMask & (1u << slot)) != 0;
}

bool toggleGroupMember(Product& product, int slot) {
    // Bit 0, the all-recipes group, is never the editor's to clear.
    if (product.productEnabled == 0 || slot < 1 || slot >= kGroupSlots) {
        // A disabled product, slot 0 or an out-of-range slot leaves the mask untouched and reports
        // false.
        return false;
    }
    product.groupMask = static_cast<std::uint8_t>(product.groupMask ^ (1u << slot));
    return true;
}

// --------------------------------------------------------------- group names

int groupNameMaxChars(int language) {
    // Spanish allows 9 characters; every other language allows 10.
    return language == static_cast<int>(Language::Spanish) ? 9 : 10;
}

bool groupNameFits(std::u16string_view text) {
    return Utility_convertUnicodeToUtf8(text).size() <= static_cast<std::size_t>(kGroupNameTextBytes);
}

std::u16string_view reservedGroupName(int language) {
    if (language < 0 || language >= kLanguageCount) {
        return {};
    }
    return allRecipesNames[language];
}

bool isReservedGroupName(std::u16string_view text) {
    // Compares the upper-cased text with every language's entry, so a reserved name in any
    // language is refused in all of them.
    const std::u16string upper = upperCaseName(text);
    return std::any_of(std::begin(allRecipesNames), std::end(allRecipesNames),
                       [&upper](const char16_t* name) { return upper == name; });
}

std::u16string upperCaseName(std::u16string_view text) {
    std::u16string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), upperCaseChar);
    return upper;
}

GroupNameCheck checkGroupName(const ProductGroups_Tag& groups, int slot, int language, std::u16string_view text) {
    // Checks run in this order: NoGroup, Empty, TooLong, Reserved, Duplicated. Only the first
    // failing check is reported.
    if (!isUserSlot(groups, slot) || language < 0 || language >= kLanguageCount) {
        return GroupNameCheck::NoGroup;
    }
    if (text.empty()) {
        return GroupNameCheck::Empty;
    }
    const std::string utf8 = Utility_convertUnicodeToUtf8(text);
    if (utf8.size() > static_cast<std::size_t>(kGroupNameTextBytes)) {
        return GroupNameCheck::TooLong;
    }
    if (isReservedGroupName(text)) {
        return GroupNameCheck::Reserved;
    }
    const int count = userGroupCount(groups);
    for (int other = 1; other <= count; ++other) {
        // Duplicates are sought only within the same language, as exact UTF-8 bytes, so names
        // differing in case are both accepted.
        if (other != slot && fieldText(groups.groupNames[language][other]) == utf8) {
            return GroupNameCheck::Duplicated;
        }
    }
    return GroupNameCheck::Accepted;
}

GroupNameCheck commitGroupName(ProductGroups_Tag& groups, int slot, int language, std::u16string_view text) {
    const GroupNameCheck check = checkGroupName(groups, slot, language, text);
    if (check != GroupNameCheck::Accepted) {
        return check;
    }
    std::uint8_t buffer[kGroupNameBytes];
    Utility_storeTextField(buffer, text);
    std::memcpy(groups.groupNames[language][slot], buffer, kGroupNameBytes);
    // Also copies the name into every language whose field for this slot is empty, so a new group
    // gets a name everywhere. Languages that already have a name keep it.
    for (auto& names : groups.groupNames) {
        if (names[slot][0] == 0) {
            std::memcpy(names[slot], buffer, kGroupNameBytes);
        }
    }
    return GroupNameCheck::Accepted;
}

int firstGroupWithoutName(const ProductGroups_Tag& groups, int language) {
    if (language < 0 || language >= kLanguageCount) {
        return 0;
    }
    const int count = userGroupCount(groups);
    for (int slot = 1; slot <= count; ++slot) {
        if (groups.groupNames[language][slot][0] == 0) {
            return slot;
        }
    }
    // A result of 0 means every group is named, or the language was out of range.
    return 0;
}

// -------------------------------------------------------------------- lanes

int laneBlockOfEntry(const ProductGroups_Tag& groups, int entry) {
    const int count = userGroupCount(groups);
    if (entry < 0 || entry > count) {
        return -1;
    }
    // The lanes view lists the user groups first and all recipes last. With count 3, entries 0..2
    // map to blocks 1..3 and entry 3 maps to block 0.
    return entry == count ? 0 : entry + 1;
}

std::vector<int> eligibleProducts(const ProductLibrary& library, int block) {
    std::vector<int> eligible;
    if (block < 0 || block >= kGroupSlots) {
        return eligible;
    }
    for (int index = 0; index < kProductCount; ++index) {
        const Product& product = library.products[index];
        // Block 0 takes every enabled product. Other blocks also need the product's bit for that
        // slot. Indexes stay in library order.
        if (product.productEnabled != 0 && (block == 0 || isGroupMember(product, block))) {
            eligible.push_back(index);
        }
    }
    return eligible;
}

std::uint8_t laneProductNumber(const ProductLibrary& library, int block, int item) {
    const std::vector<int> eligible = eligibleProducts(library, block);
    if (item < 0 || item >= static_cast<int>(eligible.size())) {
        return 0;
    }
    // Product numbers are index + 1 so that 0 can mean an empty lane. An item outside the list
    // also yields 0.
    return static_cast<std::uint8_t>(eligible[item] + 1);
}

int laneItemOf(const ProductLibrary& library, int block, std::uint8_t productNumber) {
    if (productNumber == 0 || productNumber > kProductCount) {
        return -1;
    }
    const std::vector<int> eligible = eligibleProducts(library, block);
    const auto found = std::find(eligible.begin(), eligible.end(), productNumber - 1);
    return found == eligible.end() ? -1 : static_cast<int>(found - eligible.begin());
}

std::uint8_t storeLaneChoice(ProductLibrary& library, int block, int lane, int item) {
    if (block < 0 || block >= kGroupSlots || lane < 0 || lane >= kEditableLanes) {
        return 0;
    }
    // An invalid item stores 0 and clears the lane rather than keeping its old product.
    const std::uint8_t number = laneProductNumber(library, block, item);
    library.lanes.laneProduct[block][lane] = number;
    return number;
}

bool allRecipesLanesFilled(const ProductLibrary& library) {
    // A lane whose byte names no product slot, or a product switched off,
    // shows no selection in the lanes view: it is as empty as a 0.
    const auto& lanes = library.lanes.laneProduct[0];
    // Each lane rebuilds the eligible list through laneItemOf, one full pass over the products per
    // lane.
    return std::all_of(lanes, lanes + kEditableLanes,
                       [&library](std::uint8_t lane) { return laneItemOf(library, 0, lane) >= 0; });
}

}  // namespace brisa
