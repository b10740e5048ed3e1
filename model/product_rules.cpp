/*
 * Changes product records in place: deleting a slot, the radio and list choices, the shown
 * picture, and committed values. Deleting resets the slot and then clears its product number from
 * every lane. Choices are read and written through one field selector, so reading back a stored
 * choice reaches the same byte. Committing checks the value, compares it with the stored one, and
 * writes only when both pass.
 */
#include "model/product_rules.h"

#include <cassert>
#include <cstring>

namespace brisa {

void resetProduct(Product& product) {
    std::memset(product.names, 0, sizeof product.names);
    product.productEnabled = 0;
    product.ostraEnabled = 0;
    product.segmentEnabled = 0;
    product.holdTime = 0;
    product.cookTime = 0;
    product.cookTemp = kDeletedTemperature;
    product.cookFlex = 0;
    for (CookSegment& segment : product.segments) {
        segment.time = 0;
        segment.temp = kDeletedTemperature;
        segment.flex = 0;
    }
    for (ShakeAlarm& shake : product.shakes) {
        shake.time = 0;
        shake.mode = 0;
        shake.alarmName = 0;
        shake.tone = 0;
    }
    product.filterCount = 0;
    product.imageIndex = 0;
    product.afterCooking = 0;
    product.basketOption = 0;
    // Only the all-recipes bit stays: the product leaves every user group.
    product.groupMask = 1;
}

void clearProductFromLanes(LaneProducts& lanes, int productNumber) {
    for (auto& block : lanes.laneProduct) {
        for (std::uint8_t& lane : block) {
            // Lanes hold product numbers (index + 1), so 0 never matches a product. Each of the 8
            // x 24 entries is checked.
            if (lane == productNumber) {
                lane = 0;
            }
        }
    }
}

void deleteProduct(ProductLibrary& library, int index) {
    assert(index >= 0 && index < kProductCount);
    resetProduct(library.products[index]);
    // Lanes store index + 1, so deleting slot 0 clears every lane that holds 1.
    clearProductFromLanes(library.lanes, index + 1);
}

namespace {

// The byte a choice is stored in, for a product that may be const.
template <typename P>
auto& choiceField(P& product, ChoiceTarget target) {
    // One selector serves both reading and writing: given a const product, it returns a const
    // byte. For the alarm choices, target.index (0..2) picks the shake alarm.
    switch (target.choice) {
    case ProductChoice::ProductEnabled:
        return product.productEnabled;
    case ProductChoice::OstraEnabled:
        return product.ostraEnabled;
    case ProductChoice::SegmentEnabled:
        return product.segmentEnabled;
    case ProductChoice::BasketOption:
        return product.basketOption;
    case ProductChoice::AfterCooking:
        return product.afterCooking;
    case ProductChoice::AlarmName:
        return product.shakes[target.index].alarmName;
    case ProductChoice::AlarmMode:
        return product.shakes[target.index].mode;
    case ProductChoice::AlarmTone:
        return product.shakes[target.index].tone;
    }
    // Reached only for a value outside the enum, where it falls back to the product switch.
    return product.productEnabled;
}

bool isSwitch(ProductChoice choice) {
    return choice == ProductChoice::ProductEnabled || choice == ProductChoice::OstraEnabled ||
           choice == ProductChoice::SegmentEnabled;
}

}  // namespace

int choiceCount(ProductChoice choice) {
    switch (choice) {
    case ProductChoice::BasketOption:
        return 3;
    case ProductChoice::AlarmTone:
        return 5;
    default:
        return 2;
    }
}

int storedChoice(const Product& product, ChoiceTarget target) {
    const std::uint8_t stored = choiceField(product, target);
    // A switch byte of 7 from a file reads as 1. A list byte, such as a basket option of 5, is
    // returned as it is stored.
    return isSwitch(target.choice) && stored != 0 ? 1 : stored;
}

bool storeChoice(Product& product, ChoiceTarget target, int value) {
    // The check comes before any write, so a refused value leaves the product untouched: a tone of
    // 5 is refused, while 4 is stored.
    if (value < 0 || value >= choiceCount(target.choice)) {
        return false;
    }
    choiceField(product, target) = static_cast<std::uint8_t>(value);
    // Only switching off touches groupMask. Storing 1 leaves the mask as it is.
    if (target.choice == ProductChoice::ProductEnabled && value == 0) {
        // A product switched off belongs to no user group.
        product.groupMask = 1;
    }
    return true;
}

int shownImageIndex(const Product& product, int imageCount) {
    if (imageCount <= 0) {
        return -1;
    }
    // With 10 images, an imageIndex of 12 shows image 0.
    return product.imageIndex < imageCount ? product.imageIndex : 0;
}

std::vector<int> repairImageIndexes(ProductLibrary& library, int imageCount) {
    std::vector<int> repaired;
    for (int i = 0; i < kProductCount; ++i) {
        Product& product = library.products[i];
        // With imageCount 0, every slot is set to 0 and listed, including one that already held 0.
        if (product.imageIndex >= imageCount) {
            product.imageIndex = 0;
            repaired.push_back(i);
        }
    }
    return repaired;
}

ValueCommit commitProductValue(Product& product, std::uint8_t temperatureUnit, ValueTarget target,
                               std::uint32_t entered) {
    const ValueRefusal refusal = checkProductValue(product, temperatureUnit, target, entered);
    // A refused value returns before any comparison or write.
    if (refusal != ValueRefusal::None) {
        return {refusal, false};
    }
    if (entered == storedProductValue(product, target)) {
        // Nothing was changed: not even step 1 follows.
        return {ValueRefusal::None, false};
    }
    // The write goes through storeProductValue, which also updates the fields that mirror this
    // value.
    storeProductValue(product, target, entered);
    return {ValueRefusal::None, true};
}

}  // namespace brisa
