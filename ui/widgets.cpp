/*
 * Implements the window's small widget kinds: labels that paint their own box, labels that report
 * clicks, value labels that wrap and cut text to the lines they have room for, link labels,
 * drop-down lists with a bounded popup, row grids and centring view panels. ClickableLabel and
 * ValueLabel inherit BoxedLabel's box and its paintBox helper; ValueLabel paints the box and its
 * lines itself and skips QLabel's own painting. DataGrid records the cell and button of each press
 * and compares them on release before it emits cellMouseClick. ViewPanel keeps a list of
 * placements, reapplies each on every resize, and shifts any other direct child by the same change
 * of offset.
 */
#include "ui/widgets.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QKeyEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyledItemDelegate>
#include <QTextLayout>

#include <algorithm>

namespace brisa {

// -------------------------------------------------------------------- BoxedLabel

BoxedLabel::BoxedLabel(QWidget* parent) : QLabel(parent) {}

BoxedLabel::BoxedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void BoxedLabel::setBox(const QColor& border, const QColor& fill) {
    border_ = border;
    fill_ = fill;
    // The text is inset one pixel only when there is a border, so it never covers the frame; a
    // fill alone needs no margin.
    const int inset = border.isValid() ? 1 : 0;
    setContentsMargins(inset, inset, inset, inset);
    update();
}

void BoxedLabel::paintBox(QPainter& painter) const {
    if (fill_.isValid()) {
        painter.fillRect(rect(), fill_);
    }
    if (border_.isValid()) {
        painter.setPen(border_);
        // The rectangle is shrunk by one pixel so that the outline's right and bottom edges fall
        // inside the label rather than one pixel past it.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void BoxedLabel::paintEvent(QPaintEvent* event) {
    // With no box, no painter is made and QLabel paints alone.
    if (border_.isValid() || fill_.isValid()) {
        QPainter painter(this);
        paintBox(painter);
    }
    // The base class paints after the box, so the text lies over the fill.
    QLabel::paintEvent(event);
}

// ---------------------------------------------------------------- ClickableLabel

ClickableLabel::ClickableLabel(QWidget* parent) : BoxedLabel(parent) {}

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
    emit mousePressed();
    // Only a left press arms the click; any other press clears it.
    leftPressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    // The flag is cleared before the test, so a release with no armed press, or a second release,
    // never emits clicked().
    const bool wasPressed = leftPressed_;
    leftPressed_ = false;
    // A release dragged off the label cancels the click.
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    event->accept();
}

// -------------------------------------------------------------------- ValueLabel

ValueLabel::ValueLabel(QWidget* parent) : ClickableLabel(parent) {
    setAlignment(Qt::AlignCenter);
}

namespace {

// `line` broken at word boundaries (or anywhere, for a word wider than
// `width`) into at most `maxLines` lines; the last one holds the rest, cut
// with an ellipsis when it is too wide.
QStringList wrapLine(const QString& line, const QFont& font, int width, int maxLines) {
    const QFontMetrics metrics(font);
    // Also taken when maxLines is 1 or less; elidedText returns the line unchanged when it fits.
    if (maxLines <= 1 || metrics.horizontalAdvance(line) <= width) {
        return {metrics.elidedText(line, Qt::ElideRight, width)};
    }
    QTextLayout layout(line, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine piece = layout.createLine(); piece.isValid(); piece = layout.createLine()) {
        // The piece is laid out at the width first, which fixes its textStart and textLength.
        piece.setLineWidth(width);
        // On the last allowed line, everything from this piece onwards goes into it, elided, and
        // layout stops.
        if (lines.size() == maxLines - 1) {
            lines << metrics.elidedText(line.mid(piece.textStart()).trimmed(), Qt::ElideRight, width);
            break;
        }
        // trimmed() drops the spaces left at the break.
        lines << line.mid(piece.textStart(), piece.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

}  // namespace

QStringList ValueLabel::displayedLines() const {
    // The 4 pixels are the 2-pixel padding on each side that paintEvent leaves around the text.
    const int width = contentsRect().width() - 4;
    const int lineHeight = fontMetrics().height();
    const int maxLines = std::max(1, contentsRect().height() / std::max(1, lineHeight));
    // Each line of the text gets one line of the label at least; lines the
    // text leaves free take what a wide line wraps onto them. A text of more
    // lines than fit shows its first ones.
    const QStringList textLines = text().split(QLatin1Char('\n')).mid(0, maxLines);
    QStringList shown;
    for (qsizetype i = 0; i < textLines.size(); ++i) {
        // Room is what is left after the lines already shown, minus one line kept for each text
        // line still to come. For example, with 3 lines and 2 text lines, the first gets 3-0-1 =
        // 2; if it wraps onto both, the second gets 3-2-0 = 1.
        const int room = maxLines - static_cast<int>(shown.size()) - static_cast<int>(textLines.size() - 1 - i);
        shown += wrapLine(textLines[i], font(), width, room);
    }
    return shown;
}

void ValueLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    paintBox(painter);
    const QRect area = contentsRect().adjusted(2, 0, -2, 0);
    // Greyed when disabled, but still readable on the coloured background.
    painter.setPen(isEnabled() ? palette().color(QPalette::Active, QPalette::WindowText) : QColor(0x6E, 0x6E, 0x6E));
    // The label's own alignment is used, centred unless changed.
    painter.drawText(area, static_cast<int>(alignment()), displayedLines().join(QLatin1Char('\n')));
}

// ------------------------------------------------------------------ DropDownList

DropDownList::DropDownList(int maxItems, int maxPopupHeight, QWidget* parent)
    : QComboBox(parent), maxPopupHeight_(maxPopupHeight) {
    setMaxVisibleItems(maxItems);
}

void DropDownList::showPopup() {
    if (!plainPopup_) {
        plainPopup_ = true;
        // The sheet is set once, on the first opening, and stays on the list afterwards.
        setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    }
    // The list's window is bounded before it is placed and sized.
    view()->window()->setMaximumHeight(maxPopupHeight_);
    QComboBox::showPopup();
}

// --------------------------------------------------------------------- LinkLabel

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    applyLook();
}

void LinkLabel::applyLook() {
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    QPalette p = palette();
    // Active and Inactive both get the link colour, so the link stays blue while the window lacks
    // the focus.
    p.setColor(QPalette::Active, QPalette::WindowText, QColor(0, 0, 255));
    p.setColor(QPalette::Inactive, QPalette::WindowText, QColor(0, 0, 255));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(133, 133, 133));
    setPalette(p);
}

void LinkLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        // The cursor follows the enabled state, so a disabled link no longer shows the hand.
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Only unmodified keys act; anything else goes to QLabel.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && event->modifiers() == Qt::NoModifier) {
        emit linkClicked();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        // The focus frame surrounds only the text, widened by a pixel on each side.
        option.rect = textRect().adjusted(-1, 0, 1, 0);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

QRect LinkLabel::textRect() const {
    // This rectangle serves both the focus frame and the click test.
    return style()->itemTextRect(fontMetrics(), contentsRect(), static_cast<int>(alignment()), true, text());
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Acts on release only, inside the text rectangle; the release is accepted either way.
    if (event->button() == Qt::LeftButton && isEnabled() && textRect().contains(event->position().toPoint())) {
        emit linkClicked();
    }
    event->accept();
}

// ---------------------------------------------------------------------- DataGrid

namespace {

// Draws each cell one pixel shorter, with a light line below it that
// separates the rows. A delegate rather than a style sheet on the grid:
// a sheet puts the grid and its scroll bars under the style-sheet style.
class RowLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem above = option;
        // The cell is painted one pixel short, so its background never covers the line drawn
        // below.
        above.rect.adjust(0, 0, 0, -1);
        QStyledItemDelegate::paint(painter, above, index);
        const QRect& r = option.rect;
        // save and restore keep the grey pen out of the view's later painting.
        painter->save();
        painter->setPen(QColor(0xD8, 0xD8, 0xD8));
        painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        painter->restore();
    }
};

}  // namespace

DataGrid::DataGrid(QWidget* parent) : QTableWidget(parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    // Tab moves the focus out of the grid instead of from cell to cell.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setShowGrid(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    // The minimum matches the default, so rows stay exactly kRowHeight high.
    verticalHeader()->setMinimumSectionSize(kRowHeight);
    setItemDelegate(new RowLineDelegate(this));
}

void DataGrid::keyPressEvent(QKeyEvent* event) {
    // The modifiers must match exactly, so Ctrl+Menu or Ctrl+Shift+F10 fall through to the table.
    const bool menuKey = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
    const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
    if (menuKey || shiftF10) {
        emit contextMenuKeyPressed();
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void DataGrid::mousePressEvent(QMouseEvent* event) {
    // Every press is recorded, a right press included, for the test on release.
    pressedIndex_ = indexAt(event->position().toPoint());
    pressedButton_ = event->button();
    if (event->button() == Qt::RightButton) {
        // The right button's handler decides what a right click selects.
        event->accept();
        return;
    }
    QTableWidget::mousePressEvent(event);
}

void DataGrid::mouseReleaseEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    // Computed before the press record is cleared; it needs a valid cell, the same cell and the
    // same button.
    const bool sameCell = index.isValid() && index == pressedIndex_ && event->button() == pressedButton_;
    if (event->button() != Qt::RightButton) {
        // A left release reaches the table first, so its selection is already updated when
        // cellMouseClick is emitted.
        QTableWidget::mouseReleaseEvent(event);
    } else {
        event->accept();
    }
    // Cleared so a later release without a press over this grid cannot match.
    pressedIndex_ = QModelIndex();
    pressedButton_ = Qt::NoButton;
    if (sameCell) {
        const QRect cell = visualRect(index);
        // The position is relative to the cell: with the cell's top-left at (0,40), a release at
        // (15,47) reports (15,7).
        emit cellMouseClick(index.row(), index.column(), event->button(),
                            event->position().toPoint() - cell.topLeft());
    }
}

// --------------------------------------------------------------------- ViewPanel

ViewPanel::ViewPanel(QWidget* parent) : QWidget(parent) {}

void ViewPanel::place(QWidget* child, const QRect& designed, bool growWithHeight) {
    // updateGeometry follows because minimumSizeHint depends on the placements.
    placements_.append(Placement{child, designed, growWithHeight});
    apply(placements_.last());
    updateGeometry();
}

void ViewPanel::apply(const Placement& p) const {
    QRect r = p.designed;
    // Integer halving of the width change: at width 688, every control moves 50 pixels right;
    // below 588 they move left.
    r.moveLeft(r.left() + (width() - kDesignWidth) / 2);
    if (p.growWithHeight) {
        // The height grows by the panel's extra height, clamped at zero: 100 designed at a panel
        // 900 high gives 300.
        r.setHeight(std::max(0, r.height() + height() - kDesignHeight));
    }
    p.widget->setGeometry(r);
}

QSize ViewPanel::minimumSizeHint() const {
    // At width w every control is moved by (w - kDesignWidth) / 2; the least
    // w that keeps the leftmost and the rightmost control inside the view.
    constexpr int kMargin = 1;
    int width = 0;
    for (const Placement& p : placements_) {
        // The left bound comes from left + (w-588)/2 >= 1, the right one from the right edge +
        // (w-588)/2 <= w-1; a control with its left at 20 needs w >= 550.
        width = std::max({width, kDesignWidth - 2 * p.designed.left() + 2 * kMargin,
                          2 * (p.designed.left() + p.designed.width()) - kDesignWidth + 2 * kMargin});
    }
    // The width is capped at the design width, and the height is always the designed one.
    return {std::min(width, kDesignWidth), kDesignHeight};
}

void ViewPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    for (const Placement& p : placements_) {
        apply(p);
    }
    // A child placed by hand over a control (an input editor over its value
    // label) moves with the controls, so an editor open while the window is
    // resized stays on its label.
    if (!event->oldSize().isValid()) {
        return;
    }
    // The same integer offsets as apply() are used on both sides, so hand-placed children round
    // exactly like the controls; for example, going from 588 to 689 gives a shift of 50.
    const int shift = (width() - kDesignWidth) / 2 - (event->oldSize().width() - kDesignWidth) / 2;
    if (shift == 0) {
        return;
    }
    // Only direct children are moved, and only those with no Placement, since apply() has already
    // put the others.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const bool placed = std::any_of(placements_.cbegin(), placements_.cend(),
                                        [child](const Placement& p) { return p.widget == child; });
        if (!placed) {
            child->move(child->pos() + QPoint(shift, 0));
        }
    }
}

}  // namespace brisa
