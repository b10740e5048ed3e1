// The lanes view: the product each of the twelve lanes offers, per group.
// The twelve lane lists work alike through laneBoxes(); which products a lane
// may offer and which number a choice stores are model/group_rules' to say.
//
// Only a choice the user makes is stored. The lists are filled and their
// stored products selected with their signals blocked, so that showing never
// writes a lane byte: a stored number that is not eligible (switched off,
// not a member, beyond 40) shows no selection and stays as it is.

#include <QSignalBlocker>

#include "model/group_rules.h"
#include "ui/frm_main.h"
#include "ui/products/product_text.h"

namespace brisa {

void frmMain::lanesclear() {
    for (QComboBox* lane : laneBoxes()) {
        const QSignalBlocker quiet(lane);
        lane->clear();
    }
}

void frmMain::fillLaneLists(int entry) {
    const ProductLibrary& library = *workingMenu.library;
    const int block = laneBlockOfEntry(*workingMenu.groups, entry);
    QStringList names;
    if (block >= 0) {
        for (int index : eligibleProducts(library, block)) {
            names << oneLineName(productName(library.products[index], currentInputLanguage));
        }
    }
    for (QComboBox* lane : laneBoxes()) {
        const QSignalBlocker quiet(lane);
        lane->clear();
        lane->addItems(names);
        lane->setCurrentIndex(-1);
    }
}

void frmMain::loadSelectionFeilds() {
    const ProductGroups_Tag& groups = *workingMenu.groups;
    const int count = userGroupCount(groups);
    // A remembered entry that no longer exists falls back to "ALL RECIPE".
    if (SelectLaneGroup > count + 1) {
        SelectLaneGroup = count + 1;
    }
    showOnlyView(pnllanes);
    if (lanegroup->currentIndex() < 0) {
        lanesclear();
    }
    if (SelectLaneLanguage >= 1) {
        languageselection->setCurrentIndex(SelectLaneLanguage - 1);
    }
    if (SelectLaneGroup < 1) {
        return;
    }
    const int entry = SelectLaneGroup - 1;
    if (entry < lanegroup->count()) {
        lanegroup->setCurrentIndex(entry);
    }

    // The lists are filled afresh for the entry whose lanes they show.
    fillLaneLists(entry);
    const int block = laneBlockOfEntry(groups, entry);
    if (block < 0) {
        return;
    }
    const ProductLibrary& library = *workingMenu.library;
    const auto lanes = laneBoxes();
    for (int lane = 0; lane < kEditableLanes; ++lane) {
        const QSignalBlocker quiet(lanes[lane]);
        lanes[lane]->setCurrentIndex(laneItemOf(library, block, library.lanes.laneProduct[block][lane]));
    }
}

void frmMain::lanegroup_SelectedIndexChanged() {
    const int entry = lanegroup->currentIndex();
    if (entry < 0) {
        return;  // the entries are being rebuilt
    }
    SelectLaneGroup = entry + 1;
    currentGroup = entry;
    lanesclear();
    loadSelectedGroup();
    loadSelectionFeilds();
}

void frmMain::languageselection_SelectedIndexChanged() {
    const int language = languageselection->currentIndex();
    if (language < 0) {
        return;
    }
    SelectLaneLanguage = language + 1;
    if (language == currentInputLanguage) {
        return;
    }
    currentInputLanguage = language;
    loadGroupAndProductNames();
    setGroupsView();
    loadSelectedGroup();
    loadSelectionFeilds();
}

void frmMain::SaveData(int lanegroupIndex, int laneProductIndex, int laneIndex) {
    const int block = laneBlockOfEntry(*workingMenu.groups, lanegroupIndex);
    if (block < 0) {
        return;
    }
    storeLaneChoice(*workingMenu.library, block, laneIndex - 1, laneProductIndex);
}

void frmMain::laneSelectionChanged(int lane) {
    const int item = laneBoxes()[lane - 1]->currentIndex();
    if (item >= 0) {
        SaveData(lanegroup->currentIndex(), item, lane);
    }
}

void frmMain::lane1_SelectedIndexChanged() { laneSelectionChanged(1); }
void frmMain::lane2_SelectedIndexChanged() { laneSelectionChanged(2); }
void frmMain::lane3_SelectedIndexChanged() { laneSelectionChanged(3); }
void frmMain::lane4_SelectedIndexChanged() { laneSelectionChanged(4); }
void frmMain::lane5_SelectedIndexChanged() { laneSelectionChanged(5); }
void frmMain::lane6_SelectedIndexChanged() { laneSelectionChanged(6); }
void frmMain::lane7_SelectedIndexChanged() { laneSelectionChanged(7); }
void frmMain::lane8_SelectedIndexChanged() { laneSelectionChanged(8); }
void frmMain::lane9_SelectedIndexChanged() { laneSelectionChanged(9); }
void frmMain::lane10_SelectedIndexChanged() { laneSelectionChanged(10); }
void frmMain::lane11_SelectedIndexChanged() { laneSelectionChanged(11); }
void frmMain::lane12_SelectedIndexChanged() { laneSelectionChanged(12); }

}  // namespace brisa
