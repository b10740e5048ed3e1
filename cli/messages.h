// brisa-cbr's own texts, those the editor has no words for: what a command
// says about its arguments, its documents and its picture side. The editor's
// texts come from ui/messages.h and ui/refusal_texts.h, the reader's and the
// writer's from menufile/messages.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brisa::cli::messages {

// ------------------------------------------------------------ picture side
// After "COMMAND needs picture support: ".
inline constexpr const char* kNeedsPictures = " needs picture support: ";
// Lists the commands that still run without picture support, and under what condition build does.
inline constexpr const char* kNoPictureSide =
    "this build of brisa-cbr has none (it was built without Qt); new, check, dump, diff, lint, set and "
    "build of documents whose pictures are 70 x 70 PNG files with 8 bits per channel (as dump --images "
    "writes them) work without it";
// Ends with ": " so that the reason the load failed can follow it.
inline constexpr const char* kPicturesNotLoaded = "it could not be loaded: ";
// Starts with a blank, so it can follow a name directly.
inline constexpr const char* kPicturesOtherVersion = " belongs to another version of brisa-cbr";

// ---------------------------------------------------------------- documents
// After the document's name and ": ".
inline constexpr const char* kCannotBeRead = "cannot be read: ";
inline constexpr const char* kNotJson = "not valid JSON: ";
inline constexpr const char* kNotARegularFile = "not a regular file";
inline constexpr const char* kKeyGivenTwice = "key given twice";
inline constexpr const char* kDocumentPath = "(document)";
// tooDeep(5) gives "nested deeper than a menu document goes (5 levels)".
inline std::string tooDeep(int depth) {
    return "nested deeper than a menu document goes (" + std::to_string(depth) + " levels)";
}
// documentTooLarge(1000) ends with "(1000 bytes at most)".
inline std::string documentTooLarge(std::uintmax_t bound) {
    return "larger than a menu document may be (" + std::to_string(bound) + " bytes at most)";
}
// This text and kOutputIsMenu each complete a sentence whose subject is the output file's name.
inline constexpr const char* kOutputIsInput = "is the document itself; choose another output file";
inline constexpr const char* kOutputIsMenu = "is the menu file itself; choose another output file";

// ------------------------------------------------------------------ folders
inline constexpr const char* kEmptyFolderName = "the folder name is empty";
// "DIR holds 17.png, ...: ..."
inline constexpr const char* kStaleExport =
    " from another export, which this one would not replace; nothing written: empty the folder or choose another";

// --------------------------------------------------------------------- lint
inline constexpr const char* kNoLaneRecord =
    "the file has no lane record (earlier layout): the editor keeps the lanes it holds and saves those";
inline constexpr const char* kStep1Differs =
    "step 1 differs from the product's own value while multi set point is off (a change of that value in the editor sets step 1 to it)";
// groupCountInFile(9) gives "the file holds a group count of 9 (the user groups plus all recipes,
// at most 8): read as no user groups".
inline std::string groupCountInFile(int inFile) {
    return "the file holds a group count of " + std::to_string(inFile) +
           " (the user groups plus all recipes, at most 8): read as no user groups";
}
inline constexpr const char* kGroupStateNotOnOrOff = "neither 1 \"Group ON\" nor 0 \"Group OFF\"";
// secondGroupOn(2) gives "at most one group is ON, and group 2 is ON already".
inline std::string secondGroupOn(int firstOn) {
    return "at most one group is ON, and group " + std::to_string(firstOn) + " is ON already";
}
inline constexpr const char* kGroupOnWithoutGroup = "ON, but this slot holds no user group";
inline constexpr const char* kNotInAllRecipes = "bit 0 (all recipes) is not set: every product is in the all-recipes group";
// {2, 5} gives "2, 5", and an empty list gives an empty string.
inline std::string slotList(const std::vector<int>& groupSlots) {
    std::string text;
    for (std::size_t i = 0; i < groupSlots.size(); ++i) {
        text += (i == 0 ? "" : ", ") + std::to_string(groupSlots[i]);
    }
    return text;
}
// Uses slotList, so one slot reads "group 3" and two read "group 3, 6".
inline std::string switchedOffInGroups(const std::vector<int>& groupSlots) {
    return "switched off (\"Product Disabled\") but a member of group " + slotList(groupSlots) +
           ": switching a product off takes it out of every user group";
}
inline std::string inMissingGroups(const std::vector<int>& groupSlots) {
    return "bits set for group slot " + slotList(groupSlots) + ", which holds no user group";
}
// notInLaneGroup(12, 4) gives "product 12 is not a member of group 4: the lanes view shows this
// lane empty".
inline std::string notInLaneGroup(int product, int slot) {
    return "product " + std::to_string(product) + " is not a member of group " + std::to_string(slot) +
           ": the lanes view shows this lane empty";
}

// ---------------------------------------------------------------------- set
inline constexpr const char* kSetNoSuchField = "no such field (paths as diff prints them)";
// This text and the refusals below state why a PATH=VALUE change is not made.
inline constexpr const char* kSetValueAsDumped = "not a value as dump shows it (a number, or a name as a JSON string)";
inline constexpr const char* kSetNeedsWholeNumber = "a whole number is needed";
inline constexpr const char* kSetNeedsName = "a name is needed, as a JSON string";
inline constexpr const char* kNameHoldsZero = "a name cannot hold the character U+0000";
inline constexpr const char* kSetChoiceIs = "the choices are ";
inline constexpr const char* kSetNeedsMultiSetPoint =
    "multi set point is off for this product: set products[N].segmentEnabled=1 first";
inline constexpr const char* kSetImagesAdd = "the pictures change with brisa-cbr images add";
inline constexpr const char* kSetNeverChanged = "the editor never changes this field";
inline constexpr const char* kSetLayoutIsTheFiles = "the file is always saved in the current layout";
inline constexpr const char* kSetGroupsInEditor = "groups are added and deleted in the editor";
inline constexpr const char* kSetAllRecipesGroup = "the all-recipes group (slot 0) is not edited";
inline constexpr const char* kSetAllRecipesBit = "bit 0 (all recipes) is never cleared";
inline constexpr const char* kSetNoSuchGroupBit = "a bit for a slot that holds no user group";
inline constexpr const char* kSetSwitchedOffMember = "the product is switched off: its groups cannot change";
inline constexpr const char* kSetCarriedLane = "lanes 13..24 are carried unchanged";
inline constexpr const char* kNameBoxTooShort = "longer than the name box takes";
inline constexpr const char* kGroupNameBytesTooMany = "more than 27 bytes in UTF-8";
// Starts with "; " so that it can be appended to any refusal.
inline constexpr const char* kNothingChanged = "; nothing changed";
// The name boxes refuse these as they are typed, without a word.
inline constexpr const char* kNameTooManyLines = "a name has at most 2 lines";
inline std::string lineTooLong(int line, int limit) {
    return "line " + std::to_string(line) + " is longer than the " + std::to_string(limit) +
           " characters this language's names take";
}
// Formats a UTF-16 unit as U+ followed by four upper-case hex digits.
inline std::string codePoint(char16_t c) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text = "U+";
    // The shifts 12, 8, 4 and 0 take the four nibbles from high to low, so every value gets
    // exactly four digits: 0xE9 gives "U+00E9".
    for (int shift = 12; shift >= 0; shift -= 4) {
        text += kHex[(c >> shift) & 0xF];
    }
    return text;
}
inline std::string notInCharacterSet(char16_t c) {
    return "the character " + codePoint(c) + " is not in the character set";
}
inline std::string groupNameTooLong(int limit) {
    return "longer than the " + std::to_string(limit) + " characters the group name box takes in this language";
}
// The empty case returns before the list is used. For number 5 with {2, 7}, the result is "product
// 5 is not offered here; the lane offers 2, 7".
inline std::string notOfferedInLane(std::uint32_t number, const std::vector<int>& offered) {
    std::string text = "the lane offers ";
    if (offered.empty()) {
        return "the lane offers no product (no product of this group is switched on)";
    }
    for (std::size_t i = 0; i < offered.size(); ++i) {
        text += (i == 0 ? "" : ", ") + std::to_string(offered[i]);
    }
    return "product " + std::to_string(number) + " is not offered here; " + text;
}
// noSuchEntry("products", 4) gives "products has entries 0..3".
inline std::string noSuchEntry(const std::string& what, int count) {
    return what + " has entries 0.." + std::to_string(count - 1);
}
// noSuchGroup(5, 3) gives "group slot 5 holds no user group (groupSlots 1..3)".
inline std::string noSuchGroup(int slot, int groups) {
    return "group slot " + std::to_string(slot) + " holds no user group (groupSlots 1.." + std::to_string(groups) + ")";
}

}  // namespace brisa::cli::messages
