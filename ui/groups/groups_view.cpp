#include "ui/groups/groups_view.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>
#include <utility>

#include "model/charset.h"
#include "model/display_text.h"
#include "model/group_rules.h"
#include "ui/dialogs.h"
#include "ui/document/menu_document.h"
#include "ui/fonts.h"
#include "ui/groups/group_text.h"
#include "ui/messages.h"
#include "ui/products/product_text.h"
#include "ui/view_builder.h"

namespace brisa {

using namespace build;

namespace {

// Columns of dgvMenuGroups and dgvMenuGroupProducts.
constexpr int kGroupNumberColumn = 0;
constexpr int kGroupNameColumn = 1;
constexpr int kMemberNumberColumn = 0;
constexpr int kMemberTickColumn = 1;
constexpr int kMemberNameColumn = 2;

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

int selectedRow(const DataGrid* grid) {
    const QModelIndexList rows = grid->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

}  // namespace

GroupsView::GroupsView(MenuDocument& document, EditingState& state, Dialogs& dialogs, QWidget* parent)
    : ViewPanel(parent), document_(document), state_(state), dialogs_(dialogs) {
    setUpView(this, "pnlMenuGroups", 9.75);
    buildControls();
    connectHandlers();
    connect(&document_, &MenuDocument::changed, this, &GroupsView::menuChanged);
}

// ================================================================= building

void GroupsView::buildControls() {
    ViewPanel* v = this;
    lblGroupSetup = label(v, "lblGroupSetup", QStringLiteral("GROUP SET UP"), Look::SectionHeader, QRect(12, 24, 564, 23));
    lblInputLanguage =
        label(v, "lblInputLanguage", QStringLiteral("Input Language"), Look::Caption, QRect(12, 52, 121, 24));
    cbGroupLanguage = comboBox(v, "cbGroupLanguage", languageNames(), 9.75, QRect(174, 51, 114, 23));
    lblGroupProducts =
        label(v, "lblGroupProducts", QStringLiteral("GROUP PRODUCTS"), Look::SectionHeader, QRect(302, 51, 275, 23));
    lblGroups = label(v, "lblGroups", QStringLiteral("MENU GROUPS"), Look::SectionHeader, QRect(12, 78, 276, 23));

    dgvMenuGroupProducts = grid(v, "dgvMenuGroupProducts", QRect(301, 78, 275, 403), true);
    dgvMenuGroupProducts->setColumnCount(3);
    dgvMenuGroupProducts->setColumnWidth(0, 30);   // dataGridViewTextBoxColumn1, number
    // Column3, tick box, as narrow as its content (the header's own minimum
    // would make it wider): the three columns then fit beside the vertical
    // scroll bar, and a click never scrolls the list sideways.
    dgvMenuGroupProducts->horizontalHeader()->setMinimumSectionSize(1);
    dgvMenuGroupProducts->setColumnWidth(
        1, dgvMenuGroupProducts->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, dgvMenuGroupProducts) + 6);
    dgvMenuGroupProducts->setColumnWidth(2, 205);  // dataGridViewTextBoxColumn2, name
    // One row per product slot; the groups view fills them when it opens.
    dgvMenuGroupProducts->setRowCount(kProductCount);
    for (int row = 0; row < kProductCount; ++row) {
        for (int column = 0; column < 3; ++column) {
            QTableWidgetItem* item = cell(dgvMenuGroupProducts, row, column);
            if (column == kMemberTickColumn) {
                item->setCheckState(Qt::Unchecked);
            }
        }
    }

    dgvMenuGroups = grid(v, "dgvMenuGroups", QRect(12, 104, 275, 143), false);
    dgvMenuGroups->setColumnCount(2);
    dgvMenuGroups->setColumnWidth(0, 40);   // dataGridViewTextBoxColumn3, number
    dgvMenuGroups->setColumnWidth(1, 233);  // dataGridViewTextBoxColumn4, name

    btnAddGroup = button(v, "btnAddGroup", QStringLiteral("Add Group"), QRect(45, 253, 101, 28));
    btnDeleteGroup = button(v, "btnDeleteGroup", QStringLiteral("Delete Group"), QRect(152, 253, 101, 28));

    lblGroupName = label(v, "lblGroupName", QStringLiteral("Group Name"), Look::Caption, QRect(12, 284, 106, 23));
    txtGroupName = named(new CustomTextBox(v), "txtGroupName");
    txtGroupName->setMultiline(false);
    txtGroupName->setMaxLength(9);
    // A name's field holds 27 bytes of UTF-8; ten kana would take 30.
    txtGroupName->setMaxUtf8Bytes(kGroupNameTextBytes);
    txtGroupName->setFont(fonts::value(9.75, true));
    txtGroupName->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    txtGroupName->document()->setDocumentMargin(1);
    v->place(txtGroupName, QRect(124, 284, 163, 22));

    pnlGroupEnable = borderedPanel(v, "pnlGroupEnable", QRect(12, 311, 275, 23));
    rbGroupEnabled = radio(pnlGroupEnable, "rbGroupEnabled", QLatin1String(kGroupOnTexts.on), {3, 1});
    rbGroupDisabled = radio(pnlGroupEnable, "rbGroupDisabled", QLatin1String(kGroupOnTexts.off), {151, 1}, true);

    linkLabel1 = link(v, "linkLabel1", QStringLiteral("Lane Products"), {100, 400});
}

void GroupsView::connectHandlers() {
    connect(cbGroupLanguage, &QComboBox::currentIndexChanged, this, &GroupsView::cbGroupLanguage_SelectedIndexChanged);
    connect(dgvMenuGroupProducts, &DataGrid::cellMouseClick, this, &GroupsView::dgvMenuGroupProducts_CellMouseClick);
    connect(dgvMenuGroupProducts->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &GroupsView::dgvMenuGroupProducts_SelectionChanged);
    connect(dgvMenuGroups->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &GroupsView::dgvMenuGroups_SelectionChanged);
    connect(btnAddGroup, &QPushButton::clicked, this, &GroupsView::btnAddGroup_Click);
    connect(btnDeleteGroup, &QPushButton::clicked, this, &GroupsView::btnDeleteGroup_Click);
    btnDeleteGroup->installEventFilter(this);
    connect(txtGroupName, &CustomTextBox::keyDown, this, &GroupsView::txtGroupName_KeyDown);
    connect(txtGroupName, &CustomTextBox::keyPress, this, &GroupsView::txtGroupName_KeyPress);
    connect(txtGroupName, &CustomTextBox::pasting, this, &GroupsView::txtGroupName_Pasting);
    connect(rbGroupEnabled, &QRadioButton::toggled, this, &GroupsView::rbGroupEnabled_CheckedChanged);
}

int GroupsView::currentGroupSlot() const {
    return state_.currentGroup >= 0 && state_.currentGroup < userGroupCount(document_.groups())
               ? state_.currentGroup + 1
               : 0;
}

// ================================================================ showing

void GroupsView::menuChanged(const MenuChange& change) {
    // A hidden view is filled afresh when it opens; a shown one follows
    // every change of the groups and of the products (names, members),
    // keeping its current group where it still exists.
    if (isHidden() || !(change.touches(MenuChange::Groups) || change.touches(MenuChange::Product) ||
                        change.touches(MenuChange::AllProducts))) {
        return;
    }
    state_.currentGroup = std::clamp(state_.currentGroup, 0, std::max(userGroupCount(document_.groups()) - 1, 0));
    fillGroupRows();
    loadGroupAndProductNames();
    showCurrentGroup();
}

void GroupsView::setGroupsView() {
    cbGroupLanguage->setCurrentIndex(state_.currentInputLanguage);

    for (int row = 0; row < kProductCount && row < dgvMenuGroupProducts->rowCount(); ++row) {
        cell(dgvMenuGroupProducts, row, kMemberNumberColumn)->setText(QString::number(row + 1));
        cell(dgvMenuGroupProducts, row, kMemberTickColumn)->setCheckState(Qt::Unchecked);
    }

    // The rows and the lane entries are rebuilt from scratch; the first
    // group becomes current below.
    state_.currentGroup = 0;
    fillGroupRows();
    emit groupEntriesRebuilt();
    loadGroupAndProductNames();
    showCurrentGroup();
}

void GroupsView::showCurrentGroup() {
    const bool anyGroup = userGroupCount(document_.groups()) > 0;
    if (anyGroup) {
        {
            const QSignalBlocker quiet(dgvMenuGroups->selectionModel());
            dgvMenuGroups->selectRow(state_.currentGroup);
        }
        loadSelectedGroup();
    } else {
        const QSignalBlocker quietOn(rbGroupEnabled);
        const QSignalBlocker quietOff(rbGroupDisabled);
        rbGroupDisabled->setChecked(true);
        txtGroupName->vSetText({});
    }
    lblGroupName->setEnabled(anyGroup);
    txtGroupName->setEnabled(anyGroup);
    pnlGroupEnable->setEnabled(anyGroup);
}

void GroupsView::fillGroupRows() {
    const QSignalBlocker quiet(dgvMenuGroups->selectionModel());
    dgvMenuGroups->clearSelection();
    const int count = userGroupCount(document_.groups());
    dgvMenuGroups->setRowCount(count);
    for (int row = 0; row < count; ++row) {
        dgvMenuGroups->setItem(row, kGroupNumberColumn, readOnlyItem(QString::number(row + 1)));
        dgvMenuGroups->setItem(row, kGroupNameColumn,
                               readOnlyItem(groupName(document_.groups(), state_.currentInputLanguage, row + 1),
                                            Qt::AlignCenter));
    }
    showGroupRowFonts();
}

void GroupsView::showGroupRowFonts() {
    for (int row = 0; row < dgvMenuGroups->rowCount(); ++row) {
        const bool on = document_.groups().groupEnabled[row + 1] == 1;
        for (int column : {kGroupNumberColumn, kGroupNameColumn}) {
            if (QTableWidgetItem* item = dgvMenuGroups->item(row, column)) {
                QFont font = dgvMenuGroups->font();
                font.setBold(on);
                item->setFont(font);
            }
        }
    }
}

void GroupsView::loadGroupAndProductNames() {
    const ProductGroups_Tag& groups = document_.groups();
    const int count = userGroupCount(groups);
    for (int row = 0; row < count && row < dgvMenuGroups->rowCount(); ++row) {
        cell(dgvMenuGroups, row, kGroupNameColumn)->setText(groupName(groups, state_.currentInputLanguage, row + 1));
    }
    emit groupNamesShown();
    for (int row = 0; row < kProductCount && row < dgvMenuGroupProducts->rowCount(); ++row) {
        const QString name = productName(document_.product(row), state_.currentInputLanguage);
        QTableWidgetItem* item = cell(dgvMenuGroupProducts, row, kMemberNameColumn);
        item->setText(oneLineName(name));
        item->setToolTip(name);
    }
}

void GroupsView::loadSelectedGroup() {
    // From the lanes view currentGroup may be the "ALL RECIPE" entry, which
    // has no row here.
    if (const int slot = currentGroupSlot(); slot != 0) {
        showGroup(slot);
    }
    emit groupShown(state_.currentGroup);
}

void GroupsView::showGroup(int slot) {
    const ProductGroups_Tag& groups = document_.groups();
    txtGroupName->setMaxLength(groupNameMaxChars(state_.currentInputLanguage));
    txtGroupName->vSetText(groupName(groups, state_.currentInputLanguage, slot));
    {
        // Showing a group is no switch: several ON groups from a file stay ON.
        const QSignalBlocker quietOn(rbGroupEnabled);
        const QSignalBlocker quietOff(rbGroupDisabled);
        (groups.groupEnabled[slot] == 1 ? rbGroupEnabled : rbGroupDisabled)->setChecked(true);
    }
    cell(dgvMenuGroups, state_.currentGroup, kGroupNameColumn)
        ->setText(groupName(groups, state_.currentInputLanguage, slot));
    showGroupRowFonts();
    for (int row = 0; row < kProductCount && row < dgvMenuGroupProducts->rowCount(); ++row) {
        cell(dgvMenuGroupProducts, row, kMemberTickColumn)
            ->setCheckState(isGroupMember(document_.product(row), slot) ? Qt::Checked : Qt::Unchecked);
    }
}

void GroupsView::dgvMenuGroups_SelectionChanged() {
    const int row = selectedRow(dgvMenuGroups);
    if (row >= 0 && row != state_.currentGroup) {
        state_.currentGroup = row;
        loadSelectedGroup();
    }
}

void GroupsView::cbGroupLanguage_SelectedIndexChanged() {
    const int language = cbGroupLanguage->currentIndex();
    if (language < 0 || language == state_.currentInputLanguage) {
        return;
    }
    state_.currentInputLanguage = language;
    loadGroupAndProductNames();
    if (userGroupCount(document_.groups()) > 0) {
        loadSelectedGroup();
    }
}

// ============================================================== membership

void GroupsView::dgvMenuGroupProducts_CellMouseClick(int row, int column, Qt::MouseButton button,
                                                     QPoint positionInCell) {
    Q_UNUSED(column);
    Q_UNUSED(positionInCell);
    if (button == Qt::LeftButton) {
        groupProductClicked(row);
    }
}

void GroupsView::groupProductClicked(int index) {
    const int slot = currentGroupSlot();
    if (slot == 0 || index < 0 || index >= kProductCount) {
        return;
    }
    document_.toggleGroupMember(index, slot);  // the tick follows when the document says so
}

void GroupsView::dgvMenuGroupProducts_SelectionChanged() {
    // The ticks show membership; a highlighted row would only suggest a
    // current product that this view does not have.
    if (dgvMenuGroupProducts->selectionModel()->hasSelection()) {
        dgvMenuGroupProducts->clearSelection();
    }
}

// ====================================================== adding and deleting

void GroupsView::btnAddGroup_Click() { addNewGroup(); }
void GroupsView::btnDeleteGroup_Click() { deleteSelectedGroup(); }

void GroupsView::addNewGroup() {
    const int slot = document_.addGroup();
    if (slot == 0) {
        dialogs_.message(QString::fromUtf8(kMaxGroupsReached));
    } else {
        state_.currentGroup = slot - 1;
        {
            const QSignalBlocker quiet(dgvMenuGroups->selectionModel());
            dgvMenuGroups->setRowCount(slot);
            dgvMenuGroups->setItem(state_.currentGroup, kGroupNumberColumn, readOnlyItem(QString::number(slot)));
            dgvMenuGroups->setItem(state_.currentGroup, kGroupNameColumn, readOnlyItem({}, Qt::AlignCenter));
            dgvMenuGroups->selectRow(state_.currentGroup);
        }
        loadSelectedGroup();
        pnlGroupEnable->setEnabled(true);
    }
    lblGroupName->setEnabled(true);
    txtGroupName->setEnabled(true);
    txtGroupName->setFocus(Qt::OtherFocusReason);
}

void GroupsView::deleteSelectedGroup() {
    const bool nameLeft = std::exchange(nameLeftForDelete_, false);
    const int slot = currentGroupSlot();
    if (selectedRow(dgvMenuGroups) < 0 || slot == 0) {
        return;
    }
    if (dialogs_.message(QString::fromUtf8(kDeleteGroupQuestion), QString::fromUtf8(kDeleteCaption),
                         QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
        if (nameLeft) {
            // Not deleted: back to the name as it was being typed.
            txtGroupName->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    document_.deleteGroup(slot);

    const int count = userGroupCount(document_.groups());
    if (count == 0) {
        setGroupsView();
        return;
    }
    // The next group has moved into the current row; after the last row the
    // new last one is current.
    state_.currentGroup = std::min(state_.currentGroup, count - 1);
    fillGroupRows();
    showCurrentGroup();
}

// ================================================================== ON/OFF

void GroupsView::rbGroupEnabled_CheckedChanged() { setGroupOnOff(rbGroupEnabled->isChecked()); }

void GroupsView::setGroupOnOff(bool isEnabled) {
    const int slot = currentGroupSlot();
    if (slot == 0) {
        return;
    }
    document_.setGroupOnOff(slot, isEnabled);
    showGroupRowFonts();
}

// ============================================================== name entry

void GroupsView::txtGroupName_KeyDown(QKeyEvent* event, bool* handled) {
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

void GroupsView::txtGroupName_KeyPress(QKeyEvent* event, bool* handled) {
    const QString typed = event->text();
    for (const QChar c : typed) {
        if (!KorvoCharSet_isCharMapped(c.unicode(), static_cast<std::uint8_t>(state_.currentInputLanguage))) {
            *handled = true;  // ignored
            return;
        }
    }
}

void GroupsView::txtGroupName_Pasting(const QString& text, bool* refused) {
    // The box keeps one line: what follows a line break never goes in.
    for (const QChar c : text) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            break;
        }
        if (!KorvoCharSet_isCharMapped(c.unicode(), static_cast<std::uint8_t>(state_.currentInputLanguage))) {
            *refused = true;
            return;
        }
    }
}

void GroupsView::txtGroupName_Leave() {
    // A press on "Delete Group" takes the focus from the box before its click
    // asks whether to delete: the name typed is then not committed on the way
    // (nor refused, as the empty name of a group just added would be, which
    // would swallow the click). The question decides what becomes of it.
    if (QApplication::focusWidget() == btnDeleteGroup && currentGroupSlot() != 0) {
        nameLeftForDelete_ = true;
        return;
    }
    saveGroupName();
}

bool GroupsView::isNameBeingTyped() const {
    return nameLeftForDelete_ || hasFocusWithin(txtGroupName, QApplication::focusWidget());
}

bool GroupsView::eventFilter(QObject* watched, QEvent* event) {
    // The focus left "Delete Group" without its click (the button released
    // elsewhere, Tab, a menu): the name typed is left now, and committed.
    if (watched == btnDeleteGroup && event->type() == QEvent::FocusOut && nameLeftForDelete_) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            nameLeftForDelete_ = false;
            saveGroupName();
        }
    }
    return ViewPanel::eventFilter(watched, event);
}

bool GroupsView::saveGroupName() {
    const int slot = currentGroupSlot();
    if (slot == 0) {
        return false;
    }
    const QString text = txtGroupName->szGetText();
    const GroupNameCheck check = document_.renameGroup(slot, state_.currentInputLanguage, text.toStdU16String());
    switch (check) {
    case GroupNameCheck::Accepted:
        cell(dgvMenuGroups, state_.currentGroup, kGroupNameColumn)
            ->setText(groupName(document_.groups(), state_.currentInputLanguage, slot));
        return true;
    case GroupNameCheck::Empty:
        dialogs_.message(QString::fromUtf8(kGroupNameEmpty));
        break;
    case GroupNameCheck::Reserved:
        dialogs_.message(QLatin1Char('"') + text + QLatin1Char('"') + QString::fromUtf8(kGroupNameReservedAfter));
        break;
    case GroupNameCheck::Duplicated:
        dialogs_.message(QString::fromUtf8(kGroupNameDuplicated));
        break;
    case GroupNameCheck::TooLong:
    case GroupNameCheck::NoGroup:
        // The box takes no name longer than its field; nothing to tell.
        break;
    }
    txtGroupName->vSetText(groupName(document_.groups(), state_.currentInputLanguage, slot));
    return false;
}

bool warnOfGroupWithoutName(const MenuDocument& document, int language, Dialogs& dialogs) {
    const int row = firstGroupWithoutName(document.groups(), language);
    if (row == 0) {
        return false;
    }
    dialogs.message(QString::fromUtf8(kGroupNameEmptyBefore) + QString::number(row) +
                        QString::fromUtf8(kGroupNameEmptyAfter),
                    QString::fromUtf8(kWarningDotsCaption), QMessageBox::Warning, QMessageBox::Ok);
    return true;
}

}  // namespace brisa
