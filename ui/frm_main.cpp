// The main window's shell: construction and start-up, which view fills the
// window, the window-wide keys, the menu bar and its commands. The controls
// are built in frm_main_controls.cpp; each subsystem's handlers live in its
// own file (see frm_main.h).

#include "ui/frm_main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QScreen>

#include "resources/app_icon.h"
#include "resources/default_images.h"
#include "ui/frm_about.h"
#include "ui/messages.h"

namespace brisa {

// ================================================================ construction

frmMain::frmMain(QWidget* parent) : QMainWindow(parent), dialogs_(std::make_unique<QtDialogs>(this)) {
    SelectLaneGroup = 0;
    SelectLaneLanguage = 0;

    setObjectName(QStringLiteral("frmMain"));
    setWindowIcon(appIcon());

    // ui/frm_main_controls.cpp
    buildViews();
    // After the controls: the pictures may still be decoding on another
    // thread (see startWarmingUp).
    lstDefaultProductImages = defaultProductImages();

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

void frmMain::setDialogs(std::unique_ptr<Dialogs> dialogs) {
    dialogs_ = std::move(dialogs);
}

// ===================================================================== start-up

void frmMain::initialize() {
    version100000ToolStripMenuItem->setText(QLatin1String(kVersionPrefix) + QLatin1String(kVersionText));

    // The change caches first: setting the combo boxes below to these values
    // must not write into the product records, which are not loaded yet.
    currentProduct = 0;
    currentInputLanguage = 0;
    SCcurrentInputLanguage = 0;
    currentoption = 0;
    SCcurrentnameshake1 = SCcurrentnameshake2 = SCcurrentnameshake3 = 0;
    SCcurrentmodeshake1 = SCcurrentmodeshake2 = SCcurrentmodeshake3 = 0;
    SCcurrenttoneshake1 = SCcurrenttoneshake2 = SCcurrenttoneshake3 = 0;

    dgvMenuItems->setRowCount(kProductCount);
    for (int row = 0; row < kProductCount; ++row) {
        auto* number = new QTableWidgetItem(QString::number(row + 1));
        number->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        dgvMenuItems->setItem(row, 0, number);
        auto* name = new QTableWidgetItem();
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        name->setTextAlignment(Qt::AlignCenter);
        dgvMenuItems->setItem(row, 1, name);
    }
    // Row currentProduct is the current product already: its selection
    // handling loads nothing.
    dgvMenuItems->selectRow(currentProduct);

    cbInputLanguage->setCurrentIndex(currentInputLanguage);
    cbSCInputLanguage->setCurrentIndex(SCcurrentInputLanguage);
    cbAfterCooking->setCurrentIndex(currentoption);
    cbSCShake1Name->setCurrentIndex(SCcurrentnameshake1);
    cbSCShake2Name->setCurrentIndex(SCcurrentnameshake2);
    cbSCShake3Name->setCurrentIndex(SCcurrentnameshake3);
    cbSCShake1Mode->setCurrentIndex(SCcurrentmodeshake1);
    cbSCShake2Mode->setCurrentIndex(SCcurrentmodeshake2);
    cbSCShake3Mode->setCurrentIndex(SCcurrentmodeshake3);
    cbSCShake1Tone->setCurrentIndex(SCcurrenttoneshake1);
    cbSCShake2Tone->setCurrentIndex(SCcurrenttoneshake2);
    cbSCShake3Tone->setCurrentIndex(SCcurrenttoneshake3);

    loadDefaultMenu();

    menuFileName.clear();
    setWindowTitle(QLatin1String(kProgramName) + QLatin1String(kTitleSeparator));

    loadProductNames();
    loadSelectedProduct();
    loadDefaultLaneData();

    showOnlyView(pnlMenuProducts);

    dgvMenuGroupProducts->setRowCount(0);
    dgvMenuGroupProducts->setRowCount(kProductCount);
    for (int row = 0; row < kProductCount; ++row) {
        for (int column = 0; column < 3; ++column) {
            auto* item = new QTableWidgetItem();
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (column == 1) {
                item->setCheckState(Qt::Unchecked);  // the tick-box column
            }
            if (column == 2) {
                item->setTextAlignment(Qt::AlignCenter);
            }
            dgvMenuGroupProducts->setItem(row, column, item);
        }
    }
}

// ======================================================================== views

bool frmMain::isProductViewShown() const { return !pnlMenuProducts->isHidden(); }
bool frmMain::isSegmentedCookViewShown() const { return !pnlSegmentedCook->isHidden(); }
bool frmMain::isGroupsViewShown() const { return !pnlMenuGroups->isHidden(); }
bool frmMain::isLanesViewShown() const { return !pnllanes->isHidden(); }

void frmMain::showOnlyView(QWidget* view) {
    // Show the new view before hiding the others, so that the focus does
    // not wander through a window without any view.
    view->show();
    for (QWidget* other : {static_cast<QWidget*>(pnlMenuProducts), static_cast<QWidget*>(pnlSegmentedCook),
                           static_cast<QWidget*>(pnlMenuGroups), static_cast<QWidget*>(pnllanes)}) {
        if (other != view) {
            other->hide();
        }
    }
}

void frmMain::showProductView() {
    showOnlyView(pnlMenuProducts);
}

void frmMain::lblMenuGroups_LinkClicked() {
    pnlMenuProducts->hide();
    setGroupsView();
    showOnlyView(pnlMenuGroups);
}

void frmMain::lblCookingMode_LinkClicked() {
    // The multi set point view already shows the current product.
    showOnlyView(pnlSegmentedCook);
}

void frmMain::linkLabel2_LinkClicked() {
    languageselection->setCurrentIndex(0);
    currentInputLanguage = 0;
    setGroupsView();
    loadSelectionFeilds();
    // The "ALL RECIPE" entry follows the user groups.
    lanegroup->setCurrentIndex(workingMenu.groups->groupCount);
}

void frmMain::linkLabel1_LinkClicked() {
    linkLabel2_LinkClicked();
}

void frmMain::linkLabel3_LinkClicked() {
    // Nothing is reloaded: the product view still shows the current product.
    showOnlyView(pnlMenuProducts);
}

void frmMain::lblMenuProducts_LinkClicked() {
    pnlMenuGroups->hide();
    // The groups or lanes view may have changed the current input language;
    // by the change-cache rule these two selections write nothing.
    cbInputLanguage->setCurrentIndex(currentInputLanguage);
    cbAfterCooking->setCurrentIndex(currentoption);
    loadProductNames();
    loadSelectedProduct();
    dgvMenuItems->selectRow(0);
    showOnlyView(pnlMenuProducts);
}

// ================================================================ keys and menus

bool frmMain::isInputEditorInUse() const {
    const QWidget* focus = QApplication::focusWidget();
    for (const InputEditor& e : inputEditors()) {
        if (e.inUseWhileShown ? !e.widget->isHidden() : hasFocusWithin(e.widget, focus)) {
            return true;
        }
    }
    return false;
}

bool frmMain::frmMain_KeyDown(QKeyEvent* event) {
    if (event->key() != Qt::Key_Delete) {
        return false;
    }
    if (isProductViewShown() || isSegmentedCookViewShown()) {
        if (isInputEditorInUse()) {
            return false;  // the editor takes the key
        }
        deleteSelectedProduct();
        return true;
    }
    if (isGroupsViewShown() && !hasFocusWithin(txtGroupName, QApplication::focusWidget())) {
        deleteSelectedGroup();
        return true;
    }
    return false;
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) {
        return QMainWindow::eventFilter(watched, event);
    }
    // Only the first delivery of a key to this window counts: the key goes to
    // the focus widget (or to the window when nothing has the focus) and may
    // then travel up to its parents.
    auto* widget = qobject_cast<QWidget*>(watched);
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
    const auto left = [&](QWidget* editor) {
        return hasFocusWithin(editor, old) && !hasFocusWithin(editor, now) && !editor->isHidden();
    };
    for (const InputEditor& e : inputEditors()) {
        if (left(e.widget)) {
            (this->*e.leave)();
        }
    }
    if (left(txtGroupName)) {
        txtGroupName_Leave();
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

void frmMain::msiAbout_Click() {
    frmAbout about(this);
    dialogs().exec(about);
}

void frmMain::closeEvent(QCloseEvent* event) {
    event->accept();
    frmMain_FormClosing(event);
}

}  // namespace brisa
