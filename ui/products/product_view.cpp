#include "ui/products/product_view.h"

#include <QApplication>
#include <QImage>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPixmap>
#include <QSignalBlocker>
#include <QTextCursor>

#include <algorithm>

#include "imaging/image_import.h"
#include "model/display_text.h"
#include "model/name_rules.h"
#include "model/product_rules.h"
#include "ui/dialogs.h"
#include "ui/document/menu_document.h"
#include "ui/fonts.h"
#include "ui/images/frm_image_list.h"
#include "ui/messages.h"
#include "ui/products/product_text.h"
#include "ui/view_builder.h"

namespace brisa {

using namespace build;

namespace {

// The selected row, or -1 when the grid has lost its selection.
int selectedRow(const DataGrid* grid) {
    const QModelIndexList rows = grid->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

bool isEnterKey(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

std::u16string_view utf16(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// A value from a file may lie beyond the entries; the box then shows none.
void showEntry(QComboBox* box, int value) {
    const QSignalBlocker quiet(box);
    box->setCurrentIndex(value < box->count() ? value : -1);
}

// Checks the button of a pair that shows `on`, without running a handler.
void showPair(QRadioButton* onButton, QRadioButton* offButton, bool on) {
    const QSignalBlocker quietOn(onButton);
    const QSignalBlocker quietOff(offButton);
    (on ? onButton : offButton)->setChecked(true);
}

}  // namespace

ProductView::ProductView(MenuDocument& document, EditingState& state, Dialogs& dialogs, QWidget* parent)
    : ViewPanel(parent), document_(document), state_(state), dialogs_(dialogs), values_(document, dialogs) {
    setUpView(this, "pnlMenuProducts", 9.75);
    buildControls();
    using V = ProductValue;
    values_.setRows({
        // label, editor, value entered (and shown), upper bound of a numeric editor
        {txtCookTemp, nudDecimalInput, {V::CookTemp}, kTemperatureEditorBound},
        {txtCookFlex, nudDecimalInput, {V::CookFlex}, kCountEditorBound},
        {txtFilterCount, nudDecimalInput, {V::FilterCount}, kCountEditorBound},
        {txtCookTime, dtpTimeInput, {V::CookTime}, 0},
        {txtHoldTime, dtpTimeInput, {V::HoldTime}, 0},
        {txtInstantOn, dtpTimeInput, {V::InstantOn}, 0},
        {txtShake1Time, dtpTimeInput, {V::Alarm, 0}, 0},
        {txtShake2Time, dtpTimeInput, {V::Alarm, 1}, 0},
    });
    connectHandlers();
    connect(&document_, &MenuDocument::changed, this, &ProductView::menuChanged);
}

// ================================================================= building

void ProductView::buildControls() {
    ViewPanel* v = this;
    const auto caption = [v](const char* name, const char* text, int x, int y) {
        return label(v, name, QLatin1String(text), Look::Caption, QRect(x, y, kCaptionWidth, kRowHeight));
    };
    const auto value = [v](const char* name, int y) {
        return valueLabel(v, name, QRect(455, y, kValueWidth, kRowHeight));
    };

    lblSettings = label(v, "lblSettings", QStringLiteral("PRODUCT SET UP"), Look::SectionHeader, QRect(12, 24, 564, 23));
    lblProductList =
        label(v, "lblProductList", QStringLiteral("MENU PRODUCTS"), Look::SectionHeader, QRect(12, 51, 275, 23));

    dgvMenuItems = grid(v, "dgvMenuItems", QRect(12, 78, 275, 403), true);
    dgvMenuItems->setColumnCount(2);
    dgvMenuItems->setColumnWidth(0, 30);   // indexColumn
    dgvMenuItems->setColumnWidth(1, 225);  // productNameColumn
    // One row per product slot, numbered; the names come with the menu.
    dgvMenuItems->setRowCount(kProductCount);
    for (int row = 0; row < kProductCount; ++row) {
        auto* number = new QTableWidgetItem(QString::number(row + 1));
        number->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        dgvMenuItems->setItem(row, 0, number);
        productNameCell(dgvMenuItems, row);
    }
    // Row currentProduct is the current product already: its selection
    // handling (not connected yet) would load nothing.
    dgvMenuItems->selectRow(state_.currentProduct);

    lblLanguage = caption("lblLanguage", "Input Language", 294, 51);
    cbInputLanguage = comboBox(v, "cbInputLanguage", languageNames(), 9.75, QRect(455, 50, 121, 24));

    pnlProductEnable = borderedPanel(v, "pnlProductEnable", QRect(294, 80, 282, 23));
    rbProductEnabled = radio(pnlProductEnable, "rbProductEnabled", QLatin1String(kProductEnabledTexts.on), {3, 1}, true);
    rbProductDisabled = radio(pnlProductEnable, "rbProductDisabled", QLatin1String(kProductEnabledTexts.off), {140, 1});

    pbProductImage = named(new ClickableLabel(v), "pbProductImage");
    pbProductImage->setScaledContents(true);
    pbProductImage->setCursor(Qt::PointingHandCursor);
    pbProductImage->setFocusPolicy(Qt::NoFocus);
    v->place(pbProductImage, QRect(455, 109, 75, 75));
    lblProductImage = caption("lblProductImage", "Product Image", 294, 161);

    lblProductName = caption("lblProductName", "Product Name", 294, 200);
    txtProductName = valueLabel(v, "txtProductName", QRect(455, 189, kValueWidth, 34));
    lblCookTime = caption("lblCookTime", "Cook Time", 294, 227);
    txtCookTime = value("txtCookTime", 227);
    lblCookTemp = caption("lblCookTemp", "Cook Temp", 294, 253);
    txtCookTemp = value("txtCookTemp", 253);

    // The frame around the multi set point, sensitivity and alarm rows lies
    // behind them.
    lblWindow = borderedPanel(v, "lblWindow", QRect(294, 279, 284, 120));
    lblWindow->lower();
    lblSegment = named(new QGroupBox(QStringLiteral("Multi Set Point"), v), "lblSegment");
    lblSegment->setFont(fonts::caption(8.25, true));
    v->place(lblSegment, QRect(296, 282, 280, 37));
    rbSegmentEnabled = radio(lblSegment, "rbSegmentEnabled", QLatin1String(kMultiSetPointTexts.on), {3, 17}, true);
    rbSegmentDisabled = radio(lblSegment, "rbSegmentDisabled", QLatin1String(kMultiSetPointTexts.off), {140, 17});
    lblCookingMode = link(v, "lblCookingMode", QStringLiteral("Cooking Mode"), {470, 283}, 100, 19);

    lblCookFlex = caption("lblCookFlex", "Sensitivity", 296, 321);
    txtCookFlex = value("txtCookFlex", 321);
    lblShake1 = caption("lblShake1", "Alarm 1", 296, 347);
    txtShake1Time = value("txtShake1Time", 347);
    lblShake2 = caption("lblShake2", "Alarm 2", 296, 373);
    txtShake2Time = value("txtShake2Time", 373);

    lblBasketLift = caption("lblBasketLift", "Basket Option", 294, 402);
    cbBasketOption =
        comboBox(v, "cbBasketOption", choiceEntries(kBasketOptionEntries), 9.75, QRect(455, 403, 121, 23));
    lblFilterCount = caption("lblFilterCount", "Filter Count", 294, 428);
    txtFilterCount = value("txtFilterCount", 428);

    pnlOstraEnable = borderedPanel(v, "pnlOstraEnable", QRect(294, 454, 282, 23));
    rbOstraEnabled = radio(pnlOstraEnable, "rbOstraEnabled", QLatin1String(kOstraTexts.on), {3, 1}, true);
    rbOstraDisabled = radio(pnlOstraEnable, "rbOstraDisabled", QLatin1String(kOstraTexts.off), {140, 1});

    lblHoldTime = caption("lblHoldTime", "Hold Time", 294, 480);
    txtHoldTime = value("txtHoldTime", 480);
    lblInstantOn = caption("lblInstantOn", "Instant On", 294, 506);
    txtInstantOn = value("txtInstantOn", 506);
    lblAfterCooking = caption("lblAfterCooking", "After Cooking", 294, 532);
    cbAfterCooking = comboBox(v, "cbAfterCooking", choiceEntries(kAfterCookingEntries), 8.75,
                              QRect(455, 532, 121, 23), kLightSteelBlue);

    lblMenuGroups = link(v, "lblMenuGroups", QStringLiteral("Menu Groups"), {294, 635}, 282, 23);
    linkLabel2 = link(v, "linkLabel2", QStringLiteral("Lane Products"), {484, 635});
    btnImageList = button(v, "btnImageList", QStringLiteral("Image List"), QRect(475, 660, 101, 28));

    menuDeleteProduct = named(new QMenu(this), "menuDeleteProduct");
    deleteProductToolStripMenuItem =
        named(menuDeleteProduct->addAction(QStringLiteral("Delete Product")), "deleteProductToolStripMenuItem");

    nudDecimalInput = decimalEditor(v, "nudDecimalInput");
    dtpTimeInput = timeEditor(v, "dtpTimeInput");
    txtNameInput = named(new CustomTextBox(v), "txtNameInput");
    txtNameInput->setMultiline(true);
    txtNameInput->setMaxLength(19);
    txtNameInput->setFont(fonts::value(8.25, true));
    txtNameInput->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    txtNameInput->document()->setDocumentMargin(1);
    txtNameInput->resize(121, 34);
    txtNameInput->hide();
}

void ProductView::connectHandlers() {
    connect(dgvMenuItems, &DataGrid::cellMouseClick, this, &ProductView::dgvMenuItems_CellMouseClick);
    connect(dgvMenuItems, &DataGrid::contextMenuKeyPressed, this, &ProductView::dgvMenuItems_ContextMenuKeyPressed);
    connect(dgvMenuItems->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ProductView::dgvMenuItems_SelectionChanged);
    connect(deleteProductToolStripMenuItem, &QAction::triggered, this,
            &ProductView::deleteProductToolStripMenuItem_Click);
    connect(cbInputLanguage, &QComboBox::currentIndexChanged, this, &ProductView::cbInputLanguage_SelectedIndexChanged);
    connect(rbProductEnabled, &QRadioButton::toggled, this, &ProductView::rbProductEnabled_CheckedChanged);
    connect(pbProductImage, &ClickableLabel::clicked, this, &ProductView::pbProductImage_Click);
    connect(rbSegmentEnabled, &QRadioButton::toggled, this, &ProductView::rbSegmentEnabled_CheckedChanged);
    connect(cbBasketOption, &QComboBox::currentIndexChanged, this, &ProductView::cbBasketOption_SelectedIndexChanged);
    connect(rbOstraEnabled, &QRadioButton::toggled, this, &ProductView::rbOstraEnabled_CheckedChanged);
    connect(cbAfterCooking, &QComboBox::currentIndexChanged, this, &ProductView::cbAfterCooking_SelectedIndexChanged);
    connect(btnImageList, &QPushButton::clicked, this, &ProductView::btnImageList_Click);

    // Value labels: their own click handler, and the shared mouse-down
    // handling that takes the focus from an open editor.
    const auto valueClick = [this](ValueLabel* l, void (ProductView::*handler)(), const char* toolTip = nullptr) {
        connect(l, &ValueLabel::clicked, this, handler);
        connect(l, &ValueLabel::mousePressed, this, &ProductView::valueDisplayControls_MouseDown);
        offerClick(l, toolTip);
    };
    // The name editor keeps Return for the second line and has no Escape.
    valueClick(txtProductName, &ProductView::txtProductName_Click, kProductNameToolTip);
    valueClick(txtCookTime, &ProductView::txtCookTime_Click);
    valueClick(txtCookTemp, &ProductView::txtCookTemp_Click);
    valueClick(txtCookFlex, &ProductView::txtCookFlex_Click);
    valueClick(txtShake1Time, &ProductView::txtShake1Time_Click);
    valueClick(txtShake2Time, &ProductView::txtShake2Time_Click);
    valueClick(txtFilterCount, &ProductView::txtFilterCount_Click);
    valueClick(txtHoldTime, &ProductView::txtHoldTime_Click);
    valueClick(txtInstantOn, &ProductView::txtInstantOn_Click);

    // The name editor; the leave handling of all three editors runs from the
    // window's focus tracking (inputEditors).
    connect(txtNameInput, &CustomTextBox::textChanged, this, &ProductView::txtEditName_TextChanged);
    connect(txtNameInput, &CustomTextBox::keyDown, this, &ProductView::txtEditName_KeyDown);
    connect(txtNameInput, &CustomTextBox::keyPress, this, &ProductView::txtEditName_KeyPress);
    connect(txtNameInput, &CustomTextBox::pasting, this, &ProductView::txtEditName_Pasting);
}

// ============================================================== the document

void ProductView::menuChanged(const MenuChange& change) {
    if (change.fromHistory && change.touches(MenuChange::Product) && change.product != state_.currentProduct) {
        // Taken back or done again: the product it concerns comes into sight.
        dgvMenuItems->selectRow(change.product);
        dgvMenuItems->scrollToItem(dgvMenuItems->item(change.product, 0));
    }
    if (change.touches(MenuChange::AllProducts)) {
        loadProductNames();
    } else if (change.touches(MenuChange::Product)) {
        showProductName(change.product);
    }
    if (change.touchesProduct(state_.currentProduct) || change.touches(MenuChange::Images)) {
        loadSelectedProduct();
    }
}

// ================================================================ the list

void ProductView::showProductName(int row) {
    const QString name = productName(document_.product(row), state_.currentInputLanguage);
    QTableWidgetItem* cell = productNameCell(dgvMenuItems, row);
    cell->setText(oneLineName(name));
    cell->setToolTip(name);
}

void ProductView::loadProductNames() {
    for (int row = 0; row < kProductCount && row < dgvMenuItems->rowCount(); ++row) {
        showProductName(row);
    }
    dgvMenuItems->selectRow(state_.currentProduct);
}

void ProductView::dgvMenuItems_SelectionChanged() {
    const int row = selectedRow(dgvMenuItems);
    if (row < 0) {
        // The grid lost its selection: the current product stays and is
        // selected again.
        dgvMenuItems->selectRow(state_.currentProduct);
        return;
    }
    if (row != state_.currentProduct) {
        state_.currentProduct = row;
        loadSelectedProduct();
    }
}

void ProductView::dgvMenuItems_CellMouseClick(int row, int column, Qt::MouseButton button, QPoint positionInCell) {
    Q_UNUSED(column);
    if (button != Qt::RightButton || row < 0) {
        return;
    }
    // The menu opens where the pointer is, reckoned from the rows: rows above
    // the first visible one do not count.
    const int rowHeight = dgvMenuItems->rowHeight(0);
    const int scrolledBy = -dgvMenuItems->rowViewportPosition(0);
    const int firstVisibleRow = rowHeight > 0 ? scrolledBy / rowHeight : 0;
    const QPoint place(positionInCell.x(), positionInCell.y() + rowHeight * (row - firstVisibleRow));

    // Taking the focus first commits an open input editor to the product it
    // was opened for, before the clicked row becomes current.
    dgvMenuItems->setFocus(Qt::MouseFocusReason);
    dgvMenuItems->selectRow(row);
    menuDeleteProduct->popup(dgvMenuItems->mapToGlobal(place));
}

void ProductView::dgvMenuItems_ContextMenuKeyPressed() {
    const int row = selectedRow(dgvMenuItems);
    if (row < 0) {
        return;
    }
    // From the keyboard the menu opens on the selected row, brought into sight.
    dgvMenuItems->scrollToItem(dgvMenuItems->item(row, 1));
    const QRect cell = dgvMenuItems->visualRect(dgvMenuItems->model()->index(row, 1));
    menuDeleteProduct->popup(dgvMenuItems->viewport()->mapToGlobal(cell.center()));
}

void ProductView::deleteProductToolStripMenuItem_Click() { deleteSelectedProduct(); }

void ProductView::deleteSelectedProduct() {
    const int index = selectedRow(dgvMenuItems);
    if (index < 0) {
        return;
    }
    const QMessageBox::StandardButton answer =
        dialogs_.message(QString::fromUtf8(kDeleteProductQuestion), QString::fromUtf8(kDeleteCaption),
                         QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes) {
        document_.deleteProduct(index);
    }
    loadSelectedProduct();
}

void ProductView::startOver() {
    state_.currentInputLanguage = 0;
    cbInputLanguage->setCurrentIndex(0);
    state_.currentProduct = 0;
    dgvMenuItems->scrollToTop();
}

void ProductView::showCachedChoices() {
    // By the change-cache rule these write nothing; they show the language
    // that the groups or lanes view may have made current.
    cbInputLanguage->setCurrentIndex(state_.currentInputLanguage);
    cbAfterCooking->setCurrentIndex(currentoption);
}

// ============================================================== the display

void ProductView::loadSelectedProduct() {
    const Product& product = document_.product(state_.currentProduct);

    // An index beyond the pictures shows the white image 0; the document
    // repairs such indexes when it takes a menu, so none is met here.
    const int image = shownImageIndex(product, document_.images().count());
    if (image < 0) {
        pbProductImage->clear();  // nothing to show, nothing to fall back on
    } else {
        pbProductImage->setPixmap(QPixmap::fromImage(imaging::toQImage(document_.images().at(image))));
    }

    const QString name = productName(product, state_.currentInputLanguage);
    txtProductName->setText(name);
    productNameCell(dgvMenuItems, state_.currentProduct)->setText(oneLineName(name));
    values_.show(product, document_.temperatureUnit());

    showEntry(cbAfterCooking, product.afterCooking);
    currentoption = cbAfterCooking->currentIndex();
    showPair(rbProductEnabled, rbProductDisabled, product.productEnabled != 0);
    showPair(rbOstraEnabled, rbOstraDisabled, product.ostraEnabled != 0);
    const bool segmented = product.segmentEnabled != 0;
    showPair(rbSegmentEnabled, rbSegmentDisabled, segmented);
    // Sensitivity and alarms 1 and 2 belong to the multi set point profile
    // while it is on; "Cooking Mode" leads to it only then.
    for (QWidget* widget : {static_cast<QWidget*>(txtCookFlex), static_cast<QWidget*>(lblCookFlex),
                            static_cast<QWidget*>(txtShake1Time), static_cast<QWidget*>(lblShake1),
                            static_cast<QWidget*>(txtShake2Time), static_cast<QWidget*>(lblShake2)}) {
        widget->setEnabled(!segmented);
    }
    lblCookingMode->setEnabled(segmented);
    showEntry(cbBasketOption, product.basketOption);

    emit productShown();
}

void ProductView::rbProductEnabled_CheckedChanged() {
    document_.setChoice(state_.currentProduct, {ProductChoice::ProductEnabled}, rbProductEnabled->isChecked() ? 1 : 0);
}

void ProductView::rbOstraEnabled_CheckedChanged() {
    document_.setChoice(state_.currentProduct, {ProductChoice::OstraEnabled}, rbOstraEnabled->isChecked() ? 1 : 0);
}

void ProductView::rbSegmentEnabled_CheckedChanged() {
    document_.setChoice(state_.currentProduct, {ProductChoice::SegmentEnabled}, rbSegmentEnabled->isChecked() ? 1 : 0);
}

void ProductView::cbBasketOption_SelectedIndexChanged() {
    document_.setChoice(state_.currentProduct, {ProductChoice::BasketOption}, cbBasketOption->currentIndex());
}

void ProductView::cbAfterCooking_SelectedIndexChanged() {
    const int index = cbAfterCooking->currentIndex();
    if (index == currentoption) {
        return;
    }
    currentoption = index;
    document_.setChoice(state_.currentProduct, {ProductChoice::AfterCooking}, index);
}

// ================================================================ pictures

void ProductView::selectProductImage() {
    const int product = state_.currentProduct;
    frmImageList dialog(true, document_, dialogs_, this);
    dialog.preselect(document_.product(product).imageIndex);
    if (dialogs_.exec(dialog) == QDialog::Accepted) {
        document_.setProductImage(product, dialog.selectedIndex());
    }
}

void ProductView::editImageList() {
    frmImageList dialog(false, document_, dialogs_, this);
    dialogs_.exec(dialog);
}

void ProductView::pbProductImage_Click() { selectProductImage(); }
void ProductView::btnImageList_Click() { editImageList(); }

// ============================================================= value entry

std::vector<InputEditor> ProductView::inputEditors() {
    const auto commit = [this](QWidget* editor) { return [this, editor] { return readUserInput(editor); }; };
    return {
        {dtpTimeInput, [this] { dtpTimeInput_Leave(); }, commit(dtpTimeInput), true},
        {nudDecimalInput, [this] { nudDecimalInput_Leave(); }, commit(nudDecimalInput), false},
        {txtNameInput, [this] { txtNameInput_Leave(); }, commit(txtNameInput), false},
    };
}

bool ProductView::isAnyInputEditorShown() const {
    return !dtpTimeInput->isHidden() || !nudDecimalInput->isHidden() || !txtNameInput->isHidden();
}

void ProductView::editUserInput(QWidget* target) {
    if (target == txtProductName) {
        openNameEditor();
        return;
    }
    if (const ValueEntry::Row* row = values_.rowOf(target); row != nullptr && row->editor != nullptr) {
        values_.open(*row, state_.currentProduct);
    }
}

bool ProductView::readUserInput(QWidget* source) {
    if (source == txtNameInput) {
        return readNameInput();
    }
    if (source == nudDecimalInput || source == dtpTimeInput) {
        return values_.commit(source, state_.currentProduct);
    }
    return true;  // a direct control stores its choice itself
}

void ProductView::leaveInputEditor(QWidget* editor) {
    // Leaving always commits; the editor closes whether the entry was
    // stored or refused.
    readUserInput(editor);
    editor->hide();
}

// While an editor is open, a press on a value label takes the focus from it
// first: the open entry is committed before the label's click opens the next.
void ProductView::valueDisplayControls_MouseDown() {
    auto* label = qobject_cast<QWidget*>(sender());
    if (label != nullptr && isAnyInputEditorShown()) {
        label->setFocus(Qt::MouseFocusReason);
    }
}

void ProductView::nudDecimalInput_Leave() { leaveInputEditor(nudDecimalInput); }
void ProductView::dtpTimeInput_Leave() { leaveInputEditor(dtpTimeInput); }
void ProductView::txtNameInput_Leave() { leaveInputEditor(txtNameInput); }

void ProductView::txtProductName_Click() { editUserInput(txtProductName); }
void ProductView::txtCookTime_Click() { editUserInput(txtCookTime); }
void ProductView::txtCookTemp_Click() { editUserInput(txtCookTemp); }
void ProductView::txtCookFlex_Click() { editUserInput(txtCookFlex); }
void ProductView::txtShake1Time_Click() { editUserInput(txtShake1Time); }
void ProductView::txtShake2Time_Click() { editUserInput(txtShake2Time); }
void ProductView::txtFilterCount_Click() { editUserInput(txtFilterCount); }
void ProductView::txtHoldTime_Click() { editUserInput(txtHoldTime); }
void ProductView::txtInstantOn_Click() { editUserInput(txtInstantOn); }

// ============================================================ product names

void ProductView::cbInputLanguage_SelectedIndexChanged() {
    const int language = cbInputLanguage->currentIndex();
    if (language < 0 || language == state_.currentInputLanguage) {
        return;
    }
    // Choosing in the box takes the focus from the name editor, which
    // commits it; a change made by the program does not, so commit here too.
    commitOpenNameEditor();
    state_.currentInputLanguage = language;
    loadProductNames();
    loadSelectedProduct();
}

void ProductView::commitOpenNameEditor() {
    if (!txtNameInput->isHidden()) {
        txtNameInput_Leave();
    }
}

void ProductView::openNameEditor() {
    txtNameInput->move(txtProductName->geometry().topLeft() + QPoint(0, 1));
    // The stored name is shown as it is, even where it breaks the limits
    // (several default names do); the limits apply to the user's changes.
    // It is the last accepted text before the box holds it, so filling the
    // box is no change to check.
    const QString stored = productName(document_.product(state_.currentProduct), state_.currentInputLanguage);
    nameOldValue = stored;
    nameOldValue.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    txtNameInput->vSetText(stored);
    nameOldValue = txtNameInput->text();
    txtNameInput->show();
    txtNameInput->raise();
    txtNameInput->setFocus(Qt::OtherFocusReason);
    txtNameInput->selectAll();
}

void ProductView::txtEditName_KeyPress(QKeyEvent* event, bool* handled) {
    if (isEnterKey(event)) {
        return;  // the key-down rules decide on line breaks
    }
    const QString typed = event->text();
    const bool allowed = std::all_of(typed.cbegin(), typed.cend(), [this](QChar c) {
        return NameRules_isTypedCharacterAllowed(c.unicode(), state_.currentInputLanguage);
    });
    if (!allowed) {
        *handled = true;  // dropped without a word
    }
}

void ProductView::txtEditName_KeyDown(QKeyEvent* event, bool* handled) {
    if (txtNameInput->runEditingShortcut(event)) {
        // A paste meets txtEditName_Pasting, as every way of pasting does.
    } else if (isEnterKey(event) && !(event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))) {
        // A second line, but never a third.
        if (!txtNameInput->szGetText().contains(QLatin1Char('\n'))) {
            return;
        }
    } else {
        return;
    }
    *handled = true;
}

void ProductView::txtEditName_Pasting(const QString& text, bool* refused) {
    if (!NameRules_isPasteAllowed(utf16(text), state_.currentInputLanguage)) {
        *refused = true;
    }
}

void ProductView::txtEditName_TextChanged() {
    const QString text = txtNameInput->text();
    if (text == nameOldValue) {
        return;  // the last accepted text, put back or set on opening
    }
    const NameTextFault fault =
        NameRules_checkChange(utf16(nameOldValue), utf16(text), state_.currentInputLanguage);
    if (fault == NameTextFault::None) {
        nameOldValue = text;
        return;
    }
    // Undo the change. The caret goes back to where the change began, so
    // that a refused character simply does not appear; after a third line it
    // goes to the end.
    const auto changedLength = txtNameInput->document()->characterCount();
    const auto caret = txtNameInput->textCursor().position();
    txtNameInput->setText(nameOldValue);
    const auto length = txtNameInput->document()->characterCount() - 1;
    QTextCursor cursor = txtNameInput->textCursor();
    if (fault == NameTextFault::TooManyLines) {
        cursor.movePosition(QTextCursor::End);
    } else {
        const auto back = caret - (changedLength - 1 - length);
        cursor.setPosition(std::clamp(back, 0, length));
    }
    txtNameInput->setTextCursor(cursor);
}

bool ProductView::readNameInput() {
    const int product = state_.currentProduct;
    const int language = state_.currentInputLanguage;
    const QString text = txtNameInput->szGetText();
    const NameField bytes = NameRules_commitBytes(utf16(text), document_.product(product).names[language]);
    if (!text.isEmpty() && NameRules_findDuplicate(document_.library(), product, language, bytes)) {
        dialogs_.message(QString::fromUtf8(kProductNameDuplicated));
        return false;
    }
    // Shown as stored (the typed text unless a name from a file had to lose
    // its end) once the document says it changed.
    document_.setProductName(product, language, bytes);
    return true;
}

}  // namespace brisa
