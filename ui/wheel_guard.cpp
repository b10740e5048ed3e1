#include "ui/wheel_guard.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "ui/widgets.h"

namespace brisa {

namespace {

// Sits on one control, as its child.
class WheelGuard : public QObject {
public:
    explicit WheelGuard(QWidget* control) : QObject(control), control_(control) {}

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::Wheel || hasFocusWithin(control_, QApplication::focusWidget())) {
            return false;
        }
        // Ignored and filtered: the control never sees it, and the
        // application offers it to the control's parents.
        event->ignore();
        return true;
    }

private:
    QWidget* control_;
};

}  // namespace

void guardWheel(QWidget* control) {
    // Combo boxes and spin boxes take the focus from a wheel turn by default,
    // which would commit an open editor and then change the value.
    if (control->focusPolicy() == Qt::WheelFocus) {
        control->setFocusPolicy(Qt::StrongFocus);
    }
    control->installEventFilter(new WheelGuard(control));
}

}  // namespace brisa
