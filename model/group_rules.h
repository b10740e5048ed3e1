// What a menu group and a lane assignment may be, and how they change: the
// rules behind the groups view and the lanes view, on whole records so that
// the editor and the command-line tool decide alike. Nothing here shows
// anything; refusals come back as values.
//
// Slots: 0 is the all-recipes group, 1..userGroupCount() the user groups in
// display order (row r is slot r + 1). A lane block has the slot's number.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/records.h"

namespace brisa {

// ------------------------------------------------------------------ groups

// The user groups a record holds: groupCount, or 0 when it is 8 or more (a
// damaged or foreign file), so that no slot outside the record is reached.
int userGroupCount(const ProductGroups_Tag& groups);
// Sets a groupCount of 8 or more to 0, as the groups view does when it opens.
void normaliseGroupCount(ProductGroups_Tag& groups);

// Appends a user group with no name in any language, OFF. Returns its slot,
// or 0 when there are seven groups already (nothing changes then).
int addGroup(ProductGroups_Tag& groups);

// Deletes the user group in `slot` (1..userGroupCount()): the following
// groups move down one slot with their ON byte, their names in every language
// and their 24-byte lane block; the enabled products' groupMask bits above
// `slot` move down one bit (bit 0 and the bits below stay, the top bit
// becomes 0); the freed last slot ends up OFF, nameless and with a zero lane
// block. Returns false, changing nothing, for a slot that holds no user group.
bool deleteGroup(ProductLibrary& library, ProductGroups_Tag& groups, int slot);

// ON clears every ON byte, then sets the slot's; OFF clears the slot's only.
void setGroupOnOff(ProductGroups_Tag& groups, int slot, bool on);

// Membership of a product in the group of `slot` (1..7). Products switched
// off cannot change: toggling one returns false and changes nothing.
bool isGroupMember(const Product& product, int slot);
bool toggleGroupMember(Product& product, int slot);

// --------------------------------------------------------------- group names

// The name box takes at most 9 characters for Spanish, otherwise 10.
int groupNameMaxChars(int language);
// The bytes of text a 28-byte name field holds besides its terminating zero.
inline constexpr int kGroupNameTextBytes = kGroupNameBytes - 1;
// True when the UTF-8 form of `text` fits a group name field (at most 27
// bytes). Ten kana or CJK characters take 30 and do not.
bool groupNameFits(std::u16string_view text);

// The name the all-recipes group carries in `language`.
std::u16string_view reservedGroupName(int language);
// True when `text`, upper-cased, is the all-recipes name of any language. No
// user group may take one in any language: the lanes view lists the
// all-recipes entry under its English name beside the groups' names of every
// language, and a name committed in one language is copied into the others.
bool isReservedGroupName(std::u16string_view text);
// Upper case as far as names can have it: ASCII and Cyrillic letters; every
// other character (digits, punctuation, kana, CJK) stays as it is.
std::u16string upperCaseName(std::u16string_view text);

enum class GroupNameCheck {
    Accepted,
    Empty,       // "Group name could not be empty!"
    Reserved,    // upper-cased, it is an all-recipes name (of any language)
    Duplicated,  // another user group has exactly this name in the language
    TooLong,     // its UTF-8 form passes 27 bytes; a name is never cut
    NoGroup,     // the slot holds no user group, or the language is unknown
};

// Whether `text` may become the name of the group in `slot` in `language`.
// The checks run in this order: empty, too long, reserved, duplicated.
GroupNameCheck checkGroupName(const ProductGroups_Tag& groups, int slot, int language, std::u16string_view text);
// Checks `text` and, when accepted, stores it as the slot's name in
// `language` and copies it into every other language in which the slot has
// no name. A refused name leaves the record as it was.
GroupNameCheck commitGroupName(ProductGroups_Tag& groups, int slot, int language, std::u16string_view text);

// Row number (1-based) of the first user group without a name in
// `language`, or 0 when all of them have one. A saved menu needs 0.
int firstGroupWithoutName(const ProductGroups_Tag& groups, int language);

// -------------------------------------------------------------------- lanes

// The lanes view's group entries are the user groups, then "ALL RECIPE" at
// position userGroupCount(). Entry r of a user group uses block r + 1, the
// all-recipes entry block 0; there is no block (-1) for any other position.
int laneBlockOfEntry(const ProductGroups_Tag& groups, int entry);

// Products a lane of `block` may offer, as product indexes in slot order:
// the enabled ones, and for a user group's block only its members.
std::vector<int> eligibleProducts(const ProductLibrary& library, int block);

// The product number (index + 1) of the `item`-th eligible product of
// `block`, or 0 when there is no such item.
std::uint8_t laneProductNumber(const ProductLibrary& library, int block, int item);
// The item that shows `productNumber` in a lane list of `block`, or -1 when
// it is 0, names no product slot, or names a product that is not eligible.
int laneItemOf(const ProductLibrary& library, int block, std::uint8_t productNumber);
// Stores the `item`-th eligible product (0 when there is none) into lane
// `lane` (0..11) of `block`. Returns the number stored.
std::uint8_t storeLaneChoice(ProductLibrary& library, int block, int lane, int item);

// The controller needs a product in each of the twelve all-recipes lanes
// (lanes 1..12 of block 0); a menu is saved only then. A lane counts as
// filled when the lanes view shows a product in it (laneItemOf): a byte of
// 0, above 40, or naming a product switched off leaves it empty.
bool allRecipesLanesFilled(const ProductLibrary& library);

}  // namespace brisa
