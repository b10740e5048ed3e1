// In-place value entry: a value label opens an input editor over itself,
// preset to the stored value; leaving the editor checks the entry with the
// core's value rules and either stores it into every field that mirrors it
// and redraws their labels, or shows the refusal and keeps everything as it
// was. One table of the value labels of both views drives opening and
// committing; the multi set point view adds its rows in segmented_cook.cpp.

#include <QApplication>
#include <QMessageBox>

#include <algorithm>

#include "model/value_rules.h"
#include "ui/frm_main.h"
#include "ui/messages.h"
#include "ui/refusal_texts.h"
#include "ui/products/product_text.h"

namespace brisa {

namespace {

QString refusalText(ValueRefusal refusal, std::uint8_t temperatureUnit) {
    return QString::fromStdString(valueRefusalText(refusal, temperatureUnit));
}

// How a label shows its field, as the product display does.
QString fieldText(const Product& product, FieldRef field, std::uint8_t temperatureUnit) {
    const std::uint32_t value = storedFieldValue(product, field);
    switch (field.field) {
    case ProductField::CookTemp:
    case ProductField::SegmentTemp:
        return temperatureText(value, temperatureUnit);
    case ProductField::CookFlex:
    case ProductField::SegmentFlex:
    case ProductField::FilterCount:
        return QString::number(value);
    case ProductField::HoldTime:
    case ProductField::InstantOn:
        return minutesText(value);
    case ProductField::CookTime:
    case ProductField::AlarmTime:
    case ProductField::SegmentTime:
        return timeText(value);
    }
    return {};
}

}  // namespace

// ------------------------------------------------------------ the two tables

std::array<frmMain::InputEditor, 5> frmMain::inputEditors() const {
    // Closing commits them in this order, those of the view that is shown.
    return {{
        {dtpTimeInput, pnlMenuProducts, &frmMain::dtpTimeInput_Leave, true},
        {nudDecimalInput, pnlMenuProducts, &frmMain::nudDecimalInput_Leave, false},
        {txtNameInput, pnlMenuProducts, &frmMain::txtNameInput_Leave, false},
        {dtpSCTimeInput, pnlSegmentedCook, &frmMain::dtpSCTimeInput_Leave, true},
        {nudSCDecimalInput, pnlSegmentedCook, &frmMain::nudSCDecimalInput_Leave, false},
    }};
}

bool frmMain::isAnyInputEditorShown() const {
    const auto editors = inputEditors();
    return std::any_of(editors.begin(), editors.end(), [](const InputEditor& e) { return !e.widget->isHidden(); });
}

const std::vector<frmMain::ValueLabelRow>& frmMain::valueLabelRows() {
    if (!valueLabelRows_.empty()) {
        return valueLabelRows_;
    }
    using V = ProductValue;
    valueLabelRows_ = {
        // label, editor, value entered (and shown), upper bound of a numeric editor
        {txtCookTemp, nudDecimalInput, {V::CookTemp}, kTemperatureEditorBound},
        {txtCookFlex, nudDecimalInput, {V::CookFlex}, kCountEditorBound},
        {txtFilterCount, nudDecimalInput, {V::FilterCount}, kCountEditorBound},
        {txtCookTime, dtpTimeInput, {V::CookTime}, 0},
        {txtHoldTime, dtpTimeInput, {V::HoldTime}, 0},
        {txtInstantOn, dtpTimeInput, {V::InstantOn}, 0},
        {txtShake1Time, dtpTimeInput, {V::Alarm, 0}, 0},
        {txtShake2Time, dtpTimeInput, {V::Alarm, 1}, 0},
    };
    appendSegmentedCookRows(valueLabelRows_);  // segmented_cook.cpp
    return valueLabelRows_;
}

const frmMain::ValueLabelRow* frmMain::valueLabelRow(const QWidget* label) {
    const std::vector<ValueLabelRow>& rows = valueLabelRows();
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const ValueLabelRow& r) { return r.label == label; });
    return row != rows.end() && label != nullptr ? &*row : nullptr;
}

void frmMain::rewriteValueLabels(const std::vector<FieldRef>& fields) {
    const ProductLibrary& library = *workingMenu.library;
    const Product& product = library.products[currentProduct];
    for (const ValueLabelRow& row : valueLabelRows()) {
        const FieldRef shown = fieldOf(row.target);
        if (std::find(fields.begin(), fields.end(), shown) != fields.end()) {
            row.label->setText(fieldText(product, shown, library.config.temperatureUnit));
        }
    }
}

// ------------------------------------------------------------------ opening

void frmMain::editUserInput(QWidget* target) {
    if (target == txtProductName) {
        openNameEditor();  // product_names.cpp
        return;
    }
    const ValueLabelRow* row = valueLabelRow(target);
    if (row == nullptr || row->editor == nullptr) {
        return;
    }
    switch (row->target.value) {
    case ProductValue::StepTemp:
    case ProductValue::StepFlex:
    case ProductValue::StepTime:
        SegmentedCookTnput(target, currentProduct);  // segmented_cook.cpp
        return;
    default:
        openValueEditor(*row, currentProduct);
    }
}

void frmMain::openValueEditor(const ValueLabelRow& row, int product) {
    Product& stored = workingMenu.library->products[product];
    const std::uint32_t value = storedProductValue(stored, row.target);

    // Over the label, one pixel down, on the label's view.
    row.editor->move(row.label->pos() + QPoint(0, 1));
    editorTargets_[row.editor] = row.label;
    if (auto* number = qobject_cast<DecimalEditor*>(row.editor)) {
        // A value from a file beyond the bound is shown as it is stored (the
        // bound makes room for it), so leaving without typing enters exactly
        // the stored value; the range check then refuses it and nothing
        // changes.
        number->setRange(0, std::max<int>(row.upperBound, static_cast<int>(value)));
        number->setValue(static_cast<int>(value));
    } else if (auto* time = qobject_cast<TimeEditor*>(row.editor)) {
        time->setSeconds(static_cast<std::uint16_t>(value));
    }

    // Step 1 follows the main value while multi set point is off, from the
    // moment the value is opened, whatever becomes of the entry.
    rewriteValueLabels(copyMainValueToStep1(stored, row.target));

    row.editor->show();
    row.editor->raise();
    row.editor->setFocus(Qt::OtherFocusReason);
    if (auto* number = qobject_cast<DecimalEditor*>(row.editor)) {
        number->selectAll();  // typing replaces the shown value
    } else if (auto* time = qobject_cast<TimeEditor*>(row.editor)) {
        time->setCurrentSection(QDateTimeEdit::HourSection);
        time->setSelectedSection(QDateTimeEdit::HourSection);
    }
}

// ---------------------------------------------------------------- committing

bool frmMain::readUserInput(QWidget* source) {
    if (source == txtNameInput) {
        return readNameInput();  // product_names.cpp
    }
    if (source == nudSCDecimalInput) {
        return readDecimalInput();  // segmented_cook.cpp
    }
    if (source == dtpSCTimeInput) {
        return readTimeInput();  // segmented_cook.cpp
    }
    if (source == nudDecimalInput || source == dtpTimeInput) {
        return commitValueEditor(source);
    }
    return true;  // a direct control stores its choice itself
}

bool frmMain::commitValueEditor(QWidget* editor) {
    const ValueLabelRow* row = valueLabelRow(editorTargets_.value(editor));
    if (row == nullptr || row->editor != editor) {
        return true;  // opened for nothing: stored nowhere, accepted
    }
    // The text typed so far is the entry, whether or not the editor has
    // interpreted it yet: a number beyond a bound becomes that bound, text
    // that is no number the previous value.
    std::uint32_t entered = 0;
    if (auto* number = qobject_cast<DecimalEditor*>(editor)) {
        number->interpretText();
        entered = static_cast<std::uint32_t>(std::max(number->value(), 0));
    } else if (auto* time = qobject_cast<TimeEditor*>(editor)) {
        time->interpretText();
        entered = time->seconds();  // the full count, never wrapped
    }

    ProductLibrary& library = *workingMenu.library;
    Product& product = library.products[currentProduct];
    const ValueRefusal refusal = checkProductValue(product, library.config.temperatureUnit, row->target, entered);
    if (refusal != ValueRefusal::None) {
        dialogs().message(refusalText(refusal, library.config.temperatureUnit), QLatin1String(kWarningCaption),
                          QMessageBox::Warning, QMessageBox::Ok);
        return false;
    }
    rewriteValueLabels(storeProductValue(product, row->target, entered));
    return true;
}

// ------------------------------------------------------------------- leaving

void frmMain::leaveInputEditor(QWidget* editor) {
    // Leaving always commits; the editor closes whether the entry was
    // stored or refused.
    readUserInput(editor);
    editor->hide();
}

// While an editor is open, a press on a value label takes the focus from it
// first: the open entry is committed before the label's click opens the next.
void frmMain::valueDisplayControls_MouseDown() {
    auto* label = qobject_cast<QWidget*>(sender());
    if (label != nullptr && isAnyInputEditorShown()) {
        label->setFocus(Qt::MouseFocusReason);
    }
}

void frmMain::nudDecimalInput_Leave() { leaveInputEditor(nudDecimalInput); }
void frmMain::nudSCDecimalInput_Leave() { leaveInputEditor(nudSCDecimalInput); }
void frmMain::dtpTimeInput_Leave() { leaveInputEditor(dtpTimeInput); }
void frmMain::dtpSCTimeInput_Leave() { leaveInputEditor(dtpSCTimeInput); }

void frmMain::txtProductName_Click() { editUserInput(txtProductName); }
void frmMain::txtCookTime_Click() { editUserInput(txtCookTime); }
void frmMain::txtCookTemp_Click() { editUserInput(txtCookTemp); }
void frmMain::txtCookFlex_Click() { editUserInput(txtCookFlex); }
void frmMain::txtShake1Time_Click() { editUserInput(txtShake1Time); }
void frmMain::txtShake2Time_Click() { editUserInput(txtShake2Time); }
void frmMain::txtFilterCount_Click() { editUserInput(txtFilterCount); }
void frmMain::txtHoldTime_Click() { editUserInput(txtHoldTime); }
void frmMain::txtInstantOn_Click() { editUserInput(txtInstantOn); }

}  // namespace brisa
