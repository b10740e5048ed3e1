/*
 * Tests the menu rule checks against a start-up menu built with no extra images. One table-driven
 * test applies a single edit per case, runs the group-state, membership and lane checks, and
 * compares each check's findings with the case's expected lists after flattening them to integer
 * pairs. A second test covers step1Differences, which reports where a product's first segment
 * differs from its main cook time and flex.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "model/menu.h"
#include "model/menu_checks.h"
#include "tests/core/menu_fixture.h"

using namespace brisa;

namespace {

// The start-up menu keeps every rule; each case breaks one at its boundary.
// The findings are compared as (where, what) pairs.
struct CheckCase {
    const char* what;
    // Each case edits a fresh menu once. The three lists hold the findings expected from each
    // check and are compared in order. An empty list means that check must report nothing.
    std::function<void(Menu&)> change;
    std::vector<std::pair<int, int>> groupStates;  // slot, fault
    std::vector<std::pair<int, int>> memberships;  // product, fault
    std::vector<std::pair<int, int>> lanes;        // block, lane
};

TEST(MenuChecks, EachRuleAtItsBoundary) {
    using GF = GroupStateFault;
    using MF = MembershipFault;
    // The start-up groups record has three user groups. Slot 0 and mask bit 0 stand for all
    // recipes, and 1 to 3 are user groups. So 0x09 (bits 0 and 3) stays in range, while 0x11 sets
    // bit 4, one past the last group. The 0x81 case sets bit 7, past every group, and must report
    // only InMissingGroup, not also SwitchedOffInGroup.
    const std::vector<CheckCase> cases = {
        {"one group ON is fine", [](Menu& m) { m.groups->groupEnabled[3] = 1; }, {}, {}, {}},
        {"a second group ON", [](Menu& m) { m.groups->groupEnabled[1] = m.groups->groupEnabled[3] = 1; },
         {{3, int(GF::SecondOn)}}, {}, {}},
        {"ON byte 2", [](Menu& m) { m.groups->groupEnabled[1] = 2; }, {{1, int(GF::NotOnOrOff)}}, {}, {}},
        {"ON in all recipes", [](Menu& m) { m.groups->groupEnabled[0] = 1; }, {{0, int(GF::OnWithoutGroup)}}, {}, {}},
        {"ON past the last group", [](Menu& m) { m.groups->groupEnabled[4] = 1; }, {{4, int(GF::OnWithoutGroup)}}, {},
         {}},
        {"member of the last group is fine", [](Menu& m) { m.library->products[0].groupMask = 0x09; }, {}, {}, {}},
        {"member past the last group", [](Menu& m) { m.library->products[0].groupMask = 0x11; }, {},
         {{0, int(MF::InMissingGroup)}}, {}},
        {"not in all recipes", [](Menu& m) { m.library->products[1].groupMask = 0; }, {},
         {{1, int(MF::NotInAllRecipes)}}, {}},
        {"switched off in a group", [](Menu& m) { m.library->products[20].groupMask = 0x03; }, {},
         {{20, int(MF::SwitchedOffInGroup)}}, {}},
        {"switched off past the groups counts once", [](Menu& m) { m.library->products[20].groupMask = 0x81; }, {},
         {{20, int(MF::InMissingGroup)}}, {}},
        {"a member in its group's lane is fine",
         [](Menu& m) {
             // 0x05 puts products[2] in group 2 as well as all recipes, so the 3 placed in block 2
             // is accepted. Without this mask, the next case reports block 2, lane 11.
             m.library->products[2].groupMask = 0x05;
             m.library->lanes.laneProduct[2][11] = 3;
         },
         {}, {}, {}},
        {"a non-member in a group's lane", [](Menu& m) { m.library->lanes.laneProduct[2][11] = 3; }, {}, {}, {{2, 11}}},
        {"lanes 13..24 are not the view's", [](Menu& m) { m.library->lanes.laneProduct[2][12] = 3; }, {}, {}, {}},
        {"a switched-off product is the lane rules' own", [](Menu& m) { m.library->lanes.laneProduct[1][0] = 20; }, {},
         {}, {}},
        {"a group past the count has no lanes to check", [](Menu& m) { m.library->lanes.laneProduct[5][0] = 3; }, {},
         {}, {}},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh menu each round keeps one case's edit from leaking into the next.
        Menu menu = test::defaultMenu(0);
        c.change(menu);
        // Findings are reduced to (where, what) pairs so whole vectors compare with EXPECT_EQ.
        std::vector<std::pair<int, int>> states;
        for (const GroupStateFinding& f : checkGroupStates(*menu.groups)) {
            states.emplace_back(f.slot, int(f.fault));
        }
        std::vector<std::pair<int, int>> members;
        for (const MembershipFinding& f : checkMemberships(*menu.library, *menu.groups)) {
            members.emplace_back(f.product, int(f.fault));
        }
        std::vector<std::pair<int, int>> lanes;
        for (const LaneFinding& f : lanesOutsideTheirGroup(*menu.library, *menu.groups)) {
            lanes.emplace_back(f.block, f.lane);
        }
        EXPECT_EQ(states, c.groupStates);
        EXPECT_EQ(members, c.memberships);
        EXPECT_EQ(lanes, c.lanes);
    }
}

TEST(MenuChecks, Step1FollowsTheMainValuesOnlyWithMultiSetPointOff) {
    Product product = test::defaultMenu(0).library->products[3];
    ASSERT_EQ(product.segmentEnabled, 0);
    EXPECT_TRUE(step1Differences(product).empty());
    // Setting the first segment's time and flex one past the main values makes both differ. They
    // come back as Time then Flex.
    product.segments[0].time = static_cast<std::uint16_t>(product.cookTime + 1);
    product.segments[0].flex = static_cast<std::uint8_t>(product.cookFlex + 1);
    EXPECT_EQ(step1Differences(product), (std::vector<Step1Field>{Step1Field::Time, Step1Field::Flex}));
    // With segmentEnabled set to 1, the same mismatch is no longer reported.
    product.segmentEnabled = 1;
    EXPECT_TRUE(step1Differences(product).empty());
}

}  // namespace
