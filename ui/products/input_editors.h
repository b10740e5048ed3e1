// The numeric and time input editors of the value labels.
#pragma once

#include <QSpinBox>
#include <QTimeEdit>

#include <cstdint>

namespace brisa {

// Upper bounds of the numeric editors (the lower bound is 0). The values they
// accept are narrower; the editors only keep typing within reason.
inline constexpr int kTemperatureEditorBound = 500;
inline constexpr int kCountEditorBound = 100;  // sensitivity, filter count

// Whole numbers within bounds set at each opening. The user may type a number
// beyond a bound: taking the typed text (interpretText, also on losing the
// focus) brings it to that bound, and text that is no number leaves the
// previous value. Only digits can be typed.
class DecimalEditor : public QSpinBox {
    Q_OBJECT
public:
    explicit DecimalEditor(QWidget* parent = nullptr);

    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;
};

// A time of day, hours:minutes:seconds on a 24-hour clock, for a count of
// seconds. Tab leaves the editor at once (the arrow keys move between its
// fields), as the editor is no stop of the Tab chain.
class TimeEditor : public QTimeEdit {
    Q_OBJECT
public:
    explicit TimeEditor(QWidget* parent = nullptr);

    // The full count of seconds shown, 0..86399: never wrapped to 16 bits.
    std::uint32_t seconds() const;
    void setSeconds(std::uint16_t seconds);

protected:
    bool focusNextPrevChild(bool next) override;
};

}  // namespace brisa
