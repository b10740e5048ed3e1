/*
 * Tests the `diff` command, which compares two menu files field by field and prints one line per
 * difference. Most tests copy the start-up menu, change it in memory, write it with withMenu, and
 * run the tool once in text form and once as JSON with the files swapped, so the two forms check
 * each other. Pictures are shown by the CRCs that cli::loadMenu reports, and cli::menuDifferences
 * and cli::differenceLine are also called directly. Identical menus give exit 0 and no output. An
 * unreadable file gives its check line on standard error and exit kExitUnreadable.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "cli/menu_commands.h"
#include "tests/cli/cli_fixture.h"
#include "tests/core/menu_fixture.h"
#include "tests/support/menu_bytes.h"

using namespace brisa;
using namespace brisa::test;

namespace {

// Zeroes the whole field before copying, so shorter text ends in zeros; callers pass text no
// longer than bytes.
void setName(std::uint8_t* field, std::size_t bytes, const std::string& text) {
    std::memset(field, 0, bytes);
    std::memcpy(field, text.data(), text.size());
}

using Change = std::function<void(Menu&)>;

struct DiffCase {
    const char* what;
    Change change;
    // Each expected line has the form "path: old -> new", with string values quoted and escaped as
    // in JSON.
    std::vector<std::string> lines;  // `{}`: compared against crcs computed below
};

// Each change to one field of the start-up menu shows as exactly its line.
TEST_F(CliTest, DiffShowsEachChangedFieldOnce) {
    const Menu startup = cli::startupMenu();
    const std::vector<DiffCase> cases = {
        {"cook temperature", [](Menu& m) { m.library->products[3].cookTemp = 350; },
         {"products[3].cookTemp: 340 -> 350"}},
        {"name", [](Menu& m) { setName(m.library->products[0].names[9], kProductNameBytes, "チキン\n1-5"); },
         {"products[0].names[9]: \"CHICKEN\\n1-5 DROP\" -> \"チキン\\n1-5\""}},
        {"step", [](Menu& m) { m.library->products[1].segments[11].flex = 9; },
         {"products[1].segments[11].flex: 0 -> 9"}},
        {"alarm", [](Menu& m) { m.library->products[2].shakes[2].tone = 4; },
         {"products[2].shakes[2].tone: 0 -> 4"}},
        {"lane", [](Menu& m) { m.library->lanes.laneProduct[0][4] = 7; }, {"lanes[0][4]: 3 -> 7"}},
        {"carried lane", [](Menu& m) { m.library->lanes.laneProduct[7][23] = 40; }, {"lanes[7][23]: 0 -> 40"}},
        {"group", [](Menu& m) { m.groups->groupEnabled[2] = 1; }, {"groups.groupEnabled[2]: 0 -> 1"}},
        {"group name", [](Menu& m) { setName(m.groups->groupNames[7][3], kGroupNameBytes, "УЖИН"); },
         {"groups.groupNames[7][3]: \"CHANGEOVER\" -> \"УЖИН\""}},
        {"reserved byte", [](Menu& m) { m.library->config.configReserved[11] = 0xFF; },
         {"config.configReserved[11]: 9 -> 255"}},
        {"two fields in record order",
         [](Menu& m) {
             // Product 39 is changed first, but the expected lines list products[0] first: diff
             // reports in the order of the records, not the order of the edits.
             m.library->products[39].basketOption = 2;
             m.library->products[0].holdTime = 5940;
         },
         {"products[0].holdTime: 0 -> 5940", "products[39].basketOption: 0 -> 2"}},
    };
    const std::string original = path("menu.cbr");
    for (const DiffCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh copy of the start-up menu, so changes from earlier cases
        // never add up.
        Menu changed = startup;
        c.change(changed);
        const std::string file = withMenu("changed.cbr", changed);
        const Outcome text = runTool({"diff", original, file});
        // Any difference makes diff exit with kExitFailed.
        EXPECT_EQ(text.status, cli::kExitFailed) << text.err;
        EXPECT_EQ(lines(text.out), c.lines);

        // The same differences as JSON, one object per line, and back the other way.
        const Outcome json = runTool({"diff", "--json", file, original});
        const std::vector<std::string> jsonLines = lines(json.out);
        ASSERT_EQ(jsonLines.size(), c.lines.size());
        for (std::size_t i = 0; i < jsonLines.size(); ++i) {
            const Json object = Json::parse(jsonLines[i]);
            EXPECT_EQ(keysOf(object), (std::vector<std::string>{"path", "old", "new"}));
            EXPECT_EQ(c.lines[i], object["path"].get<std::string>() + ": " + object["new"].dump() + " -> " +
                                      object["old"].dump());
        }
    }
}

TEST_F(CliTest, DiffShowsPicturesByTheirCrc) {
    const Menu startup = cli::startupMenu();
    Menu changed = startup;
    // Appending an image also raises the image count, so three lines follow: the count, the
    // replaced picture 5, and picture 17, which has no earlier counterpart.
    changed.images.at(5) = patternImage(5);
    changed.images.append(patternImage(17));
    const std::string file = withMenu("pictures.cbr", changed);

    const cli::LoadedMenu before = cli::loadMenu(path("menu.cbr"));
    const cli::LoadedMenu after = cli::loadMenu(file);
    ASSERT_TRUE(after.result.ok);
    const Outcome text = runTool({"diff", path("menu.cbr"), file});
    EXPECT_EQ(text.status, cli::kExitFailed);
    EXPECT_EQ(lines(text.out), (std::vector<std::string>{
                                   "config.imageCount: 17 -> 18",
                                   "images[5]: crc " + std::to_string(before.iconCrcs[5]) + " -> " +
                                       std::to_string(after.iconCrcs[5]),
                                   "images[17]: none -> crc " + std::to_string(after.iconCrcs[17]),
                               }));
    const Outcome json = runTool({"diff", "--json", path("menu.cbr"), file});
    // In JSON a picture missing on one side has a null "old", and the path names its crc field.
    EXPECT_EQ(Json::parse(lines(json.out).back()),
              (Json{{"path", "images[17].crc"}, {"old", nullptr}, {"new", after.iconCrcs[17]}}));
}

// A picture that changed while its CRC did not still counts.
TEST_F(CliTest, DiffComparesPicturesNotOnlyTheirCrcs) {
    cli::LoadedMenu a = cli::loadMenu(path("menu.cbr"));
    // b is read from the same file and then changed only in memory, so its iconCrcs[2] is still
    // the file's CRC; the line must show two equal CRCs and add that the pictures differ.
    cli::LoadedMenu b = cli::loadMenu(path("menu.cbr"));
    b.menu.images.at(2) = patternImage(2);
    const std::vector<cli::Difference> differences = cli::menuDifferences(a, b);
    ASSERT_EQ(differences.size(), 1U);
    EXPECT_EQ(cli::differenceLine(differences[0]), "images[2]: crc " + std::to_string(a.iconCrcs[2]) + " -> " +
                                                       std::to_string(a.iconCrcs[2]) + " (the pictures differ)");
}

TEST_F(CliTest, DiffOfEqualMenusAndOfTheEarlierLayout) {
    std::filesystem::copy_file(path("menu.cbr"), path("copy.cbr"));
    const Outcome same = runTool({"diff", path("menu.cbr"), path("copy.cbr")});
    EXPECT_EQ(same.status, cli::kExitOk);
    EXPECT_EQ(same.out, "");
    EXPECT_EQ(same.err, "");

    // Without a lane record the editor keeps its start-up lanes, which the
    // start-up menu has too: only the layout differs.
    const std::string earlier = withBytes("earlier.cbr", earlierLayoutOf(menu_));
    // Diff reports the layout as a difference even though every field read matches, so the exit
    // status is kExitFailed.
    const Outcome layout = runTool({"diff", earlier, path("menu.cbr")});
    EXPECT_EQ(layout.status, cli::kExitFailed);
    EXPECT_EQ(layout.out, "layout: \"earlier\" -> \"current\"\n");
}

TEST_F(CliTest, DiffOfAnUnreadableFileGivesItsCheckLine) {
    Bytes damaged = menu_;
    damaged[productAt(0) + offsetof(Product, cookTime)] ^= 0x01;
    const std::string file = withBytes("damaged.cbr", damaged);
    const Outcome outcome = runTool({"diff", path("menu.cbr"), file});
    // An unreadable input exits with kExitUnreadable, which is kept apart from kExitFailed, the
    // status for menus that differ.
    EXPECT_EQ(outcome.status, cli::kExitUnreadable);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, cli::checkLine(file, cli::loadMenu(file).result) + "\n");

    const Outcome both = runTool({"diff", path("absent.cbr"), file});
    EXPECT_EQ(both.status, cli::kExitUnreadable);
    // With both files unreadable, both are reported, one check line each, rather than stopping at
    // the first.
    EXPECT_EQ(lines(both.err).size(), 2U);
}

}  // namespace
