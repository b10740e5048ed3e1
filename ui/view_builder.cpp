/*
 * Builds the controls each view is made of. Every factory creates its widget as a child of the
 * view, sets its objectName through named, gives it a font, and places it at its designed
 * rectangle through the view's place. Labels take their font, alignment and box from one shared
 * look switch. Combo boxes and drop-down lists go through one common setup. The two input editors
 * start hidden and wait to be shown over a value label.
 */
#include "ui/view_builder.h"

#include "model/display_text.h"
#include "ui/fonts.h"
#include "ui/messages.h"
#include "ui/wheel_guard.h"

namespace brisa::build {

// The fill colour of Look::Value labels, so that a value reads apart from its caption.
const QColor kLightSteelBlue(0xB0, 0xC4, 0xDE);

const QStringList& languageNames() {
    // Built on the first call from kLanguageNames and kept in a function-local static. Every later
    // call returns the same list in the same order.
    static const QStringList names = [] {
        QStringList list;
        for (const char* name : kLanguageNames) {
            list << QString::fromLatin1(name);
        }
        return list;
    }();
    return names;
}

namespace {

// One grey border shared by every look that draws a box.
const QColor kLabelBorder(0x64, 0x64, 0x64);

void applyLook(BoxedLabel* label, Look look) {
    // Every look uses 8.25-point text. Value and StepCaption also fill their box, and
    // BorderlessCaption is Caption without the border.
    switch (look) {
    case Look::SectionHeader:
        label->setFont(fonts::caption(8.25, true));
        label->setAlignment(Qt::AlignCenter);
        label->setBox(kLabelBorder);
        break;
    case Look::Caption:
    case Look::BorderlessCaption:
        label->setFont(fonts::caption(8.25, true));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Left-aligned caption text is indented 3 pixels so that it does not touch the border.
        label->setIndent(3);
        if (look == Look::Caption) {
            label->setBox(kLabelBorder);
        }
        break;
    case Look::Value:
        label->setFont(fonts::value(8.25));
        label->setAlignment(Qt::AlignCenter);
        label->setBox(kLabelBorder, kLightSteelBlue);
        break;
    case Look::StepCaption:
        label->setFont(fonts::caption(8.25, true));
        label->setAlignment(Qt::AlignCenter);
        label->setBox(kLabelBorder, Qt::white);
        break;
    case Look::Display:
        label->setFont(fonts::value(8.25));
        label->setAlignment(Qt::AlignCenter);
        label->setBox(kLabelBorder);
        break;
    }
}

}  // namespace

void giveFont(QWidget* widget, const QFont& font) {
    // Comparing first means an equal font causes no font change, so a combo box that inherited the
    // same font does not build its drop-down list.
    if (widget->font() != font) {
        widget->setFont(font);
    }
}

QLabel* label(ViewPanel* view, const char* name, const QString& text, Look look, const QRect& place) {
    auto* l = named(new BoxedLabel(text, view), name);
    applyLook(l, look);
    // The look is applied before placing, so the label already has its font when the view
    // positions it.
    view->place(l, place);
    return l;
}

ValueLabel* valueLabel(ViewPanel* view, const char* name, const QRect& place, Look look) {
    auto* l = named(new ValueLabel(view), name);
    applyLook(l, look);
    view->place(l, place);
    return l;
}

void offerClick(ValueLabel* label, const char* toolTip) {
    label->setCursor(Qt::PointingHandCursor);
    // A null tool tip falls back to the value labels' shared text kValueLabelToolTip.
    label->setToolTip(QLatin1String(toolTip != nullptr ? toolTip : kValueLabelToolTip));
}

LinkLabel* link(ViewPanel* view, const char* name, const QString& text, const QPoint& at, int width,
                int height) {
    auto* l = named(new LinkLabel(text, view), name);
    QFont f = fonts::caption(8.25, true);
    f.setUnderline(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A width of 0 means sized to the text. The height then also comes from adjustSize, and any
    // height passed in is ignored.
    if (width == 0) {
        l->adjustSize();  // sized to its text
        width = l->width();
        height = l->height();
    }
    // Centred with the rest of the view, so a link stays beside the controls
    // it belongs to and never slides under another link as the window widens.
    view->place(l, QRect(at, QSize(width, height)));
    // Raised so that a link stays above any sibling placed over the same area.
    l->raise();
    return l;
}

namespace {

QComboBox* setUpComboBox(QComboBox* c, ViewPanel* view, const QStringList& entries, double pointSize,
                         const QRect& place, const QColor& background) {
    c->setEditable(false);
    giveFont(c, fonts::caption(pointSize));
    c->addItems(entries);
    guardWheel(c);
    // The default QColor is invalid, so the palette is left untouched. Otherwise Button and Base
    // both get the colour, so the closed box and its list area match.
    if (background.isValid()) {
        QPalette p = c->palette();
        p.setColor(QPalette::Button, background);
        p.setColor(QPalette::Base, background);
        c->setPalette(p);
    }
    view->place(c, place);
    return c;
}

}  // namespace

QComboBox* comboBox(ViewPanel* view, const char* name, const QStringList& entries, double pointSize,
                    const QRect& place, const QColor& background) {
    return setUpComboBox(named(new QComboBox(view), name), view, entries, pointSize, place, background);
}

DropDownList* dropDownList(ViewPanel* view, const char* name, double pointSize, const QRect& place, int maxItems,
                           int maxPopupHeight) {
    auto* list = named(new DropDownList(maxItems, maxPopupHeight, view), name);
    // A drop-down list starts with no entries and no background colour; its entries are added
    // later.
    setUpComboBox(list, view, {}, pointSize, place, {});
    return list;
}

QFrame* borderedPanel(ViewPanel* view, const char* name, const QRect& place) {
    auto* f = named(new QFrame(view), name);
    f->setFrameShape(QFrame::Box);
    f->setFrameShadow(QFrame::Plain);
    view->place(f, place);
    return f;
}

QRadioButton* radio(QWidget* parent, const char* name, const QString& text, const QPoint& at, bool checked) {
    auto* r = named(new QRadioButton(text, parent), name);
    r->setFont(fonts::caption(8.25));
    // Sized to its text and moved to a point instead of going through a view's place, so the
    // parent can be any widget, such as a bordered panel.
    r->adjustSize();
    r->move(at);
    r->setChecked(checked);
    return r;
}

QPushButton* button(ViewPanel* view, const char* name, const QString& text, const QRect& place) {
    auto* b = named(new QPushButton(text, view), name);
    b->setFont(fonts::caption(8.25));
    view->place(b, place);
    return b;
}

DataGrid* grid(ViewPanel* view, const char* name, const QRect& place, bool growWithHeight) {
    auto* g = named(new DataGrid(view), name);
    g->setFont(fonts::value(8.25));
    // growWithHeight is passed on to place, so a grid can stretch with the view's height.
    view->place(g, place, growWithHeight);
    return g;
}

void setUpView(ViewPanel* view, const char* name, double comboPointSize) {
    named(view, name);
    // The view carries the combo-box point size, so combo boxes at that size inherit it and
    // giveFont skips them.
    view->setFont(fonts::caption(comboPointSize));
    view->hide();
}

DecimalEditor* decimalEditor(ViewPanel* view, const char* name) {
    auto* e = named(new DecimalEditor(view), name);
    e->setFont(fonts::caption(8.25, true));
    e->setAlignment(Qt::AlignCenter);
    // 121 pixels wide, matching kValueWidth, so the editor covers a value label when it is opened
    // over it.
    e->resize(121, 20);
    guardWheel(e);
    // Hidden until ValueEntry::open moves it over its label, shows it and gives it focus.
    e->hide();
    return e;
}

TimeEditor* timeEditor(ViewPanel* view, const char* name) {
    auto* e = named(new TimeEditor(view), name);
    // The quoted blanks are literal text in the display format. They come before HH:mm:ss and push
    // the time towards the middle of the 121-pixel field.
    e->setDisplayFormat(QStringLiteral("'       'HH:mm:ss"));
    e->setFont(fonts::caption(8.25, true));
    // Click focus only: tabbing never lands on the editor, while opening it gives it focus
    // directly.
    e->setFocusPolicy(Qt::ClickFocus);  // not a tab stop
    e->resize(121, 23);
    guardWheel(e);
    e->hide();
    return e;
}
}  // namespace brisa::build
