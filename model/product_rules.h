// What a product slot may become apart from its numbers and names: deleting
// it, the direct choices of the product views (switches and lists) with what
// each takes along, the picture it shows, and an entered value committed
// with its mirrors. Plain functions on the records, so the editor and the
// command-line tool change products alike; nothing here shows anything.
#pragma once

#include <cstdint>
#include <vector>

#include "model/records.h"
#include "model/value_rules.h"

namespace brisa {

// ---------------------------------------------------------------- deleting

// A deleted product's temperatures, written whatever the temperature unit.
inline constexpr std::uint16_t kDeletedTemperature = 32;

// Empties a product slot in place: no names, switched off (product, Ostra,
// multi set point), every time and count 0, temperatures 32, alarms cleared,
// the white image, and only the all-recipes bit of groupMask. instantOn,
// crc, productNumber and the padding bytes stay: the controller keys on
// productNumber, and the pads are never the editor's to write.
void resetProduct(Product& product);

// Every lane of every group block, the carried positions 13..24 included,
// that offers `productNumber` (index + 1) offers nothing afterwards.
void clearProductFromLanes(LaneProducts& lanes, int productNumber);

// Deletes product `index` (0..39): resets it and clears it from every lane.
// The other products keep their slots, names, pictures, groups and lanes.
void deleteProduct(ProductLibrary& library, int index);

// ---------------------------------------------------------- direct choices

// The settings the product views choose with a radio pair or a list, stored
// without any range check.
enum class ProductChoice : std::uint8_t {
    ProductEnabled,  // 1 "Product Enabled", 0 "Product Disabled"
    OstraEnabled,    // 1 "Ostra Enabled", 0 "Ostra Disabled"
    SegmentEnabled,  // multi set point: 1 on, 0 off
    BasketOption,    // "NONE", "OPTION", "FULL"
    AfterCooking,    // "Set Point", "Energy Save"
    AlarmName,       // shakes[index]: "SHAKE", "STIR"
    AlarmMode,       // shakes[index]: "Auto", "Manual"
    AlarmTone,       // shakes[index]: "None", "Short", "Medium", "Long", "Double"
};

struct ChoiceTarget {
    ProductChoice choice = ProductChoice::ProductEnabled;
    int index = 0;  // the alarm (0..2) for the alarm choices; 0 for the others
    friend bool operator==(const ChoiceTarget&, const ChoiceTarget&) = default;
};

// How many values a choice offers: 2 for the switches (0 off, 1 on), the
// entries of its list for the others. A stored value from a file may lie
// beyond them.
int choiceCount(ProductChoice choice);

// The stored value of the choice; a switch reads as 1 for any non-zero byte.
int storedChoice(const Product& product, ChoiceTarget target);

// Stores `value` (0 .. choiceCount - 1; a switch takes 0 or 1). Switching a
// product off also takes it out of every user group (groupMask = 1);
// switching it on again restores no membership. Returns false, changing
// nothing, for a value beyond the choice.
bool storeChoice(Product& product, ChoiceTarget target, int value);

// ----------------------------------------------------------------- picture

// The picture a product shows from a list of `imageCount` images: its
// imageIndex when the list has it, else the white image 0; -1 when the list
// is empty.
int shownImageIndex(const Product& product, int imageCount);

// Sets to 0 every imageIndex that lies beyond a list of `imageCount` images
// (a menu file may hold such an index), so that what is saved is the picture
// shown. Returns the product indexes repaired.
std::vector<int> repairImageIndexes(ProductLibrary& library, int imageCount);

// ------------------------------------------------------------ entered value

struct ValueCommit {
    ValueRefusal refusal = ValueRefusal::None;
    bool changed = false;  // the product was written
};

// Commits an entered value as the editors do: refused by the value rules
// (value_rules.h), or accepted. An accepted value equal to the stored one
// changes nothing at all, the step 1 copy included; any other is stored
// with every field that mirrors it (storeProductValue).
ValueCommit commitProductValue(Product& product, std::uint8_t temperatureUnit, ValueTarget target,
                               std::uint32_t entered);

}  // namespace brisa
