// What a menu keeps true across its records, besides the range of each
// value: the group states, the memberships, the lanes of each group and step
// 1 of a product without multi set point. The editor never breaks these, but
// a file from elsewhere may, and the controller or the editor then shows
// something other than what the file holds. Each check reports where the
// fault is and changes nothing; brisa-cbr lint prints them.
#pragma once

#include <cstdint>
#include <vector>

#include "model/records.h"

namespace brisa {

// ------------------------------------------------------------ group states

enum class GroupStateFault : std::uint8_t {
    NotOnOrOff,      // the ON byte is neither 1 ("Group ON") nor 0 ("Group OFF")
    SecondOn,        // ON while an earlier slot is ON already: at most one group is
    OnWithoutGroup,  // ON in slot 0 (all recipes) or in a slot that holds no user group
};

struct GroupStateFinding {
    int slot;
    GroupStateFault fault;
    int firstOn;  // SecondOn: the slot that is ON before it
};

// Every slot whose ON byte breaks a rule, in slot order.
std::vector<GroupStateFinding> checkGroupStates(const ProductGroups_Tag& groups);

// ------------------------------------------------------------- memberships

enum class MembershipFault : std::uint8_t {
    NotInAllRecipes,     // bit 0 of groupMask, which the editor never clears, is not set
    SwitchedOffInGroup,  // a product switched off belongs to a user group
    InMissingGroup,      // a bit is set for a slot that holds no user group
};

struct MembershipFinding {
    int product;
    MembershipFault fault;
    std::uint8_t bits;  // the groupMask bits at fault
};

// Every product whose groupMask breaks a rule, in product order.
std::vector<MembershipFinding> checkMemberships(const ProductLibrary& library, const ProductGroups_Tag& groups);

// ------------------------------------------------------------------- lanes

struct LaneFinding {
    int block;  // the user group's slot
    int lane;   // 0..11
};

// Lanes 1..12 of the user groups that name an enabled product which is not
// a member of that group: the lanes view shows them empty. (Lanes naming a
// product switched off or beyond the 40 are the lane rules' own findings.)
std::vector<LaneFinding> lanesOutsideTheirGroup(const ProductLibrary& library, const ProductGroups_Tag& groups);

// ------------------------------------------------------------------ step 1

enum class Step1Field : std::uint8_t { Time, Temp, Flex };

// While multi set point is off, step 1 holds the main cook time, temperature
// and sensitivity; the fields of step 1 that differ from them (none while
// multi set point is on).
std::vector<Step1Field> step1Differences(const Product& product);

}  // namespace brisa
