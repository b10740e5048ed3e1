/*
 * Builds the lanes panel: a group-entry box, a language box and twelve lane boxes laid out in two
 * blocks, and keeps them in step with the menu document. Choosing an entry or a language records
 * it in SelectLaneGroup or SelectLaneLanguage and the shared EditingState, then
 * loadSelectionFeilds refills the lists with fillLaneLists and selects the stored products with
 * showStoredLanes, with the lane signals blocked. Only a user pick in a lane runs
 * laneSelectionChanged, then SaveData, then document_.chooseLane. Document changes come back
 * through menuChanged, which redraws only while the view is visible and an entry is remembered.
 */
#include "ui/groups/lanes_view.h"

#include <QSignalBlocker>

#include "model/group_rules.h"
#include "ui/document/menu_document.h"
#include "ui/groups/group_text.h"
#include "ui/messages.h"
#include "ui/products/product_text.h"
#include "ui/view_builder.h"

namespace brisa {

using namespace build;

LanesView::LanesView(MenuDocument& document, EditingState& state, QWidget* parent)
    : ViewPanel(parent), document_(document), state_(state) {
    setUpView(this, "pnllanes", 9.75);
    buildControls();
    connectHandlers();
    // Connected only after the controls exist, because menuChanged reads lanegroup and the lane
    // boxes.
    connect(&document_, &MenuDocument::changed, this, &LanesView::menuChanged);
}

// ================================================================= building

void LanesView::buildControls() {
    ViewPanel* v = this;
    lanegrouplabel =
        label(v, "lanegrouplabel", QStringLiteral("MENU GROUPS"), Look::SectionHeader, QRect(30, 50, 110, 23));
    lanegroup = comboBox(v, "lanegroup", {}, 9.75, QRect(150, 50, 123, 24), Qt::white);
    languageselectionlabel = label(v, "languageselectionlabel", QStringLiteral("Input Language "), Look::SectionHeader,
                                   QRect(310, 50, 121, 23));
    languageselection = comboBox(v, "languageselection", languageNames(), 9.75, QRect(440, 50, 120, 24));

    // Two blocks of two columns and three rows: lanes 1-6 left, 7-12 right.
    constexpr int kRows[3] = {125, 200, 275};
    constexpr int kX[4] = {8, 155, 302, 449};
    QComboBox** boxes[kEditableLanes] = {&lane1, &lane2, &lane3, &lane4,  &lane5,  &lane6,
                                         &lane7, &lane8, &lane9, &lane10, &lane11, &lane12};
    for (int i = 0; i < kEditableLanes; ++i) {
        const int block = i / 6;
        const int inBlock = i % 6;
        // Example: lane 8 (i = 7) gives block 1 and inBlock 1, so x = kX[3] = 449 and y = kRows[0]
        // = 125; lane 3 (i = 2) gives x = kX[0] = 8 and y = kRows[1] = 200.
        const int x = kX[block * 2 + inBlock % 2];
        const int y = kRows[inBlock / 2];
        const QByteArray name = "lane" + QByteArray::number(i + 1);
        QComboBox* box = comboBox(v, name.constData(), {}, 9.75, QRect(x, y, 130, 24));
        box->setMaxVisibleItems(10);
        *boxes[i] = box;
    }

    lblMenuProducts = link(v, "lblMenuProducts", QStringLiteral("Menu Products"), {240, 434}, 275, 23);
}

std::array<QComboBox*, kEditableLanes> LanesView::laneBoxes() const {
    return {lane1, lane2, lane3, lane4, lane5, lane6, lane7, lane8, lane9, lane10, lane11, lane12};
}

void LanesView::connectHandlers() {
    connect(lanegroup, &QComboBox::currentIndexChanged, this, &LanesView::lanegroup_SelectedIndexChanged);
    connect(languageselection, &QComboBox::currentIndexChanged, this,
            &LanesView::languageselection_SelectedIndexChanged);
    using Handler = void (LanesView::*)();
    // Kept in the same order as laneBoxes(), so that box i is connected to the handler of lane i +
    // 1; reordering either list would store choices under the wrong lane.
    static constexpr Handler kLane[kEditableLanes] = {
        &LanesView::lane1_SelectedIndexChanged,  &LanesView::lane2_SelectedIndexChanged,
        &LanesView::lane3_SelectedIndexChanged,  &LanesView::lane4_SelectedIndexChanged,
        &LanesView::lane5_SelectedIndexChanged,  &LanesView::lane6_SelectedIndexChanged,
        &LanesView::lane7_SelectedIndexChanged,  &LanesView::lane8_SelectedIndexChanged,
        &LanesView::lane9_SelectedIndexChanged,  &LanesView::lane10_SelectedIndexChanged,
        &LanesView::lane11_SelectedIndexChanged, &LanesView::lane12_SelectedIndexChanged};
    const auto lanes = laneBoxes();
    for (int i = 0; i < kEditableLanes; ++i) {
        connect(lanes[i], &QComboBox::currentIndexChanged, this, kLane[i]);
    }
}

// ================================================================ showing

void LanesView::menuChanged(const MenuChange& change) {
    if (isHidden() || SelectLaneGroup < 1) {
        return;  // filled afresh when it opens
    }
    if (change.touches(MenuChange::Groups) || change.touches(MenuChange::Product) ||
        change.touches(MenuChange::AllProducts)) {
        // The entries and what each lane may offer may have changed with the
        // groups or the products (taken back or done again): all afresh, on
        // the remembered entry while it exists.
        const int count = userGroupCount(document_.groups());
        // Example: with three user groups the entries are 0..2 plus "ALL RECIPE" at 3, so
        // SelectLaneGroup is at most 4; after a delete leaves two groups, 4 becomes 3, which is
        // "ALL RECIPE" again.
        if (SelectLaneGroup > count + 1) {
            SelectLaneGroup = count + 1;
        }
        rebuildGroupEntries();
        const int entry = SelectLaneGroup - 1;
        {
            // Blocked so that lanegroup_SelectedIndexChanged does not run here; it would overwrite
            // state_.currentGroup and reload the lists a second time.
            const QSignalBlocker quiet(lanegroup);
            lanegroup->setCurrentIndex(entry);
        }
        fillLaneLists(entry);
        showStoredLanes(entry);
    } else if (change.touches(MenuChange::Lanes)) {
        // A change to the lanes alone leaves the entries and eligible products as they are, so
        // only the selections are redone.
        showStoredLanes(lanegroup->currentIndex());
    }
}

void LanesView::rebuildGroupEntries() {
    const QSignalBlocker quiet(lanegroup);
    lanegroup->clear();
    // Entry position is slot - 1, so "ALL RECIPE" always ends up last, at position userGroupCount.
    for (int slot = 1; slot <= userGroupCount(document_.groups()); ++slot) {
        lanegroup->addItem(groupName(document_.groups(), state_.currentInputLanguage, slot));
    }
    lanegroup->addItem(QString::fromUtf8(kAllRecipeEntry));
    lanegroup->setCurrentIndex(-1);
}

void LanesView::renameGroupEntries() {
    // Renaming entries keeps the selected one.
    const int count = userGroupCount(document_.groups());
    // The count() - 1 bound leaves the final "ALL RECIPE" entry untouched. setItemText does not
    // move the current index, so no handler runs and the selection stays.
    for (int entry = 0; entry < count && entry < lanegroup->count() - 1; ++entry) {
        lanegroup->setItemText(entry, groupName(document_.groups(), state_.currentInputLanguage, entry + 1));
    }
}

void LanesView::lanesclear() {
    for (QComboBox* lane : laneBoxes()) {
        const QSignalBlocker quiet(lane);
        lane->clear();
    }
}

void LanesView::showGroupProducts(int entry) { fillLaneLists(entry); }

void LanesView::fillLaneLists(int entry) {
    const ProductLibrary& library = document_.library();
    // A negative block means the entry maps to no lane block; the lists are then emptied and left
    // without items.
    const int block = laneBlockOfEntry(document_.groups(), entry);
    QStringList names;
    if (block >= 0) {
        for (int index : eligibleProducts(library, block)) {
            names << oneLineName(productName(library.products[index], state_.currentInputLanguage));
        }
    }
    for (QComboBox* lane : laneBoxes()) {
        const QSignalBlocker quiet(lane);
        lane->clear();
        lane->addItems(names);
        // QComboBox selects item 0 when items are added to an empty box; resetting to -1 keeps
        // every lane unselected until showStoredLanes runs.
        lane->setCurrentIndex(-1);
    }
}

void LanesView::showStoredLanes(int entry) {
    const int block = laneBlockOfEntry(document_.groups(), entry);
    if (block < 0) {
        return;
    }
    const ProductLibrary& library = document_.library();
    const auto lanes = laneBoxes();
    for (int lane = 0; lane < kEditableLanes; ++lane) {
        const QSignalBlocker quiet(lanes[lane]);
        // laneItemOf turns the stored product number into a list position, so that a lane whose
        // product is not eligible shows no selection.
        lanes[lane]->setCurrentIndex(laneItemOf(library, block, library.lanes.laneProduct[block][lane]));
    }
}

void LanesView::openFromLink() {
    // Not blocked: if the box was on another language, its handler runs first. The lines after it
    // then set English, rebuild the entries and reload, whether or not the box actually moved.
    languageselection->setCurrentIndex(0);
    state_.currentInputLanguage = 0;
    rebuildGroupEntries();
    state_.currentGroup = 0;
    loadSelectionFeilds();
    // The "ALL RECIPE" entry follows the user groups.
    lanegroup->setCurrentIndex(userGroupCount(document_.groups()));
}

void LanesView::loadSelectionFeilds() {
    const int count = userGroupCount(document_.groups());
    // A remembered entry that no longer exists falls back to "ALL RECIPE".
    if (SelectLaneGroup > count + 1) {
        SelectLaneGroup = count + 1;
    }
    // Right after rebuildGroupEntries nothing is selected, so stale items from the earlier entry
    // are removed.
    if (lanegroup->currentIndex() < 0) {
        lanesclear();
    }
    if (SelectLaneLanguage >= 1) {
        // If this moves the box, languageselection_SelectedIndexChanged runs. It returns early
        // whenever the box already matches state_.currentInputLanguage.
        languageselection->setCurrentIndex(SelectLaneLanguage - 1);
    }
    if (SelectLaneGroup < 1) {
        return;
    }
    const int entry = SelectLaneGroup - 1;
    if (entry < lanegroup->count()) {
        // Not blocked: a real move re-enters lanegroup_SelectedIndexChanged and, through it, this
        // method once more. That inner call finds the index already set, so no further signal
        // fires and the recursion stops.
        lanegroup->setCurrentIndex(entry);
    }
    // The lists are filled afresh for the entry whose lanes they show.
    fillLaneLists(entry);
    showStoredLanes(entry);
}

// The handler then sees the box equal to state_.currentInputLanguage, so only SelectLaneLanguage
// is updated and nothing is rebuilt.
void LanesView::startOver() { languageselection->setCurrentIndex(state_.currentInputLanguage); }

void LanesView::lanegroup_SelectedIndexChanged() {
    const int entry = lanegroup->currentIndex();
    if (entry < 0) {
        return;  // the entries are being rebuilt
    }
    SelectLaneGroup = entry + 1;
    // currentGroup is shared through EditingState, so the groups view reads the same entry
    // position.
    state_.currentGroup = entry;
    lanesclear();
    fillLaneLists(entry);
    loadSelectionFeilds();
}

void LanesView::languageselection_SelectedIndexChanged() {
    const int language = languageselection->currentIndex();
    if (language < 0) {
        return;
    }
    SelectLaneLanguage = language + 1;
    if (language == state_.currentInputLanguage) {
        return;
    }
    state_.currentInputLanguage = language;
    rebuildGroupEntries();
    // The rebuilt entries have none selected, so the shared group position goes back to the first
    // entry.
    state_.currentGroup = 0;
    loadSelectionFeilds();
}

// ================================================================ storing

void LanesView::SaveData(int lanegroupIndex, int laneProductIndex, int laneIndex) {
    const int block = laneBlockOfEntry(document_.groups(), lanegroupIndex);
    if (block < 0) {
        return;
    }
    // laneIndex arrives as 1..12 and the record is indexed from 0, so lane 1 is stored at position
    // 0 of the block.
    document_.chooseLane(block, laneIndex - 1, laneProductIndex);
}

void LanesView::laneSelectionChanged(int lane) {
    // The lane number 1..12 becomes array index 0..11.
    const int item = laneBoxes()[static_cast<std::size_t>(lane - 1)]->currentIndex();
    // A current index of -1 means no item is chosen, and it is never stored.
    if (item >= 0) {
        SaveData(lanegroup->currentIndex(), item, lane);
    }
}

// One handler per box, so each connection passes its own lane number to the shared code.
void LanesView::lane1_SelectedIndexChanged() { laneSelectionChanged(1); }
void LanesView::lane2_SelectedIndexChanged() { laneSelectionChanged(2); }
void LanesView::lane3_SelectedIndexChanged() { laneSelectionChanged(3); }
void LanesView::lane4_SelectedIndexChanged() { laneSelectionChanged(4); }
void LanesView::lane5_SelectedIndexChanged() { laneSelectionChanged(5); }
void LanesView::lane6_SelectedIndexChanged() { laneSelectionChanged(6); }
void LanesView::lane7_SelectedIndexChanged() { laneSelectionChanged(7); }
void LanesView::lane8_SelectedIndexChanged() { laneSelectionChanged(8); }
void LanesView::lane9_SelectedIndexChanged() { laneSelectionChanged(9); }
void LanesView::lane10_SelectedIndexChanged() { laneSelectionChanged(10); }
void LanesView::lane11_SelectedIndexChanged() { laneSelectionChanged(11); }
void LanesView::lane12_SelectedIndexChanged() { laneSelectionChanged(12); }

}  // namespace brisa
