// The main window's shell: construction and start-up, the menu bar, which
// view fills the window and the links between the views, the window-wide
// keys, the focus commit of the input editors, and Edit's Undo and Redo. The
// views build and handle their own controls.

#include "ui/frm_main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>


#include "resources/app_icon.h"
#include "resources/default_images.h"
#include "ui/fonts.h"
#include "ui/frm_about.h"
#include "ui/groups/groups_view.h"
#include "ui/groups/lanes_view.h"
#include "ui/messages.h"
#include "ui/products/multi_set_point_view.h"
#include "ui/products/product_view.h"
#include "ui/view_builder.h"

namespace brisa {

using build::named;

// ================================================================ construction

frmMain::frmMain(QWidget* parent)
    : QMainWindow(parent),
      dialogs_(std::make_unique<QtDialogs>(this)),
      // The default menu without its pictures until they are decoded (see
      // initialize): the views need a document to be built on.
      document_(std::make_unique<MenuDocument>(Menu::startup({}))) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowIcon(appIcon());

    buildMenuBar();
    buildViews();
    connectHandlers();

    // Client area 588 x 700 below the menu bar; it cannot get narrower than
    // that, nor shorter than 492 in all.
    resize(ViewPanel::kDesignWidth, ViewPanel::kDesignHeight + msMain->sizeHint().height());
    setMinimumSize(ViewPanel::kDesignWidth, 492);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        move(available.center() - rect().center());
    }

    // The window sees every key before the focused control.
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &frmMain::onFocusChanged);

    initialize();
}

frmMain::~frmMain() {
    // QWidget's destructor still moves the focus; by then this is no longer
    // a frmMain, so nothing of the application may call back into it.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    qApp->removeEventFilter(this);
}

void frmMain::setDialogs(std::unique_ptr<Dialogs> dialogs) { dialogs_.set(std::move(dialogs)); }

void frmMain::buildMenuBar() {
    msMain = named(new QMenuBar(this), "msMain");
    msMain->setFont(fonts::caption(9));
    setMenuBar(msMain);

    msiFile = named(msMain->addMenu(QStringLiteral("&File")), "msiFile");
    msiNew = named(msiFile->addAction(QStringLiteral("&New")), "msiNew");
    msiOpen = named(msiFile->addAction(QStringLiteral("&Open")), "msiOpen");
    msiSave = named(msiFile->addAction(QStringLiteral("&Save")), "msiSave");
    msiSaveAs = named(msiFile->addAction(QStringLiteral("Save &As")), "msiSaveAs");
    msiFile->addSeparator();
    msiPrint = named(msiFile->addAction(QString::fromUtf8(kPrintItem)), "msiPrint");
    msiPrint->setShortcut(QKeySequence::Print);
    msiExportPdf = named(msiFile->addAction(QString::fromUtf8(kExportPdfItem)), "msiExportPdf");
    msiFile->addSeparator();
    msiExit = named(msiFile->addAction(QStringLiteral("&Exit")), "msiExit");

    msiEdit = named(msMain->addMenu(QString::fromUtf8(kEditMenu)), "msiEdit");
    msiUndo = named(msiEdit->addAction(QString::fromUtf8(kUndoItem)), "msiUndo");
    msiUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    msiRedo = named(msiEdit->addAction(QString::fromUtf8(kRedoItem)), "msiRedo");
    msiRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    msiUndo->setEnabled(false);
    msiRedo->setEnabled(false);

    msiHelp = named(msMain->addMenu(QStringLiteral("&Help")), "msiHelp");
    msiAbout = named(msiHelp->addAction(QStringLiteral("&About")), "msiAbout");

    // The version stands apart at the right end of the bar.
    version100000ToolStripMenuItem =
        named(new QLabel(QStringLiteral("Version :00.00.000"), msMain), "version100000ToolStripMenuItem");
    version100000ToolStripMenuItem->setFont(fonts::caption(9));
    version100000ToolStripMenuItem->setContentsMargins(8, 0, 12, 0);
    msMain->setCornerWidget(version100000ToolStripMenuItem, Qt::TopRightCorner);
}

void frmMain::buildViews() {
    // The views sit in a scroll area: below the designed height (or, with a
    // vertical scroll bar, a hair narrower than designed) the rest of a view
    // stays reachable. The area never gets smaller than the shown view's
    // minimum size; above it the view fills the area as before.
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("clientScroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    auto* central = new QWidget(scroller);
    central->setObjectName(QStringLiteral("clientArea"));
    viewGrid_ = new QGridLayout(central);
    viewGrid_->setContentsMargins(0, 0, 0, 0);
    // The product view is the one the window opens with; the others cost
    // nothing until the user goes to them.
    products_ = new ProductView(*document_, state_, dialogs_, central);
    viewGrid_->addWidget(products_, 0, 0);
    scroller->setWidget(central);
    // The window has painted its background already; the scroll area would
    // fill the whole client area twice more with the same colour.
    scroller->viewport()->setAutoFillBackground(false);
    central->setAutoFillBackground(false);
    setCentralWidget(scroller);
}

void frmMain::connectHandlers() {
    // Menu bar. Opening a menu makes the menu bar active.
    for (QMenu* menu : {msiFile, msiEdit, msiHelp}) {
        connect(menu, &QMenu::aboutToShow, this, &frmMain::msMain_MenuActivate);
        connect(menu, &QMenu::aboutToHide, this, &frmMain::leaveMenuBar);
    }
    connect(msiNew, &QAction::triggered, this, &frmMain::msiNew_Click);
    connect(msiOpen, &QAction::triggered, this, &frmMain::msiOpen_Click);
    connect(msiSave, &QAction::triggered, this, &frmMain::msiSave_Click);
    connect(msiSaveAs, &QAction::triggered, this, &frmMain::msiSaveAs_Click);
    connect(msiPrint, &QAction::triggered, this, &frmMain::printMenu);
    connect(msiExportPdf, &QAction::triggered, this, &frmMain::exportMenuPdf);
    connect(msiExit, &QAction::triggered, this, &frmMain::msiExit_Click);
    connect(msiUndo, &QAction::triggered, this, &frmMain::msiUndo_Click);
    connect(msiRedo, &QAction::triggered, this, &frmMain::msiRedo_Click);
    connect(msiAbout, &QAction::triggered, this, &frmMain::msiAbout_Click);

    // Undo and Redo carry the name of what they take back or do again.
    QUndoStack& history = document_->history();
    const auto itemText = [](const char* item, const QString& change) {
        return change.isEmpty() ? QString::fromUtf8(item) : QString::fromUtf8(item) + QLatin1Char(' ') + change;
    };
    connect(&history, &QUndoStack::undoTextChanged, this,
            [this, itemText](const QString& change) { msiUndo->setText(itemText(kUndoItem, change)); });
    connect(&history, &QUndoStack::redoTextChanged, this,
            [this, itemText](const QString& change) { msiRedo->setText(itemText(kRedoItem, change)); });
    connect(&history, &QUndoStack::canUndoChanged, msiUndo, &QAction::setEnabled);
    connect(&history, &QUndoStack::canRedoChanged, msiRedo, &QAction::setEnabled);

    // The links from the product view; the other views' links are connected
    // as each is built.
    connect(products_->lblMenuGroups, &LinkLabel::linkClicked, this, &frmMain::lblMenuGroups_LinkClicked);
    connect(products_->lblCookingMode, &LinkLabel::linkClicked, this, &frmMain::lblCookingMode_LinkClicked);
    connect(products_->linkLabel2, &LinkLabel::linkClicked, this, &frmMain::linkLabel2_LinkClicked);
}

MultiSetPointView& frmMain::multiSetPointView() {
    if (multiSetPoint_ != nullptr) {
        return *multiSetPoint_;
    }
    multiSetPoint_ = new MultiSetPointView(*document_, state_, dialogs_, viewGrid_->parentWidget());
    viewGrid_->addWidget(multiSetPoint_, 0, 0);
    connect(multiSetPoint_->linkLabel3, &LinkLabel::linkClicked, this, &frmMain::linkLabel3_LinkClicked);
    // It shows the product the product view shows, from now on and at once,
    // as if it had followed the product view all along.
    connect(products_, &ProductView::productShown, multiSetPoint_, &MultiSetPointView::loadSelectedProduct);
    connect(multiSetPoint_, &MultiSetPointView::languageChoosing, products_, &ProductView::commitOpenNameEditor);
    multiSetPoint_->loadSelectedProduct();
    keepViewFocusOrder();
    return *multiSetPoint_;
}

GroupsView& frmMain::groupsView() {
    if (groups_ != nullptr) {
        return *groups_;
    }
    // The lanes view's group entries follow the groups view; built together,
    // the lanes view never misses what the groups view tells it.
    LanesView& lanes = lanesView();
    groups_ = new GroupsView(*document_, state_, dialogs_, viewGrid_->parentWidget());
    viewGrid_->addWidget(groups_, 0, 0);
    connect(groups_->linkLabel1, &LinkLabel::linkClicked, this, &frmMain::linkLabel1_LinkClicked);
    connect(groups_, &GroupsView::groupEntriesRebuilt, &lanes, &LanesView::rebuildGroupEntries);
    connect(groups_, &GroupsView::groupNamesShown, &lanes, &LanesView::renameGroupEntries);
    connect(groups_, &GroupsView::groupShown, &lanes, &LanesView::showGroupProducts);
    keepViewFocusOrder();
    return *groups_;
}

LanesView& frmMain::lanesView() {
    if (lanes_ != nullptr) {
        return *lanes_;
    }
    // Nothing to catch up on: its entries and lists are filled afresh
    // whenever it is opened, and until then New and Open have nothing of it
    // to reset.
    lanes_ = new LanesView(*document_, state_, viewGrid_->parentWidget());
    viewGrid_->addWidget(lanes_, 0, 0);
    connect(lanes_->lblMenuProducts, &LinkLabel::linkClicked, this, &frmMain::lblMenuProducts_LinkClicked);
    keepViewFocusOrder();
    return *lanes_;
}

void frmMain::keepViewFocusOrder() {
    // When the view holding the focus hides, the focus goes to the next
    // control along the window's focus chain, and a widget built late joins
    // that chain at its end. The views' controls are put back in the order
    // they had when all four were built with the window: groups, multi set
    // point, product, lanes view. (Only controls that take the focus count.)
    const std::vector<QWidget*> order = builtViews();
    std::vector<std::vector<QWidget*>> controls(order.size());
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
        if (w->focusPolicy() == Qt::NoFocus) {
            continue;
        }
        for (std::size_t view = 0; view < order.size(); ++view) {
            if (order[view]->isAncestorOf(w)) {
                controls[view].push_back(w);
                break;
            }
        }
    }
    QWidget* previous = viewGrid_->parentWidget();
    for (const std::vector<QWidget*>& view : controls) {
        for (QWidget* control : view) {
            setTabOrder(previous, control);
            previous = control;
        }
    }
}

// ===================================================================== start-up

void frmMain::initialize() {
    version100000ToolStripMenuItem->setText(QLatin1String(kVersionPrefix) + QLatin1String(kVersionText));
    // The pictures may still be decoding on another thread until now (see
    // startWarmingUp).
    loadDefaultMenu(true);
    document_->setFile({});
    setWindowTitle(QLatin1String(kProgramName) + QLatin1String(kTitleSeparator));
    products_->loadProductNames();
    products_->loadSelectedProduct();
    showOnlyView(products_);
}

// ======================================================================== views

namespace {
bool isShown(const QWidget* view) { return view != nullptr && !view->isHidden(); }
}  // namespace

bool frmMain::isProductViewShown() const { return isShown(products_); }
bool frmMain::isSegmentedCookViewShown() const { return isShown(multiSetPoint_); }
bool frmMain::isGroupsViewShown() const { return isShown(groups_); }
bool frmMain::isLanesViewShown() const { return isShown(lanes_); }

std::vector<QWidget*> frmMain::builtViews() const {
    std::vector<QWidget*> views;
    // In the order of the window's focus chain (see keepViewFocusOrder).
    for (QWidget* view : {static_cast<QWidget*>(groups_), static_cast<QWidget*>(multiSetPoint_),
                          static_cast<QWidget*>(products_), static_cast<QWidget*>(lanes_)}) {
        if (view != nullptr) {
            views.push_back(view);
        }
    }
    return views;
}

void frmMain::showOnlyView(QWidget* view) {
    // Show the new view before hiding the others, so that the focus does
    // not wander through a window without any view.
    view->show();
    for (QWidget* other : builtViews()) {
        if (other != view) {
            other->hide();
        }
    }
}

void frmMain::showProductView() { showOnlyView(products_); }

void frmMain::lblMenuGroups_LinkClicked() {
    products_->hide();
    groupsView().setGroupsView();
    showOnlyView(groups_);
}

void frmMain::lblCookingMode_LinkClicked() {
    // The multi set point view already shows the current product.
    showOnlyView(&multiSetPointView());
}

void frmMain::linkLabel2_LinkClicked() {
    lanesView().openFromLink();
    showOnlyView(lanes_);
}

void frmMain::linkLabel1_LinkClicked() { linkLabel2_LinkClicked(); }

void frmMain::linkLabel3_LinkClicked() {
    // Nothing is reloaded: the product view still shows the current product.
    showOnlyView(products_);
}

void frmMain::lblMenuProducts_LinkClicked() {
    if (groups_ != nullptr) {
        groups_->hide();
    }
    products_->showCachedChoices();
    products_->loadProductNames();
    products_->loadSelectedProduct();
    products_->dgvMenuItems->selectRow(0);
    showOnlyView(products_);
}

// ================================================================ keys and menus

std::vector<frmMain::ViewEditor> frmMain::inputEditors() const {
    std::vector<ViewEditor> editors;
    for (InputEditor& e : products_->inputEditors()) {
        editors.push_back({std::move(e), products_});
    }
    if (multiSetPoint_ != nullptr) {
        for (InputEditor& e : multiSetPoint_->inputEditors()) {
            editors.push_back({std::move(e), multiSetPoint_});
        }
    }
    return editors;
}

bool frmMain::isInputEditorInUse() const {
    const QWidget* focus = QApplication::focusWidget();
    for (const ViewEditor& e : inputEditors()) {
        const QWidget* widget = e.editor.widget;
        if (e.editor.inUseWhileShown ? !widget->isHidden() : hasFocusWithin(widget, focus)) {
            return true;
        }
    }
    return false;
}

bool frmMain::commitOpenInputEditor() {
    for (const ViewEditor& e : inputEditors()) {
        if (e.view->isHidden() || e.editor.widget->isHidden()) {
            continue;
        }
        // As leaving it does: committed, then closed whatever the outcome.
        const bool stored = e.editor.commit();
        e.editor.widget->hide();
        return stored;
    }
    return true;
}

bool frmMain::frmMain_KeyDown(QKeyEvent* event) {
    if (event->key() != Qt::Key_Delete) {
        return false;
    }
    if (isProductViewShown() || isSegmentedCookViewShown()) {
        if (isInputEditorInUse()) {
            return false;  // the editor takes the key
        }
        products_->deleteSelectedProduct();
        return true;
    }
    if (isGroupsViewShown() && !hasFocusWithin(groups_->txtGroupName, QApplication::focusWidget())) {
        groups_->deleteSelectedGroup();
        return true;
    }
    return false;
}

bool frmMain::isHistoryKey(const QKeyEvent* key) const {
    const QKeyCombination pressed = key->keyCombination();
    const bool history = pressed == QKeyCombination(Qt::ControlModifier, Qt::Key_Z) ||
                         pressed == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z) ||
                         pressed == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
    if (!history) {
        return false;
    }
    const QWidget* focus = QApplication::focusWidget();
    return !hasFocusWithin(products_->txtNameInput, focus) &&
           (groups_ == nullptr || !hasFocusWithin(groups_->txtGroupName, focus));
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    auto* widget = qobject_cast<QWidget*>(watched);
    if (type == QEvent::ShortcutOverride && widget != nullptr && widget->window() == this &&
        isHistoryKey(static_cast<QKeyEvent*>(event))) {
        // A number or time editor would take these keys as its own undo;
        // here they are the window's, which commits the editor first.
        event->ignore();
        return true;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) {
        return QMainWindow::eventFilter(watched, event);
    }
    // Only the first delivery of a key to this window counts: the key goes to
    // the focus widget (or to the window when nothing has the focus) and may
    // then travel up to its parents.
    QWidget* focus = QApplication::focusWidget();
    if (widget == nullptr || widget->window() != this || (focus != nullptr ? widget != focus : widget != this)) {
        return QMainWindow::eventFilter(watched, event);
    }
    auto* key = static_cast<QKeyEvent*>(event);
    if (type == QEvent::KeyPress) {
        if (key->key() != Qt::Key_Alt) {
            altAlone_ = false;
        } else if (!key->isAutoRepeat()) {
            altAlone_ = true;
        }
        if (frmMain_KeyDown(key)) {
            return true;
        }
        if (key->key() == Qt::Key_Escape && widget == msMain) {
            leaveMenuBar();
            return true;
        }
    } else if (key->key() == Qt::Key_Alt && altAlone_) {
        // Alt pressed and released on its own activates the menu bar.
        altAlone_ = false;
        msMain_MenuActivate();
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::msMain_MenuActivate() {
    // Taking the focus from an open input editor runs its leave handling,
    // which commits and hides it before any menu command can run.
    QWidget* focus = QApplication::focusWidget();
    if (focus != msMain && focus != nullptr && focus->window() == this) {
        focusBeforeMenu_ = focus;
    }
    msMain->setFocus(Qt::MenuBarFocusReason);
}

void frmMain::leaveMenuBar() {
    if (!msMain->hasFocus()) {
        return;
    }
    QWidget* previous = focusBeforeMenu_;
    focusBeforeMenu_ = nullptr;
    // A committed editor is hidden by now; the focus then goes to the next
    // control of the view.
    if (previous != nullptr && previous->isVisible() && previous->isEnabled()) {
        previous->setFocus(Qt::OtherFocusReason);
    } else {
        focusNextChild();
    }
}

void frmMain::onFocusChanged(QWidget* old, QWidget* now) {
    // Leaving an editor means the focus moved to another control of this
    // window. A dialog or popup opening over the window is no leave, and
    // neither is hiding the editor (it has been committed already).
    if (old == nullptr || now == nullptr || now->window() != this) {
        return;
    }
    if (now == msMain && old != msMain) {
        // However the menu bar took the focus (Alt, a click, the menu bar's
        // own Alt handling running before this window's), leaving it gives
        // the focus back to this control.
        focusBeforeMenu_ = old;
    }
    const auto left = [&](QWidget* editor) {
        return hasFocusWithin(editor, old) && !hasFocusWithin(editor, now) && !editor->isHidden();
    };
    for (const ViewEditor& e : inputEditors()) {
        if (left(e.editor.widget)) {
            e.editor.leave();
        }
    }
    if (groups_ != nullptr && left(groups_->txtGroupName)) {
        groups_->txtGroupName_Leave();
    }
}

void frmMain::msiNew_Click() { newMenuFile(); }
void frmMain::msiOpen_Click() { openMenuFile(); }
void frmMain::msiSave_Click() { saveMenuFile(); }
void frmMain::msiSaveAs_Click() { saveAsNewMenuFile(); }

void frmMain::msiExit_Click() {
    // Closing runs frmMain_FormClosing, which may keep the window open.
    close();
}

// An entry still open in an editor is committed first, as a click on the
// menu commits it; a refused one stops the undo, its warning shown.
void frmMain::msiUndo_Click() {
    if (commitOpenInputEditor()) {
        document_->history().undo();
    }
}

void frmMain::msiRedo_Click() {
    if (commitOpenInputEditor()) {
        document_->history().redo();
    }
}

void frmMain::msiAbout_Click() {
    frmAbout about(this);
    dialogs().exec(about);
}

void frmMain::closeEvent(QCloseEvent* event) {
    event->accept();
    frmMain_FormClosing(event);
}

}  // namespace brisa
