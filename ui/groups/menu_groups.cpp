// The groups view: the user groups' names, ON/OFF state and member products.
// What a group may be and how it changes is decided by model/group_rules;
// this file shows the records and maps a refusal to its message.

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QSignalBlocker>

#include "model/charset.h"
#include "model/group_rules.h"
#include "model/utility.h"
#include "ui/frm_main.h"
#include "ui/messages.h"
#include "ui/products/product_text.h"

namespace brisa {

namespace {

// Columns of dgvMenuGroups and dgvMenuGroupProducts.
constexpr int kGroupNumberColumn = 0;
constexpr int kGroupNameColumn = 1;
// The member grid's columns run number, tick, name; only the name column's cells are created
// centred by cell().
constexpr int kMemberNumberColumn = 0;
constexpr int kMemberTickColumn = 1;
constexpr int kMemberNameColumn = 2;

// Converts the stored UTF-8 name at [language][slot] to a QString; callers pass 1-based slots, so
// grid row r reads slot r + 1.
QString groupName(const ProductGroups_Tag& groups, int language, int slot) {
    return QString::fromStdU16String(Utility_convertUtf8ToUnicode(groups.groupNames[language][slot]));
}

// The flags leave out Qt::ItemIsEditable, so a cell can be selected but never edited in place; the
// grid owns the item once setItem takes it.
QTableWidgetItem* readOnlyItem(const QString& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(alignment);
    return item;
}

// The cell of `row` and `column`, created on first use.
QTableWidgetItem* cell(DataGrid* grid, int row, int column) {
    QTableWidgetItem* item = grid->item(row, column);
    if (item == nullptr) {
        item = readOnlyItem({}, column == kMemberNameColumn ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        grid->setItem(row, column, item);
    }
    return item;
}

// With several rows selected this gives the first in the selection model's order; with none it
// gives -1.
int selectedRow(const DataGrid* grid) {
    const QModelIndexList rows = grid->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

}  // namespace

int frmMain::currentGroupSlot() const {
    // Maps the 0-based row to its 1-based slot, or to 0 when currentGroup is no user group. With 3
    // groups, currentGroup 1 gives slot 2, and currentGroup 3 (the lanes view's last entry) gives
    // 0.
    return currentGroup >= 0 && currentGroup < userGroupCount((*workingMenu.groups)) ? currentGroup + 1 : 0;
}

// ================================================================ showing

void frmMain::setGroupsView() {
    // Setting the combo first means its handler finds the language unchanged and returns at once.
    cbGroupLanguage->setCurrentIndex(currentInputLanguage);

    // The loop stops at whichever is shorter, the product count or the grid's rows.
    for (int row = 0; row < kProductCount && row < dgvMenuGroupProducts->rowCount(); ++row) {
        cell(dgvMenuGroupProducts, row, kMemberNumberColumn)->setText(QString::number(row + 1));
        cell(dgvMenuGroupProducts, row, kMemberTickColumn)->setCheckState(Qt::Unchecked);
    }

    // The count is normalised before any userGroupCount call below, so the rows and the lane
    // entries agree on it.
    normaliseGroupCount((*workingMenu.groups));
    // The rows and the lane entries are rebuilt from scratch; the first
    // group becomes current below.
    currentGroup = 0;
    fillGroupRows();
    {
        // Blocked so that clearing and refilling the lane combo does not run its change handlers
        // halfway through.
        const QSignalBlocker quiet(lanegroup);
        lanegroup->clear();
        for (int slot = 1; slot <= userGroupCount((*workingMenu.groups)); ++slot) {
            lanegroup->addItem(groupName(*workingMenu.groups, currentInputLanguage, slot));
        }
        // The fixed entry goes after the user groups, so its index equals userGroupCount and
        // currentGroupSlot turns it into 0.
        lanegroup->addItem(QString::fromUtf8(kAllRecipeEntry));
        lanegroup->setCurrentIndex(-1);
    }
    loadGroupAndProductNames();

    const bool anyGroup = userGroupCount((*workingMenu.groups)) > 0;
    if (anyGroup) {
        // The selection is not blocked here; the selection handler sees row 0 equal to
        // currentGroup and does nothing, so the group is loaded once, by the next line.
        dgvMenuGroups->selectRow(0);
        loadSelectedGroup();
    } else {
        // Blocked so that showing OFF with no group writes nothing through setGroupOnOff.
        const QSignalBlocker quietOn(rbGroupEnabled);
        const QSignalBlocker quietOff(rbGroupDisabled);
        rbGroupDisabled->setChecked(true);
        txtGroupName->vSetText({});
    }
    lblGroupName->setEnabled(anyGroup);
    txtGroupName->setEnabled(anyGroup);
    pnlGroupEnable->setEnabled(anyGroup);
}

void frmMain::fillGroupRows() {
    // Blocks the selection signals, so clearing and resizing the grid never reach
    // dgvMenuGroups_SelectionChanged and move currentGroup.
    const QSignalBlocker quiet(dgvMenuGroups->selectionModel());
    dgvMenuGroups->clearSelection();
    const int count = userGroupCount((*workingMenu.groups));
    // setRowCount drops rows beyond the count; setItem below replaces whatever items the kept rows
    // had.
    dgvMenuGroups->setRowCount(count);
    for (int row = 0; row < count; ++row) {
        dgvMenuGroups->setItem(row, kGroupNumberColumn, readOnlyItem(QString::number(row + 1)));
        dgvMenuGroups->setItem(row, kGroupNameColumn,
                               readOnlyItem(groupName(*workingMenu.groups, currentInputLanguage, row + 1), Qt::AlignCenter));
    }
    // Called after the items exist, because showGroupRowFonts skips any missing cell.
    showGroupRowFonts();
}

void frmMain::showGroupRowFonts() {
    for (int row = 0; row < dgvMenuGroups->rowCount(); ++row) {
        // Only the stored value 1 counts as ON; any other value shows the row in normal weight.
        const bool on = (*workingMenu.groups).groupEnabled[row + 1] == 1;
        for (int column : {kGroupNumberColumn, kGroupNameColumn}) {
            if (QTableWidgetItem* item = dgvMenuGroups->item(row, column)) {
                // Each cell starts from the grid's own font, so a row that goes OFF loses its bold
                // again.
                QFont font = dgvMenuGroups->font();
                font.setBold(on);
                item->setFont(font);
            }
        }
    }
}

void frmMain::loadGroupAndProductNames() {
    const int count = userGroupCount((*workingMenu.groups));
    for (int row = 0; row < count && row < dgvMenuGroups->rowCount(); ++row) {
        cell(dgvMenuGroups, row, kGroupNameColumn)->setText(groupName(*workingMenu.groups, currentInputLanguage, row + 1));
    }
    // Renaming entries keeps the selected one.
    for (int entry = 0; entry < count && entry < lanegroup->count() - 1; ++entry) {
        lanegroup->setItemText(entry, groupName(*workingMenu.groups, currentInputLanguage, entry + 1));
    }
    for (int row = 0; row < kProductCount && row < dgvMenuGroupProducts->rowCount(); ++row) {
        const QString name = productName((*workingMenu.library).products[row], currentInputLanguage);
        QTableWidgetItem* item = cell(dgvMenuGroupProducts, row, kMemberNameColumn);
        // The cell shows the name on one line; the tool tip keeps the full name.
        item->setText(oneLineName(name));
        item->setToolTip(name);
    }
}

void frmMain::loadSelectedGroup() {
    // From the lanes view currentGroup may be the "ALL RECIPE" entry, which
    // has no row here.
    if (const int slot = currentGroupSlot(); slot != 0) {
        // The length limit depends on the language, so it is set before the text is put in.
        txtGroupName->setMaxLength(groupNameMaxChars(currentInputLanguage));
        txtGroupName->vSetText(groupName(*workingMenu.groups, currentInputLanguage, slot));
        {
            // Showing a group is no switch: several ON groups from a file stay ON.
            const QSignalBlocker quietOn(rbGroupEnabled);
            const QSignalBlocker quietOff(rbGroupDisabled);
            ((*workingMenu.groups).groupEnabled[slot] == 1 ? rbGroupEnabled : rbGroupDisabled)->setChecked(true);
        }
        // Refreshes the row from the stored name, which also undoes any unsaved text the row might
        // show.
        cell(dgvMenuGroups, currentGroup, kGroupNameColumn)->setText(groupName(*workingMenu.groups, currentInputLanguage, slot));
        showGroupRowFonts();
        for (int row = 0; row < kProductCount && row < dgvMenuGroupProducts->rowCount(); ++row) {
            cell(dgvMenuGroupProducts, row, kMemberTickColumn)
                ->setCheckState(isGroupMember((*workingMenu.library).products[row], slot) ? Qt::Checked : Qt::Unchecked);
        }
    }
    // Runs even when there is no slot, so the lane lists still follow the "ALL RECIPE" entry.
    fillLaneLists(currentGroup);
}

void frmMain::dgvMenuGroups_SelectionChanged() {
    const int row = selectedRow(dgvMenuGroups);
    // An empty selection or a reselection of the current row causes no reload, so the name box
    // keeps its text.
    if (row >= 0 && row != currentGroup) {
        currentGroup = row;
        loadSelectedGroup();
    }
}

void frmMain::cbGroupLanguage_SelectedIndexChanged() {
    const int language = cbGroupLanguage->currentIndex();
    // -1 comes from an empty combo; the same language needs no work.
    if (language < 0 || language == currentInputLanguage) {
        return;
    }
    currentInputLanguage = language;
    loadGroupAndProductNames();
    // The product names were renamed above, but with no group there is no name or ticks to load.
    if (userGroupCount((*workingMenu.groups)) > 0) {
        loadSelectedGroup();
    }
}

// ============================================================== membership

void frmMain::dgvMenuGroupProducts_CellMouseClick(int row, int column, Qt::MouseButton button,
                                                  QPoint positionInCell) {
    Q_UNUSED(column);
    Q_UNUSED(positionInCell);
    // Only the left button toggles membership; other buttons change nothing.
    if (button == Qt::LeftButton) {
        groupProductClicked(row);
    }
}

void frmMain::groupProductClicked(int index) {
    const int slot = currentGroupSlot();
    if (slot == 0 || index < 0 || index >= kProductCount) {
        return;
    }
    Product& product = (*workingMenu.library).products[index];
    // The tick is read back from the product rather than flipped, and it is left alone when the
    // toggle reports no change.
    if (toggleGroupMember(product, slot)) {
        cell(dgvMenuGroupProducts, index, kMemberTickColumn)
            ->setCheckState(isGroupMember(product, slot) ? Qt::Checked : Qt::Unchecked);
    }
}

void frmMain::dgvMenuGroupProducts_SelectionChanged() {
    // The ticks show membership; a highlighted row would only suggest a
    // current product that this view does not have.
    if (dgvMenuGroupProducts->selectionModel()->hasSelection()) {
        // The check ends the recursion: clearSelection signals again, and the second call finds
        // nothing selected.
        dgvMenuGroupProducts->clearSelection();
    }
}

// ====================================================== adding and deleting

void frmMain::btnAddGroup_Click() { addNewGroup(); }
void frmMain::btnDeleteGroup_Click() { deleteSelectedGroup(); }

void frmMain::addNewGroup() {
    // addGroup returns the new group's 1-based slot, or 0 when no more groups fit.
    const int slot = addGroup((*workingMenu.groups));
    if (slot == 0) {
        dialogs().message(QString::fromUtf8(kMaxGroupsReached));
    } else {
        currentGroup = slot - 1;
        {
            // Blocked so that the selection handler does not load the group as well;
            // loadSelectedGroup below loads it once.
            const QSignalBlocker quiet(dgvMenuGroups->selectionModel());
            dgvMenuGroups->setRowCount(slot);
            dgvMenuGroups->setItem(currentGroup, kGroupNumberColumn, readOnlyItem(QString::number(slot)));
            // The name cell starts empty; loadSelectedGroup fills it from the stored name.
            dgvMenuGroups->setItem(currentGroup, kGroupNameColumn, readOnlyItem({}, Qt::AlignCenter));
            dgvMenuGroups->selectRow(currentGroup);
        }
        loadSelectedGroup();
        pnlGroupEnable->setEnabled(true);
    }
    // The name box is enabled and focused whether or not a group was added.
    lblGroupName->setEnabled(true);
    txtGroupName->setEnabled(true);
    txtGroupName->setFocus(Qt::OtherFocusReason);
}

void frmMain::deleteSelectedGroup() {
    const int slot = currentGroupSlot();
    // Needs both a selected row and a current user group.
    if (selectedRow(dgvMenuGroups) < 0 || slot == 0) {
        return;
    }
    if (dialogs().message(QString::fromUtf8(kDeleteGroupQuestion), QString::fromUtf8(kDeleteCaption),
                          QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
        return;
    }
    // The product library goes along with the groups, since membership is kept on the products.
    deleteGroup((*workingMenu.library), (*workingMenu.groups), slot);

    const int count = userGroupCount((*workingMenu.groups));
    // With the last group gone the whole view is rebuilt, as for a menu without groups.
    if (count == 0) {
        setGroupsView();
        return;
    }
    // The next group has moved into the current row; after the last row the
    // new last one is current.
    currentGroup = std::min(currentGroup, count - 1);
    fillGroupRows();
    {
        const QSignalBlocker quiet(dgvMenuGroups->selectionModel());
        dgvMenuGroups->selectRow(currentGroup);
    }
    loadSelectedGroup();
}

// ================================================================== ON/OFF

void frmMain::rbGroupEnabled_CheckedChanged() { setGroupOnOff(rbGroupEnabled->isChecked()); }

void frmMain::setGroupOnOff(bool isEnabled) {
    const int slot = currentGroupSlot();
    if (slot == 0) {
        return;
    }
    // The qualified name calls the free function in brisa, not this member, which would call
    // itself.
    brisa::setGroupOnOff((*workingMenu.groups), slot, isEnabled);
    // Every row's weight is re-read from groupEnabled, so any change the model made to other slots
    // also shows.
    showGroupRowFonts();
}

// ============================================================== name entry

void frmMain::txtGroupName_KeyDown(QKeyEvent* event, bool* handled) {
    // Both the main Return key and the keypad Enter key commit.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Leaving the box commits the name.
        dgvMenuGroups->setFocus(Qt::OtherFocusReason);
        *handled = true;
    } else if (txtGroupName->runEditingShortcut(event)) {
        // A paste meets txtGroupName_Pasting, which refuses a text with a
        // character that is not mapped; the box's limits cut what does not fit.
        *handled = true;
    }
}

void frmMain::txtGroupName_KeyPress(QKeyEvent* event, bool* handled) {
    const QString typed = event->text();
    // One unmapped character drops the whole key event; an event with empty text, such as a lone
    // modifier, passes.
    for (const QChar c : typed) {
        if (!KorvoCharSet_isCharMapped(c.unicode(), static_cast<std::uint8_t>(currentInputLanguage))) {
            *handled = true;  // ignored
            return;
        }
    }
}

void frmMain::txtGroupName_Pasting(const QString& text, bool* refused) {
    // The box keeps one line: what follows a line break never goes in.
    for (const QChar c : text) {
        // The loop stops at the first line break, so the characters after it are never checked.
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            break;
        }
        if (!KorvoCharSet_isCharMapped(c.unicode(), static_cast<std::uint8_t>(currentInputLanguage))) {
            *refused = true;
            return;
        }
    }
}

// Leaving the box is the only thing that commits the name; the Return key works by moving the
// focus away.
void frmMain::txtGroupName_Leave() { saveGroupName(); }

bool frmMain::saveGroupName() {
    const int slot = currentGroupSlot();
    if (slot == 0) {
        return false;
    }
    const QString text = txtGroupName->szGetText();
    const GroupNameCheck check = commitGroupName((*workingMenu.groups), slot, currentInputLanguage, text.toStdU16String());
    // Each refusal shows its message and then falls through to restore the stored name below.
    switch (check) {
    case GroupNameCheck::Accepted:
        cell(dgvMenuGroups, currentGroup, kGroupNameColumn)->setText(groupName(*workingMenu.groups, currentInputLanguage, slot));
        return true;
    case GroupNameCheck::Empty:
        dialogs().message(QString::fromUtf8(kGroupNameEmpty));
        break;
    case GroupNameCheck::Reserved:
        // A typed text X becomes the message "X" followed by " group name is reserved!".
        dialogs().message(QLatin1Char('"') + text + QLatin1Char('"') + QString::fromUtf8(kGroupNameReservedAfter));
        break;
    case GroupNameCheck::Duplicated:
        dialogs().message(QString::fromUtf8(kGroupNameDuplicated));
        break;
    case GroupNameCheck::TooLong:
    case GroupNameCheck::NoGroup:
        // The box takes no name longer than its field; nothing to tell.
        break;
    }
    // After any refusal the box goes back to the stored name, so the box and the model agree.
    txtGroupName->vSetText(groupName(*workingMenu.groups, currentInputLanguage, slot));
    return false;
}

bool frmMain::isAnyGroupNameEmpty() {
    // The result is the 1-based number of the first group without a name in this language, or 0
    // when every group has one; 2 gives "Can not save file. Group 2 name is empty!".
    const int row = firstGroupWithoutName((*workingMenu.groups), currentInputLanguage);
    if (row == 0) {
        return false;
    }
    dialogs().message(QString::fromUtf8(kGroupNameEmptyBefore) + QString::number(row) +
                          QString::fromUtf8(kGroupNameEmptyAfter),
                      QString::fromUtf8(kWarningDotsCaption), QMessageBox::Warning, QMessageBox::Ok);
    // True means the warning was shown and the save should stop.
    return true;
}

}  // namespace brisa
