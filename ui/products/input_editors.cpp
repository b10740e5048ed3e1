#include "ui/products/input_editors.h"

#include <QTime>

#include <algorithm>

#include "model/utility.h"

namespace brisa {

namespace {

bool isDigits(const QString& text) {
    if (text.isEmpty()) {
        return false;
    }
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return false;
        }
    }
    return true;
}

}  // namespace

DecimalEditor::DecimalEditor(QWidget* parent) : QSpinBox(parent) {
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    // The value changes only when the typed text is taken (leaving, Enter,
    // the arrows), so "the previous value" is the one shown at opening, not
    // what half of the typing would have made it.
    setKeyboardTracking(false);
}

QValidator::State DecimalEditor::validate(QString& text, int& /*pos*/) const {
    const QString typed = text.trimmed();
    if (typed.isEmpty()) {
        return QValidator::Intermediate;
    }
    if (!isDigits(typed)) {
        return QValidator::Invalid;
    }
    bool ok = false;
    const qlonglong value = typed.toLongLong(&ok);
    // Beyond a bound is still typeable: fixup brings it to the bound.
    return ok && value >= minimum() && value <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

void DecimalEditor::fixup(QString& text) const {
    const QString typed = text.trimmed();
    if (!isDigits(typed)) {
        return;  // no number: the previous value stays
    }
    bool ok = false;
    const qlonglong value = typed.toLongLong(&ok);
    // Too many digits for a number at all is beyond the upper bound too.
    const qlonglong bounded = !ok ? maximum() : std::clamp<qlonglong>(value, minimum(), maximum());
    text = QString::number(bounded);
}

TimeEditor::TimeEditor(QWidget* parent) : QTimeEdit(parent) {}

std::uint32_t TimeEditor::seconds() const {
    const QTime t = time();
    return Utility_getTimeSeconds(TimeOfDay{t.hour(), t.minute(), t.second()});
}

void TimeEditor::setSeconds(std::uint16_t seconds) {
    const TimeOfDay t = Utility_getTimeValue(seconds);
    setTime(QTime(t.hours, t.minutes, t.seconds));
}

bool TimeEditor::focusNextPrevChild(bool next) {
    return QWidget::focusNextPrevChild(next);
}

}  // namespace brisa
