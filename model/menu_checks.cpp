/*
 * Checks the rules a menu keeps across its records, without changing anything. Each function reads
 * the records and collects findings in slot, product or block order. They count user groups with
 * userGroupCount, so a groupCount of 8 or more means no user groups here too.
 */
#include "model/menu_checks.h"

#include "model/group_rules.h"

namespace brisa {

std::vector<GroupStateFinding> checkGroupStates(const ProductGroups_Tag& groups) {
    std::vector<GroupStateFinding> findings;
    const int userGroups = userGroupCount(groups);
    // The first slot that is validly ON. Slots flagged for another reason never become it.
    int firstOn = -1;
    for (int slot = 0; slot < kGroupSlots; ++slot) {
        const std::uint8_t state = groups.groupEnabled[slot];
        if (state == 0) {
            continue;
        }
        // Example with 3 user groups and ON bytes {1, 1, 2, 1}: slot 0 gives OnWithoutGroup, slot
        // 1 becomes firstOn, slot 2 gives NotOnOrOff, and slot 3 gives SecondOn with firstOn 1.
        if (state != 1) {
            findings.push_back({slot, GroupStateFault::NotOnOrOff, -1});
        } else if (slot == 0 || slot > userGroups) {
            findings.push_back({slot, GroupStateFault::OnWithoutGroup, -1});
        } else if (firstOn >= 0) {
            findings.push_back({slot, GroupStateFault::SecondOn, firstOn});
        } else {
            firstOn = slot;
        }
    }
    return findings;
}

std::vector<MembershipFinding> checkMemberships(const ProductLibrary& library, const ProductGroups_Tag& groups) {
    std::vector<MembershipFinding> findings;
    const int userGroups = userGroupCount(groups);
    // Bits 1..userGroups name the user groups; the bits above them none.
    const auto existing = static_cast<std::uint8_t>(((1u << (userGroups + 1)) - 1) & ~1u);
    for (int i = 0; i < kProductCount; ++i) {
        const Product& product = library.products[i];
        const std::uint8_t mask = product.groupMask;
        if ((mask & 1u) == 0) {
            findings.push_back({i, MembershipFault::NotInAllRecipes, 1});
        }
        if (product.productEnabled == 0 && (mask & existing) != 0) {
            findings.push_back({i, MembershipFault::SwitchedOffInGroup, static_cast<std::uint8_t>(mask & existing)});
        }
        // Keeps the bits above the user groups, bit 0 excluded. One product may collect all three
        // findings.
        const auto missing = static_cast<std::uint8_t>(mask & ~existing & ~1u);
        if (missing != 0) {
            findings.push_back({i, MembershipFault::InMissingGroup, missing});
        }
    }
    return findings;
}

std::vector<LaneFinding> lanesOutsideTheirGroup(const ProductLibrary& library, const ProductGroups_Tag& groups) {
    std::vector<LaneFinding> findings;
    for (int block = 1; block <= userGroupCount(groups); ++block) {
        for (int lane = 0; lane < kEditableLanes; ++lane) {
            const int number = library.lanes.laneProduct[block][lane];
            // Numbers of 0 or past the last product are left to the lane rules, as are
            // switched-off products below.
            if (number < 1 || number > kProductCount) {
                continue;
            }
            const Product& product = library.products[number - 1];
            if (product.productEnabled != 0 && !isGroupMember(product, block)) {
                findings.push_back({block, lane});
            }
        }
    }
    return findings;
}

// Returns an empty list whenever multi set point is on, because step 1 is then the first step of a
// profile.
std::vector<Step1Field> step1Differences(const Product& product) {
    std::vector<Step1Field> fields;
    if (product.segmentEnabled != 0) {
        return fields;
    }
    const CookSegment& step1 = product.segments[0];
    if (step1.time != product.cookTime) {
        fields.push_back(Step1Field::Time);
    }
    if (step1.temp != product.cookTemp) {
        fields.push_back(Step1Field::Temp);
    }
    if (step1.flex != product.cookFlex) {
        fields.push_back(Step1Field::Flex);
    }
    return fields;
}

}  // namespace brisa
