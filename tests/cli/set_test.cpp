/*
 * Runs the set command on a copy of the start-up menu and checks that each run either applies all
 * its changes or leaves the file byte for byte as it was. An accepted run must exit cleanly with
 * nothing on standard error. The tool's own diff against menu.cbr must list exactly the changed
 * fields, and lint must report nothing. A refused run must give one line on standard error,
 * prefixed with the file path, and leave the file's bytes unchanged. A second test starts from a
 * menu that breaks a Save rule and expects set to refuse even a valid change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/menu_commands.h"
#include "tests/cli/cli_fixture.h"

using namespace brisa;
using namespace brisa::test;

namespace {

// One run of set: the changes go after the file path as separate arguments and are applied in the
// order listed.
struct SetCase {
    // Label shown through SCOPED_TRACE when a check in the loop fails.
    const char* what;
    std::vector<std::string> changes;
    // Accepted: the fields that differ afterwards, as diff prints them.
    // Refused: the message after "FILE: ", and the file is untouched.
    std::vector<std::string> differences;
    // Empty marks an accepted case; the loop chooses its checks from this field alone, so a
    // refused case must give its message here.
    std::string refusal;
};

// Shared start of the out-of-range messages; its trailing space joins it to the range text that
// follows.
const std::string kRange = "Value is out of valid range! ";

// Each call starts from the start-up menu (product 4 with multi set point
// off, product 1 with it on; products 11 and up switched off).
TEST_F(CliTest, SetChangesAsTheEditorDoesOrNotAtAll) {
    // Far deeper than a stack can follow (one argument of a command line
    // carries some 65,000 levels, already too many for the program), so
    // that showing the value from a tree fails here as well.
    const std::string deep = std::string(1000000, '[') + std::string(1000000, ']');
    // Accepted cases show side effects through diff. Raising cookTemp from 340 to 350 also moves
    // segments[0].temp. After groupMask=3 then productEnabled=0, only productEnabled differs,
    // because the group change is undone. Switching group 2 on switches group 1 back off, so only
    // group 2 shows. In the all-or-nothing case the first change is valid and is still not
    // written.
    const std::vector<SetCase> cases = {
        {"a value, with step 1 following it", {"products[3].cookTemp=350"},
         {"products[3].cookTemp: 340 -> 350", "products[3].segments[0].temp: 340 -> 350"}, ""},
        {"the cook time, with step 1's time", {"products[3].cookTime=200"},
         {"products[3].cookTime: 180 -> 200", "products[3].segments[0].time: 180 -> 200"}, ""},
        {"a name as dump shows it", {"products[0].names[1]=\"POULET\\n1-5\""},
         {"products[0].names[1]: \"CHICKEN\\n1-5 DROP\" -> \"POULET\\n1-5\""}, ""},
        {"several changes in order", {"products[3].cookTemp=350", "products[3].cookTemp=345", "lanes[0][4]=7"},
         {"products[3].cookTemp: 340 -> 345", "products[3].segments[0].temp: 340 -> 345", "lanes[0][4]: 3 -> 7"}, ""},
        {"switching a product off takes it out of its groups",
         {"products[4].groupMask=3", "products[4].productEnabled=0"},
         {"products[4].productEnabled: 1 -> 0"}, ""},
        {"a group switched on switches the others off", {"groups.groupEnabled[1]=1", "groups.groupEnabled[2]=1"},
         {"groups.groupEnabled[2]: 0 -> 1"}, ""},
        {"a step, with multi set point on", {"products[0].segments[1].time=30"},
         {"products[0].segments[1].time: 175 -> 30"}, ""},
        {"out of range, in the editor's words", {"products[3].cookTemp=400"}, {},
         "products[3].cookTemp = 400: " + kRange + "Valid range is from 32°F to 375°F; nothing changed"},
        {"all or nothing", {"products[3].cookTemp=350", "products[3].cookFlex=10"}, {},
         "products[3].cookFlex = 10: " + kRange + "Valid range is from 0 to 9; nothing changed"},
        {"a whole number", {"products[3].cookTemp=340.0"}, {},
         "products[3].cookTemp = 340.0: a whole number is needed; nothing changed"},
        {"a value nested thousands of levels deep", {"products[3].cookTemp=" + deep}, {},
         "products[3].cookTemp = " + std::string(80, '[') +
             "... (2000000 bytes): not a value as dump shows it (a number, or a name as a JSON string); nothing "
             "changed"},
        {"a duplicate product name", {"products[7].names[2]=\"STRIPS\""}, {},
         "products[7].names[2] = \"STRIPS\": Product name is duplicated!; nothing changed"},
        {"a duplicate group name", {"groups.groupNames[0][1]=\"LUNCH\""}, {},
         "groups.groupNames[0][1] = \"LUNCH\": Group name is duplicated!; nothing changed"},
        {"a reserved group name", {"groups.groupNames[0][1]=\"all recipe\""}, {},
         "groups.groupNames[0][1] = \"all recipe\": \"all recipe\" group name is reserved!; nothing changed"},
        {"a lane the editor does not offer", {"lanes[0][0]=11"}, {},
         "lanes[0][0] = 11: product 11 is not offered here; the lane offers 1, 2, 3, 4, 5, 6, 7, 8, 9, 10; nothing "
         "changed"},
        {"a step while multi set point is off", {"products[3].segments[1].time=5"}, {},
         "products[3].segments[1].time = 5: multi set point is off for this product: set "
         "products[N].segmentEnabled=1 first; nothing changed"},
        {"a switched-off product's groups", {"products[12].groupMask=3"}, {},
         "products[12].groupMask = 3: the product is switched off: its groups cannot change; nothing changed"},
        {"no such field", {"products[3].cookTmp=1"}, {},
         "products[3].cookTmp = 1: no such field (paths as diff prints them); nothing changed"},
        {"no such product", {"products[40].cookTemp=340"}, {},
         "products[40].cookTemp = 340: products has entries 0..39; nothing changed"},
    };
    // Each case gets its own set.cbr written from menu_, so no case sees another's changes.
    for (const SetCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = withBytes("set.cbr", menu_);
        std::vector<std::string> args = {"set", file};
        args.insert(args.end(), c.changes.begin(), c.changes.end());
        const Outcome set = runTool(args);
        if (c.refusal.empty()) {
            EXPECT_EQ(set.status, cli::kExitOk);
            EXPECT_EQ(set.err, "");
            // menu.cbr holds the unchanged start-up menu, so diff lists only the fields this run
            // altered, one per line.
            const Outcome diff = runTool({"diff", path("menu.cbr"), file});
            EXPECT_EQ(lines(diff.out), c.differences);
            // An empty lint report means the written menu still passes every check lint makes.
            EXPECT_EQ(runTool({"lint", file}).out, "");
        } else {
            EXPECT_EQ(set.status, cli::kExitFailed);
            // Only the failing change is named, even when earlier changes in the same run were
            // valid, as the all-or-nothing case shows.
            EXPECT_EQ(set.err, file + ": " + c.refusal + "\n");
            // Comparing bytes with menu_ shows that a refused run leaves the file as it was, not
            // merely equivalent to it.
            EXPECT_EQ(readBytes(file), menu_);
        }
    }
}

// A menu Save would refuse is not written, whatever the changes were.
TEST_F(CliTest, SetKeepsTheRulesOfSave) {
    // Emptying index 11 of lane block 0 makes the menu one that Save refuses with "Select Product
    // In All Lanes".
    Menu menu = cli::startupMenu();
    menu.library->lanes.laneProduct[0][11] = 0;
    const std::string file = withMenu("set.cbr", menu);
    // Read back after writing, so the check compares against the bytes withMenu actually stored.
    const Bytes before = readBytes(file);
    const Outcome set = runTool({"set", file, "products[3].cookTemp=350"});
    EXPECT_EQ(set.status, cli::kExitFailed);
    // The menu-wide rule is reported without a field path, because the requested change is itself
    // in range.
    EXPECT_EQ(set.err, file + ": Select Product In All Lanes; nothing changed\n");
    EXPECT_EQ(readBytes(file), before);
}

}  // namespace
