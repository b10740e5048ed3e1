// The menu document: every kind of change a user makes, applied, undone and
// redone, judged by the bytes the writer makes of the menu; a random run of
// changes undone to the start gives the first file back byte for byte; what
// the history holds and what `changed` tells the views.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "menufile/menu_writer.h"
#include "model/group_rules.h"
#include "model/name_rules.h"
#include "model/product_rules.h"
#include "model/utility.h"
#include "tests/core/menu_fixture.h"
#include "ui/document/menu_document.h"

using namespace brisa;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The writer's bytes for the document's current menu. Every test judges a change, an undo or a
// redo by these bytes rather than by single fields.
Bytes saved(const MenuDocument& document) { return buildMenuFile(document.menu()); }

// The start-up menu with 16 pictures, product 11 switched on and in the
// LUNCH group (slot 2), the picture 5 on product 4.
Menu startingMenu() {
    // Each call builds a new, equal menu, so tests can compare a document after undoing against a
    // fresh copy of where it started.
    Menu menu = test::defaultMenu(16);
    menu.library->products[11].productEnabled = 1;
    menu.library->products[11].groupMask = 0b101;
    menu.library->products[3].groupMask = 0b011;
    menu.library->products[4].imageIndex = 5;
    return menu;
}

// The field starts zeroed, so any bytes past the stored text stay zero. The text is stored within
// the field's size.
NameField nameBytes(const char16_t* name) {
    NameField field{};
    Utility_storeTextField(field.data(), field.size(), name);
    return field;
}

// A document call paired with the same change made straight on the records. The test compares the
// writer's bytes of both, so the reference must change something the file holds.
struct ChangeKind {
    const char* name;
    const char* command;  // the name the Edit menu shows
    // Makes the change through the document; true when it reports a change.
    std::function<bool(MenuDocument&)> make;
    // The same change made on the records by the core's rule, as a reference.
    std::function<void(Menu&)> expected;
};

// Indexes in the calls start at 0, while the Edit menu text counts from 1. For example,
// `deleteProduct(1)` shows as "Delete Product 2", alarm index 2 as "Alarm 3", and lane index 4 as
// "Lane 5".
std::vector<ChangeKind> changeKinds() {
    using V = ProductValue;
    using C = ProductChoice;
    return {
        {"cook temperature", "Cook Temp",
         [](MenuDocument& d) { return d.commitValue(3, {V::CookTemp}, 330).changed; },
         [](Menu& m) { storeProductValue(m.library->products[3], {V::CookTemp}, 330); }},
        {"cook time with the step 1 copy", "Cook Time",
         [](MenuDocument& d) { return d.commitValue(4, {V::CookTime}, 400).changed; },
         [](Menu& m) {
             // Committing a cook time must also copy it into step 1, so the reference sets both to
             // 400.
             m.library->products[4].cookTime = 400;
             m.library->products[4].segments[0].time = 400;
         }},
        {"step 3 time", "Cook Mode 3 Cook Time",
         [](MenuDocument& d) { return d.commitValue(0, {V::StepTime, 2}, 200).changed; },
         [](Menu& m) { m.library->products[0].segments[2].time = 200; }},
        {"alarm 3", "Alarm 3", [](MenuDocument& d) { return d.commitValue(0, {V::Alarm, 2}, 500).changed; },
         [](Menu& m) { m.library->products[0].shakes[2].time = 500; }},
        {"name", "Product Name",
         [](MenuDocument& d) { return d.setProductName(5, 7, nameBytes(u"КАРТОФЕЛЬ\nФРИ")); },
         [](Menu& m) { Utility_storeTextField(m.library->products[5].names[7], u"КАРТОФЕЛЬ\nФРИ"); }},
        {"product deletion with its lanes", "Delete Product 2", [](MenuDocument& d) { return d.deleteProduct(1); },
         [](Menu& m) { deleteProduct(*m.library, 1); }},
        {"switching a product in a group off", "Product Disabled",
         [](MenuDocument& d) { return d.setChoice(11, {C::ProductEnabled}, 0); },
         [](Menu& m) {
             // Switching product 11 off must also clear its group bits other than the lowest,
             // taking its mask from 0b101 to 0b001.
             m.library->products[11].productEnabled = 0;
             m.library->products[11].groupMask = 1;
         }},
        {"switching a product on", "Product Enabled",
         [](MenuDocument& d) { return d.setChoice(20, {C::ProductEnabled}, 1); },
         [](Menu& m) { m.library->products[20].productEnabled = 1; }},
        {"Ostra", "Ostra Disabled", [](MenuDocument& d) { return d.setChoice(2, {C::OstraEnabled}, 0); },
         [](Menu& m) { m.library->products[2].ostraEnabled = 0; }},
        {"multi set point", "Multi Set Point Enabled",
         [](MenuDocument& d) { return d.setChoice(6, {C::SegmentEnabled}, 1); },
         [](Menu& m) { m.library->products[6].segmentEnabled = 1; }},
        {"basket option", "Basket Option", [](MenuDocument& d) { return d.setChoice(3, {C::BasketOption}, 2); },
         [](Menu& m) { m.library->products[3].basketOption = 2; }},
        {"after cooking", "After Cooking", [](MenuDocument& d) { return d.setChoice(3, {C::AfterCooking}, 1); },
         [](Menu& m) { m.library->products[3].afterCooking = 1; }},
        {"alarm name", "Alarm 2 Name", [](MenuDocument& d) { return d.setChoice(0, {C::AlarmName, 1}, 1); },
         [](Menu& m) { m.library->products[0].shakes[1].alarmName = 1; }},
        {"alarm mode", "Alarm 1 Mode", [](MenuDocument& d) { return d.setChoice(0, {C::AlarmMode, 0}, 1); },
         [](Menu& m) { m.library->products[0].shakes[0].mode = 1; }},
        {"alarm tone", "Alarm 3 Tone", [](MenuDocument& d) { return d.setChoice(0, {C::AlarmTone, 2}, 4); },
         [](Menu& m) { m.library->products[0].shakes[2].tone = 4; }},
        {"picture choice", "Product Image", [](MenuDocument& d) { return d.setProductImage(7, 12); },
         [](Menu& m) { m.library->products[7].imageIndex = 12; }},
        {"import of three pictures", "Add Images",
         [](MenuDocument& d) { return d.importImages(test::patternImages(3)) == 3; },
         [](Menu& m) {
             // This relies on `patternImages(3)` giving equal pictures on each call, because the
             // document and the reference each call it separately.
             for (const ProductImage& image : test::patternImages(3)) {
                 m.images.append(image);
             }
         }},
        {"picture deletion with the index shift", "Delete Image", [](MenuDocument& d) { return d.deleteImage(2); },
         [](Menu& m) { removeImageKeepingProducts(m.images, *m.library, 2); }},
        {"adding a group", "Add Group", [](MenuDocument& d) { return d.addGroup() == 4; },
         [](Menu& m) { addGroup(*m.groups); }},
        {"renaming a group", "Group Name",
         [](MenuDocument& d) { return d.renameGroup(2, 1, u"DEJEUNER") == GroupNameCheck::Accepted; },
         [](Menu& m) { commitGroupName(*m.groups, 2, 1, u"DEJEUNER"); }},
        {"deleting a group with its members and lanes", "Delete Group",
         [](MenuDocument& d) { return d.deleteGroup(1); },
         [](Menu& m) { deleteGroup(*m.library, *m.groups, 1); }},
        {"switching a group on", "Group ON", [](MenuDocument& d) { return d.setGroupOnOff(3, true); },
         [](Menu& m) { setGroupOnOff(*m.groups, 3, true); }},
        {"filling a group", "Group Products", [](MenuDocument& d) { return d.toggleGroupMember(7, 1); },
         [](Menu& m) { toggleGroupMember(m.library->products[7], 1); }},
        {"lane choice", "Lane 5", [](MenuDocument& d) { return d.chooseLane(0, 4, 8); },
         [](Menu& m) { storeLaneChoice(*m.library, 0, 4, 8); }},
    };
}

}  // namespace

// Each kind runs on its own fresh document. The change is made, then undone, redone and undone
// again, and each state is compared with the reference's bytes or with the starting bytes.
TEST(MenuDocument, EveryKindOfChangeIsUndoneAndRedoneToTheByte) {
    for (const ChangeKind& kind : changeKinds()) {
        SCOPED_TRACE(kind.name);
        MenuDocument document(startingMenu());
        const Bytes before = saved(document);
        Menu reference = startingMenu();
        kind.expected(reference);
        const Bytes expected = buildMenuFile(reference);
        // Guards the table itself: a reference that leaves the bytes as they were would let a
        // document call that does nothing pass.
        ASSERT_NE(expected, before) << "the reference changes nothing";

        ASSERT_TRUE(kind.make(document));
        const Bytes after = saved(document);
        EXPECT_EQ(after, expected);
        // The picture list is compared directly as well as through the bytes.
        EXPECT_EQ(document.images(), reference.images);
        // A single command in the history, so a change never splits into several undo steps.
        ASSERT_EQ(document.history().count(), 1);
        EXPECT_EQ(document.history().undoText().toStdString(), kind.command);

        document.history().undo();
        EXPECT_EQ(saved(document), before);
        EXPECT_EQ(document.history().redoText().toStdString(), kind.command);
        document.history().redo();
        EXPECT_EQ(saved(document), after);
        document.history().undo();
        EXPECT_EQ(saved(document), before);
        // Beyond the bytes, the records themselves must equal a fresh starting menu after the last
        // undo.
        EXPECT_TRUE(document.menu() == startingMenu());
    }
}

// Three fixed seeds make each run repeatable. The history is undone to the start and then redone
// to the end, and both ends must match their bytes exactly.
TEST(MenuDocument, ARandomRunUndoneToTheStartGivesTheFirstFileBack) {
    const std::vector<ChangeKind> kinds = changeKinds();
    for (unsigned seed : {1u, 7u, 2024u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        MenuDocument document(startingMenu());
        const Bytes first = saved(document);
        // The table's changes in a random order, and values and products
        // drawn at random as well: many apply, some change nothing.
        for (int step = 0; step < 80; ++step) {
            // One product index is drawn for every step, even though cases 4 and the default
            // branch do not use it.
            const int product = static_cast<int>(random() % kProductCount);
            // Eight branches: cases 0 to 4 draw their own values, and the three remaining values
            // (5, 6 and 7) take a random table entry, so about 3 steps in 8 come from the table.
            switch (random() % 8) {
            case 0:
                // Temperatures run from 32 to 375, since `random() % 344` gives 0 to 343. Some of
                // them are refused as out of range and add no command.
                document.commitValue(product, {ProductValue::CookTemp}, static_cast<std::uint32_t>(32 + random() % 344));
                break;
            case 1:
                document.commitValue(product, {ProductValue::CookTime}, static_cast<std::uint32_t>(random() % 3601));
                break;
            case 2:
                document.setChoice(product, {ProductChoice::ProductEnabled}, static_cast<int>(random() % 2));
                break;
            case 3:
                // Group numbers 1 to 3.
                document.toggleGroupMember(product, 1 + static_cast<int>(random() % 3));
                break;
            case 4:
                // The three arguments are drawn from 0 to 3, 0 to 11 and 0 to 9.
                document.chooseLane(static_cast<int>(random() % 4), static_cast<int>(random() % 12),
                                    static_cast<int>(random() % 10));
                break;
            default:
                // Table entries act on fixed indexes, so repeating one may change nothing the
                // second time and add no command.
                kinds[random() % kinds.size()].make(document);
                break;
            }
        }
        const Bytes last = saved(document);
        const int steps = document.history().count();
        // More than 40 of the 80 steps must have become commands, so the undo and redo runs below
        // are not trivially short.
        ASSERT_GT(steps, 40);
        while (document.history().canUndo()) {
            document.history().undo();
        }
        // Undoing every command must give back the first file byte for byte and the starting
        // records.
        EXPECT_EQ(saved(document), first);
        EXPECT_TRUE(document.menu() == startingMenu());
        while (document.history().canRedo()) {
            document.history().redo();
        }
        // Redoing everything must give back the last file exactly.
        EXPECT_EQ(saved(document), last);
    }
}

// Calls that change nothing or are refused must return false (or a refusal) and add nothing to the
// history.
TEST(MenuDocument, AChangeThatChangesNothingIsNoCommand) {
    MenuDocument document(startingMenu());
    const Bytes before = saved(document);
    // Product 4 (index 3) cooks 03:00 at 340; its multi set point is off and
    // step 1 holds something else: committing the stored values unchanged
    // copies nothing into step 1.
    document.menuForTesting().library->products[3].segments[0].time = 5;
    const Bytes stepSet = saved(document);
    // 180 seconds is the stored 03:00, so this commits the same value and must not copy it into
    // step 1.
    EXPECT_FALSE(document.commitValue(3, {ProductValue::CookTime}, 180).changed);
    EXPECT_FALSE(document.commitValue(3, {ProductValue::CookTemp}, 340).changed);
    // A temperature of 400 is refused with a reason instead of being clamped.
    const ValueCommit refused = document.commitValue(3, {ProductValue::CookTemp}, 400);
    EXPECT_EQ(refused.refusal, ValueRefusal::TemperatureOutOfRange);
    EXPECT_FALSE(document.setChoice(3, {ProductChoice::BasketOption}, 0));
    EXPECT_FALSE(document.setChoice(3, {ProductChoice::BasketOption}, 5));  // beyond the list
    EXPECT_FALSE(document.setGroupOnOff(1, false));
    EXPECT_FALSE(document.toggleGroupMember(30, 1));  // switched off
    EXPECT_FALSE(document.chooseLane(0, 0, 0));       // lane 1 holds product 1 already
    EXPECT_FALSE(document.deleteImage(5));             // in use
    EXPECT_EQ(document.renameGroup(1, 0, u"LUNCH"), GroupNameCheck::Duplicated);
    // None of the calls above became a command.
    EXPECT_EQ(document.history().count(), 0);
    EXPECT_EQ(saved(document), stepSet);
    EXPECT_NE(stepSet, before);
}

// 36 extra pictures plus the one the default menu has make 37. With room for 40, only 3 of the 5
// offered are taken, and as a single command.
TEST(MenuDocument, TheImportTakesWhatTheListHasRoomFor) {
    MenuDocument document(test::defaultMenu(36));  // 37 pictures
    EXPECT_EQ(document.importImages(test::patternImages(5)), 3);
    EXPECT_EQ(document.images().count(), 40);
    EXPECT_EQ(document.history().count(), 1);
    // With the list full, nothing is taken and no empty command is added.
    EXPECT_EQ(document.importImages(test::patternImages(1)), 0);
    EXPECT_EQ(document.history().count(), 1);
    document.history().undo();
    // One undo removes all three imported pictures.
    EXPECT_EQ(document.images().count(), 37);
}

// A replaced menu drops the old history, so the earlier deletion can no longer be undone.
TEST(MenuDocument, ANewMenuStartsTheHistoryAfreshAndShowsWhatIsSaved) {
    MenuDocument document(startingMenu());
    document.deleteProduct(0);
    ASSERT_TRUE(document.history().canUndo());

    Menu opened = test::defaultMenu(2);  // three pictures
    opened.library->products[6].imageIndex = 3;
    opened.library->products[9].imageIndex = 200;
    opened.library->products[2].imageIndex = 2;
    opened.groups->groupCount = 9;
    // With three pictures, only indexes 0 to 2 exist. Products 6 (index 3) and 9 (index 200) fall
    // outside and are reset to 0, while product 2 keeps index 2. The returned 2 matches those two
    // resets.
    EXPECT_EQ(document.replaceMenu(std::move(opened)), 2);
    EXPECT_FALSE(document.history().canUndo());
    EXPECT_EQ(document.history().count(), 0);
    EXPECT_EQ(document.product(6).imageIndex, 0);
    EXPECT_EQ(document.product(9).imageIndex, 0);
    EXPECT_EQ(document.product(2).imageIndex, 2);
    // A group count of 9 is not kept; the document shows 0.
    EXPECT_EQ(document.groups().groupCount, 0);
}

TEST(MenuDocument, ChangedSaysWhatChangedAndWhetherItCameFromTheHistory) {
    MenuDocument document(startingMenu());
    QSignalSpy spy(&document, &MenuDocument::changed);
    // Takes the newest `changed` emission and reads its `MenuChange` argument, removing it from
    // the spy.
    const auto last = [&spy] { return spy.takeLast().at(0).value<MenuChange>(); };

    document.commitValue(7, {ProductValue::CookTemp}, 333);
    MenuChange change = last();
    EXPECT_EQ(change.parts, unsigned(MenuChange::Product));
    EXPECT_EQ(change.product, 7);
    EXPECT_FALSE(change.fromHistory);

    document.deleteProduct(0);  // product 1 is in lanes 1, 2, 7 and 8
    change = last();
    EXPECT_EQ(change.parts, unsigned(MenuChange::Product | MenuChange::Lanes));
    EXPECT_EQ(change.product, 0);

    // An undo reports `fromHistory`, and it touches the deleted and restored product 0 but not
    // product 7.
    document.history().undo();
    change = last();
    EXPECT_TRUE(change.fromHistory);
    EXPECT_TRUE(change.touchesProduct(0));
    EXPECT_FALSE(change.touchesProduct(7));

    document.deleteGroup(1);  // members of groups after it move down a bit
    change = last();
    EXPECT_TRUE(change.touches(MenuChange::Groups));
    EXPECT_TRUE(change.touches(MenuChange::AllProducts));
    EXPECT_TRUE(change.touchesProduct(11));

    // Product 4's picture index was 5. Deleting picture 2 shifts it down, so the change names
    // product 4 as well as the pictures.
    document.deleteImage(2);
    change = last();
    EXPECT_TRUE(change.touches(MenuChange::Images));
    EXPECT_TRUE(change.touches(MenuChange::Product));  // product 4's picture moved down with the list
    EXPECT_EQ(change.product, 4);

    document.replaceMenu(startingMenu());
    EXPECT_TRUE(last().isEverything());
    // Since `last()` removes only the newest emission each time, an empty spy here shows that no
    // call above emitted more than one signal.
    EXPECT_EQ(spy.count(), 0);
}

// A patch holds only the records that differ between two states.
TEST(MenuDocument, TheHistoryKeepsOnlyTheRecordsEachChangeRewrote) {
    MenuDocument document(startingMenu());
    document.commitValue(3, {ProductValue::CookTemp}, 330);
    document.chooseLane(0, 4, 8);
    document.setGroupOnOff(2, true);

    // Comparing a state with itself gives an empty patch.
    RecordPatch product = RecordPatch::between(document.library(), document.groups(), document.library(),
                                               document.groups());
    EXPECT_TRUE(product.empty());
    Menu after = document.menu();
    after.library->products[3].cookTemp = 331;
    product = RecordPatch::between(document.library(), document.groups(), *after.library, *after.groups);
    // Only product index 3 differs, and neither groups nor lanes are flagged.
    ASSERT_EQ(product.products().size(), 1u);
    EXPECT_EQ(product.products().front().index, 3);
    EXPECT_FALSE(product.changesGroups());
    EXPECT_FALSE(product.changesLanes());
    // The patch stays under two product records plus 128 bytes, about a before and an after copy
    // of the one product it holds.
    EXPECT_LT(product.heldBytes(), 2 * sizeof(Product) + 128);
}
