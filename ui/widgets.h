// Small widget kinds of the main window that Qt does not offer as such:
// clickable value labels, link labels, the picture box, the grids and the
// view panels that keep their controls centred when the window is resized.
#pragma once

#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QTableWidget>
#include <QWidget>

class QPainter;

namespace brisa {

// A label that can draw a one-pixel box around itself, filled or not. The
// label paints the box itself rather than through a style sheet: a sheet
// anywhere on the window makes Qt match its rules against every widget it
// polishes, which cost the window's start-up more than all of its controls.
class BoxedLabel : public QLabel {
    Q_OBJECT
public:
    explicit BoxedLabel(QWidget* parent = nullptr);
    explicit BoxedLabel(const QString& text, QWidget* parent = nullptr);

    // A box in `border` (none if invalid), filled with `fill` (the parent's
    // background shows through if invalid). The text keeps clear of it.
    void setBox(const QColor& border, const QColor& fill = QColor());

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintBox(QPainter& painter) const;

private:
    QColor border_;
    QColor fill_;
};

// A label that reports clicks: the value labels ("txt...") and the picture box.
class ClickableLabel : public BoxedLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent = nullptr);

signals:
    // A mouse button went down on the label (any button).
    void mousePressed();
    // The left button went down and up on the label.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool leftPressed_ = false;
};

// A value label: one value, centred. A label with room for several lines
// wraps a line that is too wide onto the lines its text leaves free, at word
// boundaries (a word wider than the label anywhere); what still does not fit
// is cut with an ellipsis.
class ValueLabel : public ClickableLabel {
    Q_OBJECT
public:
    explicit ValueLabel(QWidget* parent = nullptr);

    // The lines as the label draws them.
    QStringList displayedLines() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A link label: link-coloured text that emits linkClicked() when its text
// (not the empty rest of the label) is clicked while it is enabled, or when
// Enter or Space is pressed while it has the focus. Like a button it takes
// the focus when clicked, so an open input editor is left (and committed)
// before the link acts.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

    // Where the link text is drawn: the part of the label that takes clicks.
    QRect textRect() const;

signals:
    void linkClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyLook();
};

// The grids: whole-row single selection, no headers, read-only cells, rows
// 20 pixels high, Tab leaves the grid. cellMouseClick reports a button
// released over the cell it was pressed on, with the pointer's place inside
// that cell. A right press does not select anything by itself; whoever
// handles the click decides. contextMenuKeyPressed reports the keys that open
// a context menu from the keyboard.
class DataGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit DataGrid(QWidget* parent = nullptr);

    static constexpr int kRowHeight = 20;

signals:
    void cellMouseClick(int row, int column, Qt::MouseButton button, QPoint positionInCell);
    // The keyboard asked for the context menu: the Menu key or Shift+F10.
    void contextMenuKeyPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QModelIndex pressedIndex_;
    Qt::MouseButton pressedButton_ = Qt::NoButton;
};

// A drop-down list that opens under itself (above when the screen leaves
// no room) and shows at most maxVisibleItems() entries and maxPopupHeight
// pixels of them, the rest scrolled to, whatever the style. Styles that open
// a list which takes no typing as a menu over the box ignore both limits; the
// list asks for the plain drop-down the first time it opens (a style sheet
// of its own then, so the window starts without one).
class DropDownList : public QComboBox {
    Q_OBJECT
public:
    DropDownList(int maxItems, int maxPopupHeight, QWidget* parent = nullptr);

    void showPopup() override;

private:
    int maxPopupHeight_;
    bool plainPopup_ = false;
};

// One of the four views. Children are placed at their designed geometry for
// a view of kDesignWidth x kDesignHeight; on resize they move by half of the
// change of width, so the whole view stays centred and its controls keep
// their places relative to each other, and those marked growWithHeight get
// taller or shorter by the change of height. Children placed by hand (the
// input editors over their labels) move along by the same amount. Its minimum size is what shows
// every control whole: the designed height, and the width its centred
// controls span (a little less than designed, so a vertical scroll bar beside
// a view of the window's least width still leaves every control in sight).
class ViewPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDesignWidth = 588;
    static constexpr int kDesignHeight = 700;

    explicit ViewPanel(QWidget* parent = nullptr);

    // Records `child`'s designed geometry and places it.
    void place(QWidget* child, const QRect& designed, bool growWithHeight = false);

    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Placement {
        QWidget* widget;
        QRect designed;
        bool growWithHeight;
    };
    void apply(const Placement& p) const;
    QList<Placement> placements_;
};

// Whether the keyboard focus `focus` is on `widget` or inside it.
inline bool hasFocusWithin(const QWidget* widget, const QWidget* focus) {
    return focus != nullptr && (focus == widget || widget->isAncestorOf(focus));
}

}  // namespace brisa
