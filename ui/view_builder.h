// The pieces every view is built from: labels in their looks, value labels,
// links, combo boxes, radio buttons, buttons, grids and the input editors,
// each named (its objectName is the name the control catalogue gives it) and
// placed at its designed geometry on its view.
#pragma once

#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QStringList>

#include <array>
#include <cstddef>

#include "ui/custom_text_box.h"
#include "ui/products/input_editors.h"
#include "ui/widgets.h"

namespace brisa::build {

// The language names in language index order, so that a language combo
// box's selected index is the language index.
const QStringList& languageNames();

// The entries of a choice box from model/display_text.h, indexed by the
// stored value as there, so that the editor and the printed sheet read alike.
template <std::size_t N>
QStringList choiceEntries(const std::array<const char*, N>& entries) {
    QStringList list;
    for (const char* entry : entries) {
        list << QString::fromUtf8(entry);
    }
    return list;
}

extern const QColor kLightSteelBlue;

// Captions of the product view: 155 x 23; value labels: 121 x 23.
inline constexpr int kCaptionWidth = 155;
inline constexpr int kValueWidth = 121;
inline constexpr int kRowHeight = 23;

enum class Look { SectionHeader, Caption, BorderlessCaption, Value, StepCaption, Display };

template <typename W>
W* named(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A widget gets its font from its parent when created, at no cost; setting
// one afterwards sends it a font change, and a combo box answers that by
// building its drop-down list at once. So each view carries the font most of
// its combo boxes use, and a control sets its own only where it differs.
void giveFont(QWidget* widget, const QFont& font);

QLabel* label(ViewPanel* view, const char* name, const QString& text, Look look, const QRect& place);
ValueLabel* valueLabel(ViewPanel* view, const char* name, const QRect& place, Look look = Look::Value);
// A value label that opens an editor when clicked says so: a pointing hand
// and a tool tip (the value labels' own unless another is given).
void offerClick(ValueLabel* label, const char* toolTip = nullptr);
// A link sized to its text when no width is given.
LinkLabel* link(ViewPanel* view, const char* name, const QString& text, const QPoint& at, int width = 0,
                int height = 0);
QComboBox* comboBox(ViewPanel* view, const char* name, const QStringList& entries, double pointSize,
                    const QRect& place, const QColor& background = {});
// A list that takes no typing and opens no taller than maxItems entries and
// maxPopupHeight pixels.
DropDownList* dropDownList(ViewPanel* view, const char* name, double pointSize, const QRect& place, int maxItems,
                           int maxPopupHeight);
QFrame* borderedPanel(ViewPanel* view, const char* name, const QRect& place);
QRadioButton* radio(QWidget* parent, const char* name, const QString& text, const QPoint& at, bool checked = false);
QPushButton* button(ViewPanel* view, const char* name, const QString& text, const QRect& place);
DataGrid* grid(ViewPanel* view, const char* name, const QRect& place, bool growWithHeight);
// A view, hidden, carrying the font of most of its combo boxes.
void setUpView(ViewPanel* view, const char* name, double comboPointSize);

// The input editors, hidden until a value label opens them.
DecimalEditor* decimalEditor(ViewPanel* view, const char* name);
TimeEditor* timeEditor(ViewPanel* view, const char* name);

}  // namespace brisa::build
