// The groups view (pnlMenuGroups): the user groups' names, ON/OFF state and
// member products. What a group may be and how it changes is decided by
// model/group_rules; this view shows the records, maps a refusal to its
// message and hands every change to the document as a command.
#pragma once

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "ui/custom_text_box.h"
#include "ui/document/menu_change.h"
#include "ui/editing_state.h"
#include "ui/widgets.h"

class QKeyEvent;

namespace brisa {

class Dialogs;
class MenuDocument;

// True, after its warning, when a user group has no name in `language`;
// such a menu is not saved. Needs no groups view: a menu opened from a file
// may have such a group before the view was ever shown.
bool warnOfGroupWithoutName(const MenuDocument& document, int language, Dialogs& dialogs);

class GroupsView : public ViewPanel {
    Q_OBJECT
public:
    GroupsView(MenuDocument& document, EditingState& state, Dialogs& dialogs, QWidget* parent = nullptr);

    // ---------------------------------------------------------- controls
    QLabel* lblGroupSetup = nullptr;
    QLabel* lblInputLanguage = nullptr;
    QComboBox* cbGroupLanguage = nullptr;
    QLabel* lblGroupProducts = nullptr;
    QLabel* lblGroups = nullptr;
    // columns: dataGridViewTextBoxColumn1 (number), Column3 (tick box), dataGridViewTextBoxColumn2 (name)
    DataGrid* dgvMenuGroupProducts = nullptr;
    // columns: dataGridViewTextBoxColumn3 (number), dataGridViewTextBoxColumn4 (name)
    DataGrid* dgvMenuGroups = nullptr;
    QPushButton* btnAddGroup = nullptr;
    QPushButton* btnDeleteGroup = nullptr;
    QLabel* lblGroupName = nullptr;
    CustomTextBox* txtGroupName = nullptr;
    QFrame* pnlGroupEnable = nullptr;
    QRadioButton* rbGroupEnabled = nullptr;
    QRadioButton* rbGroupDisabled = nullptr;
    LinkLabel* linkLabel1 = nullptr;

    EditingState& state() { return state_; }

    // --------------------------------------------------------- operations
    // Fills the whole view from the groups record and makes the first group
    // current (tells the lanes view to rebuild its group entries).
    void setGroupsView();
    // Group rows and product rows in the current language (the lanes view's
    // entries follow).
    void loadGroupAndProductNames();
    // Shows the current group: name box, ON/OFF, bold ON rows, ticks.
    void loadSelectedGroup();
    // Toggles the membership of product `index` in the current group.
    void groupProductClicked(int index);
    void addNewGroup();
    void deleteSelectedGroup();
    void setGroupOnOff(bool isEnabled);
    // Commits the name box as the current group's name in the current
    // language; false (after its message) when refused, the box then showing
    // the stored name again.
    bool saveGroupName();
    // The slot of the current group, or 0 when no user group is current.
    int currentGroupSlot() const;
    // A name is being typed in the box, or was when "Delete Group" was
    // pressed and awaits the answer: closing the window commits it.
    bool isNameBeingTyped() const;

    // ---------------------------------------------------------- handlers
    void cbGroupLanguage_SelectedIndexChanged();
    void dgvMenuGroupProducts_CellMouseClick(int row, int column, Qt::MouseButton button, QPoint positionInCell);
    void dgvMenuGroupProducts_SelectionChanged();
    void dgvMenuGroups_SelectionChanged();
    void btnAddGroup_Click();
    void btnDeleteGroup_Click();
    void txtGroupName_KeyDown(QKeyEvent* event, bool* handled);
    void txtGroupName_KeyPress(QKeyEvent* event, bool* handled);
    // Text pasted or dropped into the name box, whatever way: refused whole
    // when a character of it is not mapped.
    void txtGroupName_Pasting(const QString& text, bool* refused);
    void txtGroupName_Leave();
    void rbGroupEnabled_CheckedChanged();

signals:
    // The lanes view's group entries are to be built afresh (setGroupsView)
    // or renamed in the current language (loadGroupAndProductNames).
    void groupEntriesRebuilt();
    void groupNamesShown();
    // A group was shown (its position among the entries, as currentGroup):
    // the lane lists hold its eligible products.
    void groupShown(int entry);

private:
    void buildControls();
    void connectHandlers();
    void menuChanged(const MenuChange& change);
    // The name, the switch and the member ticks of user group `slot`.
    void showGroup(int slot);
    // Rebuilds the rows of dgvMenuGroups from the record, without running
    // its selection handler.
    void fillGroupRows();
    // ON rows bold, all others regular.
    void showGroupRowFonts();
    // The current row selected silently, the group shown, the name box and
    // the ON/OFF switch enabled while there is a group.
    void showCurrentGroup();

    bool eventFilter(QObject* watched, QEvent* event) override;

    MenuDocument& document_;
    EditingState& state_;
    Dialogs& dialogs_;
    // The name box was left for "Delete Group": its text is neither
    // committed nor refused until the delete question has been answered.
    bool nameLeftForDelete_ = false;
};

}  // namespace brisa
