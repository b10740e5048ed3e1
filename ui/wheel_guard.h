// A mouse wheel turned over a combo box or a number or time editor changes
// its value only while that control has the keyboard focus. Otherwise the
// turn passes the control by, as if it were not there: a user scrolling past
// "Basket Option" must not change the product.
#pragma once

class QWidget;

namespace brisa {

// Guards `control` (a QComboBox or a QAbstractSpinBox): it no longer takes
// the focus from the wheel, and a wheel turn over it while it lacks the focus
// goes on to its parent.
void guardWheel(QWidget* control);

}  // namespace brisa
