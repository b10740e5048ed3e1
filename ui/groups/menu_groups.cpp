// The groups view: the user groups' names, ON/OFF state and member products.

#include <QKeyEvent>

#include "ui/frm_main.h"

namespace brisa {

// Refreshes the groups view from the groups record and refills the lanegroup entries.
void frmMain::setGroupsView() {}
// Asks "Delete selected group?", then deletes the selected group.
void frmMain::deleteSelectedGroup() {}
// Shows the group and product names in the chosen language.
void frmMain::cbGroupLanguage_SelectedIndexChanged() {}
// Toggles the clicked product's membership of the current group.
void frmMain::dgvMenuGroupProducts_CellMouseClick(int /*row*/, int /*column*/, Qt::MouseButton /*button*/,
                                                  QPoint /*positionInCell*/) {}
// The group product list never shows a selection: a selected row is deselected at once.
void frmMain::dgvMenuGroupProducts_SelectionChanged() {}
// Shows the selected group.
void frmMain::dgvMenuGroups_SelectionChanged() {}
// Adds a group without a name (at most seven).
void frmMain::btnAddGroup_Click() {}
void frmMain::btnDeleteGroup_Click() { deleteSelectedGroup(); }
// Filters the keys of the group name box (clipboard and undo keys).
void frmMain::txtGroupName_KeyDown(QKeyEvent* /*event*/, bool* /*handled*/) {}
// Lets through only the characters of the current language's character set.
void frmMain::txtGroupName_KeyPress(QKeyEvent* /*event*/, bool* /*handled*/) {}
// Commits the typed group name.
void frmMain::txtGroupName_Leave() {}
// Switches the current group ON (and every other OFF) or OFF.
void frmMain::rbGroupEnabled_CheckedChanged() {}

}  // namespace brisa
