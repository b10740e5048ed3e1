#include "ui/products/value_entry.h"

#include <QMessageBox>

#include <algorithm>

#include "ui/dialogs.h"
#include "ui/document/menu_document.h"
#include "ui/messages.h"
#include "ui/products/input_editors.h"
#include "ui/products/product_text.h"
#include "ui/refusal_texts.h"

namespace brisa {

namespace {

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

const ValueEntry::Row* ValueEntry::rowOf(const QWidget* label) const {
    const auto row = std::find_if(rows_.begin(), rows_.end(), [&](const Row& r) { return r.label == label; });
    return row != rows_.end() && label != nullptr ? &*row : nullptr;
}

void ValueEntry::open(const Row& row, int product) {
    const std::uint32_t value = storedProductValue(document_.product(product), row.target);

    // Over the label, one pixel down, on the label's view.
    row.editor->move(row.label->pos() + QPoint(0, 1));
    targets_[row.editor] = row.label;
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

bool ValueEntry::commit(QWidget* editor, int product) {
    const Row* row = rowOf(targets_.value(editor));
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

    const ValueCommit commit = document_.commitValue(product, row->target, entered);
    if (commit.refusal != ValueRefusal::None) {
        dialogs_.message(QString::fromStdString(valueRefusalText(commit.refusal, document_.temperatureUnit())),
                         QLatin1String(kWarningCaption), QMessageBox::Warning, QMessageBox::Ok);
        return false;
    }
    return true;
}

void ValueEntry::show(const Product& product, std::uint8_t temperatureUnit) const {
    for (const Row& row : rows_) {
        row.label->setText(fieldText(product, fieldOf(row.target), temperatureUnit));
    }
}

}  // namespace brisa
