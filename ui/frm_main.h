// The editor's main window: the menu bar (File, Edit, Help), the four views
// and the switching between them, the focus commit of the views' input
// editors, the window-wide keys, the dialog seam and the document. The views
// are classes of their own (ui/products/, ui/groups/), each owning its
// controls and handlers and working on the document.
//
// Where the member functions live:
//   ui/frm_main.cpp        construction, start-up, the menu bar, view links,
//                          keys, focus commit, Edit (Undo, Redo)
//   ui/file_commands.cpp   New, Open, Save, Save As, closing, default menu
//   ui/print_commands.cpp  Print, Export PDF
#pragma once

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

#include "ui/dialogs.h"
#include "ui/document/menu_document.h"
#include "sheet/menu_sheet.h"
#include "ui/editing_state.h"

class QCloseEvent;
class QGridLayout;
class QKeyEvent;

namespace brisa {

class GroupsView;
class LanesView;
class MultiSetPointView;
class ProductView;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // Every message box, file dialog, modal dialog and progress window of the
    // window and its views goes through this.
    Dialogs& dialogs() { return dialogs_; }
    void setDialogs(std::unique_ptr<Dialogs> dialogs);

    // The menu being edited, its file name and its history.
    MenuDocument& document() { return *document_; }

    // ------------------------------------------------------------- menu bar
    QMenuBar* msMain = nullptr;
    QMenu* msiFile = nullptr;
    QAction* msiNew = nullptr;
    QAction* msiOpen = nullptr;
    QAction* msiSave = nullptr;
    QAction* msiSaveAs = nullptr;
    QAction* msiPrint = nullptr;      // Ctrl+P
    QAction* msiExportPdf = nullptr;
    QAction* msiExit = nullptr;
    QMenu* msiEdit = nullptr;
    // "Undo <change>" and "Redo <change>", greyed when there is nothing.
    QAction* msiUndo = nullptr;
    QAction* msiRedo = nullptr;
    QMenu* msiHelp = nullptr;
    QAction* msiAbout = nullptr;
    // Shows the version at the right end of the bar; no list, no action.
    QLabel* version100000ToolStripMenuItem = nullptr;

    // ------------------------------------------------------------- the views
    // Which view fills the window.
    bool isProductViewShown() const;
    bool isSegmentedCookViewShown() const;
    bool isGroupsViewShown() const;
    bool isLanesViewShown() const;
    // The window starts with the product view alone; each other view is
    // built when first shown, or when something reaches it before (a test),
    // and comes up as it would had it been there from the start.
    MultiSetPointView& multiSetPointView();
    GroupsView& groupsView();
    LanesView& lanesView();
    // The links between the views (the screenshot tool follows them too).
    void lblMenuGroups_LinkClicked();
    void lblCookingMode_LinkClicked();
    void linkLabel2_LinkClicked();
    void linkLabel1_LinkClicked();
    void linkLabel3_LinkClicked();
    void lblMenuProducts_LinkClicked();

    // ------------------------------------------- File (ui/file_commands.cpp)
    void newMenuFile();
    bool openMenuFile();
    // Open's work once a file is chosen: by the dialog, or on the command line.
    bool openChosenMenuFile(const QString& fileName);
    bool saveMenuFile();
    bool saveAsNewMenuFile();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;  // runs frmMain_FormClosing

private:
    // Print, Export PDF (ui/print_commands.cpp)
    // The menu sheet through the print dialog with its preview; true once
    // printed.
    bool printMenu();
    // The menu sheet as a PDF file chosen in a save dialog that starts beside
    // the menu file; true once written.
    bool exportMenuPdf();

    void buildViews();
    void buildMenuBar();
    void connectHandlers();
    void initialize();
    void keepViewFocusOrder();
    // The views that exist so far, in their order along the focus chain.
    std::vector<QWidget*> builtViews() const;
    void showOnlyView(QWidget* view);
    void showProductView();

    bool frmMain_KeyDown(QKeyEvent* event);  // true: the key was handled
    void msMain_MenuActivate();
    void leaveMenuBar();
    void msiNew_Click();
    void msiOpen_Click();
    void msiSave_Click();
    void msiSaveAs_Click();
    void msiExit_Click();
    void msiUndo_Click();
    void msiRedo_Click();
    void msiAbout_Click();

    // The input editors of the product and multi set point views, in the
    // order closing commits them, with the view each belongs to.
    struct ViewEditor {
        InputEditor editor;
        QWidget* view;
    };
    std::vector<ViewEditor> inputEditors() const;
    bool isInputEditorInUse() const;
    // Commits and hides the input editor open on the shown view; false when
    // its entry was refused (its warning shown).
    bool commitOpenInputEditor();
    // Runs the leave handling of an input editor (or the group name box)
    // that lost the focus to another control of this window.
    void onFocusChanged(QWidget* old, QWidget* now);
    // Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y are the window's Undo and Redo, but
    // inside a name box they keep the box's own meaning.
    bool isHistoryKey(const QKeyEvent* key) const;

    // ui/print_commands.cpp: the sheet's language, file name and time.
    sheet::SheetOptions sheetOptions() const;

    // ui/file_commands.cpp
    bool writeMenuFile(const QString& fileName);
    bool readMenuFile(const QString& fileName);
    // The default menu (start-up, New, a failed Open): the white image, the
    // 16 default pictures, and (`withDefaultLanes`) the default lanes.
    void loadDefaultMenu(bool withDefaultLanes);
    void frmMain_FormClosing(QCloseEvent* event);
    bool checkAllRecipesLanes();
    // True, after its warning, when a user group has no name in the current
    // language.
    bool isAnyGroupNameEmpty();
    // After New and Open: English everywhere, the first product, the
    // product view.
    void startOver();

    DialogSeam dialogs_;
    std::unique_ptr<MenuDocument> document_;
    EditingState state_;
    // The views share one cell of this grid; only the shown one counts for
    // its size.
    QGridLayout* viewGrid_ = nullptr;
    ProductView* products_ = nullptr;
    // Null until built (see multiSetPointView, groupsView, lanesView).
    MultiSetPointView* multiSetPoint_ = nullptr;
    GroupsView* groups_ = nullptr;
    LanesView* lanes_ = nullptr;

    bool altAlone_ = false;  // Alt is down and no other key came since
    // The control that had the focus when the menu bar became active; it
    // gets it back when the menu bar is left, if it is still shown.
    QPointer<QWidget> focusBeforeMenu_;
};

}  // namespace brisa
