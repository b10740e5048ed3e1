/*
 * Tests the lint command in process through the CliTest fixture. Each broken-rule case starts from
 * a fresh start-up menu, changes it through its callback, writes it to a file and runs lint on it.
 * It expects the failed status, nothing on standard error, and exactly its findings on standard
 * output, each prefixed with the file path. Further tests cover the clean start-up menu, an
 * earlier layout without a lane record, a group count the reader cannot take, and a run over
 * several files where one cannot be read.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "cli/menu_commands.h"
#include "tests/cli/cli_fixture.h"
#include "tests/support/menu_bytes.h"

using namespace brisa;
using namespace brisa::test;

namespace {

// Zeroes the whole field before copying, so no byte of an old, longer name survives, and an empty
// text leaves the field all zero. The text's bytes go in as they are, with no terminator of their
// own.
void setName(std::uint8_t* field, std::size_t bytes, const std::string& text) {
    std::memset(field, 0, bytes);
    std::memcpy(field, text.data(), text.size());
}

// The shared opening of every range finding; its trailing space joins it to the rule's own words.
const std::string kRange = "Value is out of valid range! ";

struct LintCase {
    const char* what;
    // Applied to a fresh copy of the start-up menu, so each case breaks only what it changes.
    std::function<void(Menu&)> change;
    std::vector<std::string> findings;  // after "FILE: "
};

// Each file breaks one rule of the start-up menu (which is clean) and shows
// exactly its findings, in the editor's words.
TEST_F(CliTest, LintFindsEachBrokenRule) {
    // Findings are compared line by line in this order, so a case that shows one finding too many
    // or too few fails.
    const std::vector<LintCase> cases = {
        // Step 1 follows the main values while multi set point is off, as the
        // editor keeps it.
        {"temperature °F",
         [](Menu& m) { m.library->products[3].cookTemp = m.library->products[3].segments[0].temp = 376; },
         {"products[3].cookTemp = 376: " + kRange + "Valid range is from 32°F to 375°F"}},
        {"temperature °C",
         [](Menu& m) {
             // Going by the expected °C limits, unit 0 switches the menu to Celsius. Every product
             // is first set to 190, the top of that range, with its steps cleared and step 1 equal
             // to it. That way only product 3, set to 191, is reported, and not the °F values the
             // other products hold.
             m.library->config.temperatureUnit = 0;
             for (Product& p : m.library->products) {
                 p.cookTemp = 190;
                 for (CookSegment& s : p.segments) {
                     s.temp = 0;
                 }
                 p.segments[0].temp = p.cookTemp;
             }
             m.library->products[3].cookTemp = m.library->products[3].segments[0].temp = 191;
         },
         {"products[3].cookTemp = 191: " + kRange + "Valid range is from 0°C to 190°C"}},
        {"step temperature", [](Menu& m) { m.library->products[1].segments[2].temp = 31; },
         {"products[1].segments[2].temp = 31: " + kRange + "Valid range is from 32°F to 375°F"}},
        {"sensitivity", [](Menu& m) { m.library->products[4].cookFlex = m.library->products[4].segments[0].flex = 10; },
         {"products[4].cookFlex = 10: " + kRange + "Valid range is from 0 to 9"}},
        {"step sensitivity", [](Menu& m) { m.library->products[0].segments[5].flex = 10; },
         {"products[0].segments[5].flex = 10: " + kRange + "Valid range is from 0 to 9"}},
        {"filter count", [](Menu& m) { m.library->products[9].filterCount = 31; },
         {"products[9].filterCount = 31: " + kRange + "Valid range is from 0 to 30"}},
        {"cook time", [](Menu& m) { m.library->products[3].cookTime = m.library->products[3].segments[0].time = 3601; },
         {"products[3].cookTime = 3601: " + kRange + "Valid range is from 00:00 to 01:00:00"}},
        {"cook time below an alarm",
         [](Menu& m) { m.library->products[3].cookTime = m.library->products[3].segments[0].time = 59; },
         {"products[3].cookTime = 59: " + kRange + "cook time must not be less than shake 1, shake 2 & shake 3 time",
          "products[3].shakes[0].time = 60: " + kRange + "Value must be less than cook time"}},
        {"hold time", [](Menu& m) { m.library->products[5].holdTime = 5941; },
         {"products[5].holdTime = 5941: " + kRange + "Valid range is from 00:00 to 99:00"}},
        {"instant on", [](Menu& m) { m.library->products[5].instantOn = 5941; },
         {"products[5].instantOn = 5941: " + kRange + "Valid range is from 00:00 to 99:00"}},
        {"alarm order, product view", [](Menu& m) { m.library->products[3].shakes[1].time = 60; },
         {"products[3].shakes[0].time = 60: " + kRange + "Value must be less than cook time and less than shake 2 time",
          "products[3].shakes[1].time = 60: " + kRange + "Value must be less than cook time and more than shake 1 time"}},
        {"alarm order, alarm 3", [](Menu& m) { m.library->products[0].shakes[2].time = 300; },
         {"products[0].shakes[0].time = 360: " + kRange + "Value must be less than cook time and less than shake 3 time",
          "products[0].shakes[2].time = 300: " + kRange + "Value must be less than cook time and more than shake 1 time"}},
        // The same rule whichever view edits the alarms: product 4 has multi
        // set point off, and its alarms 2 and 3 are held in order all the same.
        {"alarm order, alarm 3 with multi set point off",
         [](Menu& m) {
             // Alarm 3 at 75 now comes before alarm 2 at 90. Both alarms are reported, each with
             // its own rule text.
             m.library->products[3].shakes[1].time = 90;
             m.library->products[3].shakes[2].time = 75;
         },
         {"products[3].shakes[1].time = 90: " + kRange +
              "Value must be less than cook time, less than shake 3 time and greater than shake1 time",
          "products[3].shakes[2].time = 75: " + kRange +
              "Value must be less than cook time and greater than shake1 and shake2 times"}},
        {"step times past the total", [](Menu& m) { m.library->products[0].segments[5].time = 61; },
         {"products[0].segments[5].time = 61: " + kRange +
          "Addition of Segmented cook times should be less than or equal to Total Cook Time"}},
        {"image index", [](Menu& m) { m.library->products[6].imageIndex = 17; },
         {"products[6].imageIndex = 17: Image index is invalid"}},
        {"lane naming a disabled product", [](Menu& m) { m.library->lanes.laneProduct[0][4] = 11; },
         {"lanes[0][4] = 11: product 11 is switched off (\"Product Disabled\")"}},
        {"lane naming no product", [](Menu& m) { m.library->lanes.laneProduct[3][11] = 41; },
         {"lanes[3][11] = 41: no product 41 exists"}},
        {"empty all-recipes lane", [](Menu& m) { m.library->lanes.laneProduct[0][11] = 0; },
         {"lanes[0][11] = 0: Select Product In All Lanes"}},
        {"empty group name", [](Menu& m) { setName(m.groups->groupNames[6][2], kGroupNameBytes, ""); },
         {"groups.groupNames[6][2] = \"\": Can not save file. Group 2 name is empty!"}},
        {"reserved group name", [](Menu& m) { setName(m.groups->groupNames[7][3], kGroupNameBytes, "все рецепты"); },
         {"groups.groupNames[7][3] = \"все рецепты\": \"все рецепты\" group name is reserved!"}},
        {"duplicate group name, once at the later group",
         [](Menu& m) { setName(m.groups->groupNames[1][3], kGroupNameBytes, "LUNCH"); },
         {"groups.groupNames[1][3] = \"LUNCH\": Group name is duplicated! (as groups.groupNames[1][2])"}},
        {"two groups ON",
         [](Menu& m) {
             // With groups 1 and 3 both ON, only the later group is reported, and its finding
             // names the earlier one.
             m.groups->groupEnabled[1] = 1;
             m.groups->groupEnabled[3] = 1;
         },
         {"groups.groupEnabled[3] = 1: at most one group is ON, and group 1 is ON already"}},
        {"ON byte other than 0 and 1", [](Menu& m) { m.groups->groupEnabled[2] = 2; },
         {"groups.groupEnabled[2] = 2: neither 1 \"Group ON\" nor 0 \"Group OFF\""}},
        {"switched-off product in a user group", [](Menu& m) { m.library->products[12].groupMask = 5; },
         {"products[12].groupMask = 5: switched off (\"Product Disabled\") but a member of group 2: switching a "
          "product off takes it out of every user group"}},
        {"product outside all recipes", [](Menu& m) { m.library->products[2].groupMask = 0; },
         {"products[2].groupMask = 0: bit 0 (all recipes) is not set: every product is in the all-recipes group"}},
        {"member of a group that does not exist", [](Menu& m) { m.library->products[2].groupMask = 0x21; },
         {"products[2].groupMask = 33: bits set for group slot 5, which holds no user group"}},
        {"lane naming a product outside its group", [](Menu& m) { m.library->lanes.laneProduct[2][0] = 3; },
         {"lanes[2][0] = 3: product 3 is not a member of group 2: the lanes view shows this lane empty"}},
        {"step 1 apart from the main values with multi set point off",
         [](Menu& m) { m.library->products[3].segments[0].temp = 330; },
         {"products[3].segments[0].temp = 330: step 1 differs from the product's own value while multi set point "
          "is off (a change of that value in the editor sets step 1 to it)"}},
        {"group name character", [](Menu& m) { setName(m.groups->groupNames[3][1], kGroupNameBytes, "DESAYUNO Ñ"); },
         {"groups.groupNames[3][1] = \"DESAYUNO Ñ\": the character U+00D1 is not in the character set"}},
        {"duplicate product name", [](Menu& m) { setName(m.library->products[7].names[2], kProductNameBytes, "STRIPS"); },
         {"products[7].names[2] = \"STRIPS\": Product name is duplicated! (as products[3])"}},
        {"product name character", [](Menu& m) { setName(m.library->products[5].names[1], kProductNameBytes, "FRITES\nÉPICÉES"); },
         {"products[5].names[1] = \"FRITES\\nÉPICÉES\": the character U+00C9 is not in the character set"}},
        {"three lines", [](Menu& m) { setName(m.library->products[5].names[0], kProductNameBytes, "FRIES\nLARGE\nSALTED"); },
         {"products[5].names[0] = \"FRIES\\nLARGE\\nSALTED\": more than 2 lines"}},
        {"a product switched off is marked",
         [](Menu& m) {
             // A switched-off product is still checked, and its range finding gains the "(Product
             // Disabled)" mark.
             m.library->products[8].productEnabled = 0;
             m.library->products[8].filterCount = 40;
         },
         {"products[8].filterCount = 40: " + kRange + "Valid range is from 0 to 30 (Product Disabled)"}},
    };
    // Each case runs on its own menu under its own trace label, so a failure names the case.
    for (const LintCase& c : cases) {
        SCOPED_TRACE(c.what);
        Menu menu = cli::startupMenu();
        c.change(menu);
        // Every case writes the same file name. The path withMenu returns is the one lint prints
        // before each finding.
        const std::string file = withMenu("broken.cbr", menu);
        const Outcome linted = runTool({"lint", file});
        // Any finding makes lint fail, and findings go to standard output only.
        EXPECT_EQ(linted.status, cli::kExitFailed);
        EXPECT_EQ(linted.err, "");
        std::vector<std::string> expected;
        for (const std::string& finding : c.findings) {
            expected.push_back(file + ": " + finding);
        }
        EXPECT_EQ(lines(linted.out), expected);
    }
}

TEST_F(CliTest, LintOfTheStartupMenuIsClean) {
    const Outcome linted = runTool({"lint", path("menu.cbr")});
    EXPECT_EQ(linted.status, cli::kExitOk);
    EXPECT_EQ(linted.out, "");
    EXPECT_EQ(linted.err, "");
}

// What the file holds and the editor never shows: no lane record, and a
// group count the reader cannot take (it reads no user groups then, so the
// dump shows 0). check says so as well, and still reads the file.
TEST_F(CliTest, LintAndCheckReportWhatTheReadHides) {
    Menu off = cli::startupMenu();
    off.library->products[0].productEnabled = 0;
    // earlierLayoutOf rewrites the built file without a lane record. Lint reports that as lanes =
    // null and expects nothing else, even with product 0 switched off.
    const std::string earlier = withBytes("earlier.cbr", earlierLayoutOf(buildMenuFile(off)));
    const Outcome linted = runTool({"lint", earlier});
    EXPECT_EQ(linted.status, cli::kExitFailed);
    EXPECT_EQ(lines(linted.out),
              std::vector<std::string>{earlier + ": lanes = null: the file has no lane record (earlier layout): the "
                                                 "editor keeps the lanes it holds and saves those"});

    // menu_ holds the fixture's start-up menu file, and the int32 at byte 328 is taken as the
    // offset of the group record.
    Bytes counted = menu_;
    const auto groups = static_cast<std::size_t>(peekAt<std::int32_t>(counted, 328));
    // The group count, two bytes into the group record, is set to 9. The CRC16 over the record
    // past its first two bytes is then stored in those two bytes, so the checksum still matches
    // and only the count is wrong.
    counted[groups + 2] = 9;
    pokeAt<std::uint16_t>(counted, groups, Utility_getCRC16(counted.data() + groups + 2, kGroupsBytes - 2));
    const std::string file = withBytes("counted.cbr", counted);
    const std::string note =
        "groups.groupCount: the file holds a group count of 9 (the user groups plus all recipes, at most 8): "
        "read as no user groups";
    // check still reads the file and exits ok, adding the note to its ok line.
    const Outcome checked = runTool({"check", file});
    EXPECT_EQ(checked.status, cli::kExitOk);
    EXPECT_EQ(checked.out, file + ": ok; " + note + "\n");
    const Outcome linted2 = runTool({"lint", file});
    EXPECT_EQ(linted2.status, cli::kExitFailed);
    // substr(19) drops "groups.groupCount: ", which is 19 characters. Lint puts " = 0: " after the
    // field name instead, 0 being the count as read. Only the first line is compared.
    EXPECT_EQ(lines(linted2.out).at(0), file + ": groups.groupCount = 0: " + note.substr(19));
}

// Every file is linted; one that cannot be read gives its check line and
// the status 2, whatever the others hold.
TEST_F(CliTest, LintGoesOnPastAnUnreadableFile) {
    Menu broken = cli::startupMenu();
    broken.library->products[3].cookFlex = broken.library->products[3].segments[0].flex = 10;
    const std::string file = withMenu("broken.cbr", broken);
    // The absent file comes first and a clean one last, so lint must go on past the unreadable
    // file and still lint both others.
    const Outcome linted = runTool({"lint", path("absent.cbr"), file, path("menu.cbr")});
    // The unreadable status wins over the failed status that the finding alone would give.
    EXPECT_EQ(linted.status, cli::kExitUnreadable);
    // Only the broken file prints a finding: the clean menu prints nothing, and the absent one
    // goes to standard error.
    EXPECT_EQ(lines(linted.out).size(), 1U);
    EXPECT_TRUE(linted.out.starts_with(file + ": products[3].cookFlex = 10: ")) << linted.out;
    brisa::Menu menu = cli::startupMenu();
    // The error line must be the one checkLine builds from openMenu's result for the same absent
    // path.
    EXPECT_EQ(linted.err, cli::checkLine(path("absent.cbr"), cli::openMenu(path("absent.cbr"), menu)) + "\n");
}

}  // namespace
