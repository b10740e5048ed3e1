// The editor's main window: the menu bar, the four views (products, multi set
// point, groups, lanes), the editing state that every view shares, and the
// handlers of every control.
//
// Where the member functions live (each section below names its file):
//   ui/frm_main.cpp                  construction, start-up, view links, keys,
//                                    menu bar and its commands
//   ui/frm_main_controls.cpp         every control at its place, and the
//                                    connections to the handlers
//   ui/file_commands.cpp             New, Open, Save, Save As, closing, default menu
//   ui/products/product_list.cpp     the product list
//   ui/products/product_display.cpp  the product display and its direct controls
//   ui/products/value_entry.cpp      the value labels' input editors
//   ui/products/product_names.cpp    product names and the input language
//   ui/products/segmented_cook.cpp   the multi set point view's steps and alarms
//   ui/images/product_images.cpp     the product picture and the image list
//                                    (the dialog itself: ui/images/frm_image_list.h)
//   ui/groups/menu_groups.cpp        the groups view
//   ui/groups/lanes.cpp              the lanes view
#pragma once

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QHash>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "model/menu.h"
#include "model/product_image.h"
#include "model/records.h"
#include "model/value_rules.h"
#include "ui/custom_text_box.h"
#include "ui/dialogs.h"
#include "ui/products/input_editors.h"
#include "ui/widgets.h"

class QCloseEvent;
class QKeyEvent;

namespace brisa {

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // Every message box, file dialog, modal dialog and progress window of the
    // window goes through this.
    Dialogs& dialogs() { return *dialogs_; }
    void setDialogs(std::unique_ptr<Dialogs> dialogs);

    // ---------------------------------------------------------------- state
    std::int32_t currentProduct = 0;
    std::int32_t currentInputLanguage = 0;
    std::int32_t SCcurrentInputLanguage = 0;
    // Change caches of the combo boxes: a change handler does nothing when
    // the new index equals its cache.
    std::int32_t currentoption = 0;  // cbAfterCooking
    std::int32_t SCcurrentnameshake1 = 0;
    std::int32_t SCcurrentnameshake2 = 0;
    std::int32_t SCcurrentnameshake3 = 0;
    std::int32_t SCcurrentmodeshake1 = 0;
    std::int32_t SCcurrentmodeshake2 = 0;
    std::int32_t SCcurrentmodeshake3 = 0;
    std::int32_t SCcurrenttoneshake1 = 0;
    std::int32_t SCcurrenttoneshake2 = 0;
    std::int32_t SCcurrenttoneshake3 = 0;
    std::int32_t currentGroup = 0;
    std::int32_t SelectLaneGroup = 0;
    std::int32_t SelectLaneLanguage = 0;
    QString nameOldValue;
    // Full path of the current menu file; empty until the menu is opened from
    // or saved to a file.
    QString menuFileName;

    // The menu being edited; a product's imageIndex is a position in its
    // image list.
    Menu workingMenu;
    // The 16 built-in product pictures, in their order.
    std::span<const ProductImage> lstDefaultProductImages;

    // ------------------------------------------------------------- menu bar
    QMenuBar* msMain = nullptr;
    QMenu* msiFile = nullptr;
    QAction* msiNew = nullptr;
    QAction* msiOpen = nullptr;
    QAction* msiSave = nullptr;
    QAction* msiSaveAs = nullptr;
    QAction* msiExit = nullptr;
    QMenu* msiHelp = nullptr;
    QAction* msiAbout = nullptr;
    // Shows the version at the right end of the bar; no list, no action.
    QLabel* version100000ToolStripMenuItem = nullptr;

    // ---------------------------------------------------------------- views
    ViewPanel* pnlMenuProducts = nullptr;
    ViewPanel* pnlSegmentedCook = nullptr;
    ViewPanel* pnlMenuGroups = nullptr;
    ViewPanel* pnllanes = nullptr;

    // Product view
    QLabel* lblSettings = nullptr;
    QLabel* lblProductList = nullptr;
    DataGrid* dgvMenuItems = nullptr;  // columns: indexColumn, productNameColumn
    QLabel* lblLanguage = nullptr;
    QComboBox* cbInputLanguage = nullptr;
    QFrame* pnlProductEnable = nullptr;
    QRadioButton* rbProductEnabled = nullptr;
    QRadioButton* rbProductDisabled = nullptr;
    ClickableLabel* pbProductImage = nullptr;  // scaled contents: setPixmap stretches to 75 x 75
    QLabel* lblProductImage = nullptr;
    QLabel* lblProductName = nullptr;
    ValueLabel* txtProductName = nullptr;
    QLabel* lblCookTime = nullptr;
    ValueLabel* txtCookTime = nullptr;
    QLabel* lblCookTemp = nullptr;
    ValueLabel* txtCookTemp = nullptr;
    QFrame* lblWindow = nullptr;
    QGroupBox* lblSegment = nullptr;
    QRadioButton* rbSegmentEnabled = nullptr;
    QRadioButton* rbSegmentDisabled = nullptr;
    LinkLabel* lblCookingMode = nullptr;
    QLabel* lblCookFlex = nullptr;
    ValueLabel* txtCookFlex = nullptr;
    QLabel* lblShake1 = nullptr;
    ValueLabel* txtShake1Time = nullptr;
    QLabel* lblShake2 = nullptr;
    ValueLabel* txtShake2Time = nullptr;
    QLabel* lblBasketLift = nullptr;
    QComboBox* cbBasketOption = nullptr;
    QLabel* lblFilterCount = nullptr;
    ValueLabel* txtFilterCount = nullptr;
    QFrame* pnlOstraEnable = nullptr;
    QRadioButton* rbOstraEnabled = nullptr;
    QRadioButton* rbOstraDisabled = nullptr;
    QLabel* lblHoldTime = nullptr;
    ValueLabel* txtHoldTime = nullptr;
    QLabel* lblInstantOn = nullptr;
    ValueLabel* txtInstantOn = nullptr;
    QLabel* lblAfterCooking = nullptr;
    QComboBox* cbAfterCooking = nullptr;
    LinkLabel* lblMenuGroups = nullptr;
    LinkLabel* linkLabel2 = nullptr;
    QPushButton* btnImageList = nullptr;
    DecimalEditor* nudDecimalInput = nullptr;
    TimeEditor* dtpTimeInput = nullptr;
    CustomTextBox* txtNameInput = nullptr;
    // Context menu of the product list.
    QMenu* menuDeleteProduct = nullptr;
    QAction* deleteProductToolStripMenuItem = nullptr;

    // Multi set point view
    QLabel* txtSCProductName = nullptr;
    QLabel* lblSCTotalCookTime = nullptr;
    QLabel* txtSCTotalTime = nullptr;
    QLabel* lblSCInputLanguage = nullptr;
    QComboBox* cbSCInputLanguage = nullptr;
    QLabel* lblSCCookTime = nullptr;
    QLabel* lblSCCookTemp = nullptr;
    QLabel* lblSCCookFlex = nullptr;
    std::array<QLabel*, kSegmentCount> lblSCCookMode{};  // lblSCCookMode1 .. lblSCCookMode12
    // Element i shows step i + 1.
    std::array<ValueLabel*, kSegmentCount> txtSCCookTime{};
    std::array<ValueLabel*, kSegmentCount> txtSCCookTemp{};
    std::array<ValueLabel*, kSegmentCount> txtSCCookFlex{};
    QLabel* lblSCShake1 = nullptr;
    QLabel* lblSCShake2 = nullptr;
    QLabel* lblSCShake3 = nullptr;
    QLabel* lblSegCookTime = nullptr;
    QLabel* lblSegCookName = nullptr;
    QLabel* lblSegCookMode = nullptr;
    QLabel* lblSegCookTone = nullptr;
    ValueLabel* txtSCShake1Time = nullptr;
    ValueLabel* txtSCShake2Time = nullptr;
    ValueLabel* txtSCShake3Time = nullptr;
    QComboBox* cbSCShake1Name = nullptr;
    QComboBox* cbSCShake2Name = nullptr;
    QComboBox* cbSCShake3Name = nullptr;
    QComboBox* cbSCShake1Mode = nullptr;
    QComboBox* cbSCShake2Mode = nullptr;
    QComboBox* cbSCShake3Mode = nullptr;
    QComboBox* cbSCShake1Tone = nullptr;
    QComboBox* cbSCShake2Tone = nullptr;
    QComboBox* cbSCShake3Tone = nullptr;
    LinkLabel* linkLabel3 = nullptr;
    DecimalEditor* nudSCDecimalInput = nullptr;
    TimeEditor* dtpSCTimeInput = nullptr;

    // Groups view
    QLabel* lblGroupSetup = nullptr;
    QLabel* lblInputLanguage = nullptr;
    QComboBox* cbGroupLanguage = nullptr;
    QLabel* lblGroupProducts = nullptr;
    QLabel* lblGroups = nullptr;
    // columns: dataGridViewTextBoxColumn1 (number), Column3 (tick box), dataGridViewTextBoxColumn2 (name)
    DataGrid* dgvMenuGroupProducts = nullptr;
    // columns: dataGridViewTextBoxColumn3 (number), dataGridViewTextBoxColumn4 (name)
    DataGrid* dgvMenuGroups = nullptr;
    QPushButton* btnAddGroup = nullptr;
    QPushButton* btnDeleteGroup = nullptr;
    QLabel* lblGroupName = nullptr;
    CustomTextBox* txtGroupName = nullptr;
    QFrame* pnlGroupEnable = nullptr;
    QRadioButton* rbGroupEnabled = nullptr;
    QRadioButton* rbGroupDisabled = nullptr;
    LinkLabel* linkLabel1 = nullptr;

    // Lanes view
    QLabel* lanegrouplabel = nullptr;
    QComboBox* lanegroup = nullptr;
    QLabel* languageselectionlabel = nullptr;
    QComboBox* languageselection = nullptr;
    QComboBox* lane1 = nullptr;
    QComboBox* lane2 = nullptr;
    QComboBox* lane3 = nullptr;
    QComboBox* lane4 = nullptr;
    QComboBox* lane5 = nullptr;
    QComboBox* lane6 = nullptr;
    QComboBox* lane7 = nullptr;
    QComboBox* lane8 = nullptr;
    QComboBox* lane9 = nullptr;
    QComboBox* lane10 = nullptr;
    QComboBox* lane11 = nullptr;
    QComboBox* lane12 = nullptr;
    // lane1 .. lane12 in lane order.
    std::array<QComboBox*, kEditableLanes> laneBoxes() const;
    LinkLabel* lblMenuProducts = nullptr;

    // ------------------------------------------------ start-up and the shell
    // (ui/frm_main.cpp)
    void initialize();
    // Which view fills the window.
    bool isProductViewShown() const;
    bool isSegmentedCookViewShown() const;
    bool isGroupsViewShown() const;
    bool isLanesViewShown() const;
    // Shows the product view, hiding the other three.
    void showProductView();

    bool frmMain_KeyDown(QKeyEvent* event);  // true: the key was handled
    void msMain_MenuActivate();
    void msiNew_Click();
    void msiOpen_Click();
    void msiSave_Click();
    void msiSaveAs_Click();
    void msiExit_Click();
    void msiAbout_Click();
    void lblMenuGroups_LinkClicked();
    void lblCookingMode_LinkClicked();
    void linkLabel2_LinkClicked();
    void linkLabel1_LinkClicked();
    void linkLabel3_LinkClicked();
    void lblMenuProducts_LinkClicked();

    // --- products and file commands ---
    // Product list (ui/products/product_list.cpp)
    void loadProductNames();
    void deleteSelectedProduct();
    void dgvMenuItems_SelectionChanged();
    void dgvMenuItems_CellMouseClick(int row, int column, Qt::MouseButton button, QPoint positionInCell);
    void dgvMenuItems_ContextMenuKeyPressed();
    void deleteProductToolStripMenuItem_Click();

    // Product display (ui/products/product_display.cpp)
    void loadSelectedProduct();
    void rbProductEnabled_CheckedChanged();
    void rbOstraEnabled_CheckedChanged();
    void rbSegmentEnabled_CheckedChanged();
    void cbBasketOption_SelectedIndexChanged();
    void cbAfterCooking_SelectedIndexChanged();
    void cbSCShake1Name_SelectedIndexChanged();
    void cbSCShake2Name_SelectedIndexChanged();
    void cbSCShake3Name_SelectedIndexChanged();
    void cbSCShake1Mode_SelectedIndexChanged();
    void cbSCShake2Mode_SelectedIndexChanged();
    void cbSCShake3Mode_SelectedIndexChanged();
    void cbSCShake1Tone_SelectedIndexChanged();
    void cbSCShake2Tone_SelectedIndexChanged();
    void cbSCShake3Tone_SelectedIndexChanged();

    // File commands and the default menu (ui/file_commands.cpp)
    void newMenuFile();
    bool openMenuFile();
    // Open's work once a file is chosen: by the dialog, or on the command line.
    bool openChosenMenuFile(const QString& fileName);
    bool saveMenuFile();
    bool saveAsNewMenuFile();
    bool writeMenuFile(const QString& fileName);
    bool readMenuFile(const QString& fileName);
    void loadDefaultMenu();
    void loadDefaultLaneData();
    // Runs for every close (title bar, Alt+F4, File Exit): closeEvent (in
    // frm_main.cpp) calls it. Ignoring the event keeps the window open.
    void frmMain_FormClosing(QCloseEvent* event);
    // --- end of products and file commands ---

    // ------------------------------------ value entry (ui/products/value_entry.cpp)
    // The five input editors of the value labels, in the order closing
    // commits them: the editor, its view, its leave handler, and whether it
    // counts as in use while shown (the time editors) or while it has the
    // focus. Every place that asks which editor is open goes through this.
    struct InputEditor {
        QWidget* widget;
        QWidget* view;
        void (frmMain::*leave)();
        bool inUseWhileShown;
    };
    std::array<InputEditor, 5> inputEditors() const;
    bool isAnyInputEditorShown() const;

    // One value label of either view: the editor it opens (nullptr: shown
    // only), the value it enters and shows, the upper bound of a numeric
    // editor. Which fields an entry is stored into and which labels are
    // redrawn follow from the value (storeProductValue, fieldOf).
    struct ValueLabelRow {
        QLabel* label;
        QWidget* editor;
        ValueTarget target;
        int upperBound;
    };
    const std::vector<ValueLabelRow>& valueLabelRows();
    const ValueLabelRow* valueLabelRow(const QWidget* label);

    void editUserInput(QWidget* target);
    // Commits the editor `source` (without closing it); false when the entry
    // was refused and its warning shown.
    bool readUserInput(QWidget* source);
    void valueDisplayControls_MouseDown();
    void nudDecimalInput_Leave();
    void nudSCDecimalInput_Leave();
    void dtpTimeInput_Leave();
    void dtpSCTimeInput_Leave();
    void txtProductName_Click();
    void txtCookTime_Click();
    void txtCookTemp_Click();
    void txtCookFlex_Click();
    void txtShake1Time_Click();
    void txtShake2Time_Click();
    void txtFilterCount_Click();
    void txtHoldTime_Click();
    void txtInstantOn_Click();

    // ---------------------------------- product names (ui/products/product_names.cpp)
    // The input language of the product view and of the multi set point view;
    // an open name editor is committed in the old language first.
    void cbInputLanguage_SelectedIndexChanged();
    void cbSCInputLanguage_SelectedIndexChanged();
    // The name editor's part of editUserInput and readUserInput: opening
    // txtNameInput over txtProductName, and committing it without closing it
    // (false when the name was refused, its message shown).
    void openNameEditor();
    bool readNameInput();
    void txtEditName_TextChanged();
    void txtEditName_KeyDown(QKeyEvent* event, bool* handled);
    void txtEditName_KeyPress(QKeyEvent* event, bool* handled);
    // Text pasted by any means (keys, context menu, drag and drop).
    void txtEditName_Pasting(const QString& text, bool* refused);
    void txtNameInput_Leave();

    // ------------------------ multi set point cooking (ui/products/segmented_cook.cpp)
    void SegmentedCookTnput(QWidget* target, int product);
    void appendSegmentedCookRows(std::vector<ValueLabelRow>& rows);
    bool readDecimalInput();
    bool readTimeInput();
    void txtSCMode1Time_Click();
    void txtSCMode2Time_Click();
    void txtSCMode3Time_Click();
    void txtSCMode4Time_Click();
    void txtSCMode5Time_Click();
    void txtSCMode6Time_Click();
    void txtSCMode7Time_Click();
    void txtSCMode8Time_Click();
    void txtSCMode9Time_Click();
    void txtSCMode10Time_Click();
    void txtSCMode11Time_Click();
    void txtSCMode12Time_Click();
    void txtSCCookTemp1_Click();
    void txtSCCookTemp2_Click();
    void txtSCCookTemp3_Click();
    void txtSCCookTemp4_Click();
    void txtSCCookTemp5_Click();
    void txtSCCookTemp6_Click();
    void txtSCCookTemp7_Click();
    void txtSCCookTemp8_Click();
    void txtSCCookTemp9_Click();
    void txtSCCookTemp10_Click();
    void txtSCCookTemp11_Click();
    void txtSCCookTemp12_Click();
    void txtSCCookFlex1_Click();
    void txtSCCookFlex2_Click();
    void txtSCCookFlex3_Click();
    void txtSCCookFlex4_Click();
    void txtSCCookFlex5_Click();
    void txtSCCookFlex6_Click();
    void txtSCCookFlex7_Click();
    void txtSCCookFlex8_Click();
    void txtSCCookFlex9_Click();
    void txtSCCookFlex10_Click();
    void txtSCCookFlex11_Click();
    void txtSCCookFlex12_Click();
    void txtSCShake1Time_Click();
    void txtSCShake2Time_Click();
    void txtSCShake3Time_Click();

    // ------------------------------------------ images (ui/images/product_images.cpp)
    // The image list in select mode: the chosen picture becomes the current
    // product's. Cancel changes nothing.
    void selectProductImage();
    // The image list in edit mode: adding and deleting pictures.
    void editImageList();
    void pbProductImage_Click();
    void btnImageList_Click();

    // --------------------------------------- menu groups (ui/groups/menu_groups.cpp)
    // Fills the whole groups view from the groups record (a groupCount of 8
    // or more becomes 0), rebuilds the lanegroup entries and makes the first
    // group current.
    void setGroupsView();
    // Group rows, lanegroup entries and product rows in the current language.
    void loadGroupAndProductNames();
    // Shows the current group (name box, ON/OFF, bold ON rows, ticks) when it
    // is a user group, and fills the twelve lane lists for the lanes view's
    // entry at position currentGroup.
    void loadSelectedGroup();
    // Toggles the membership of product `index` in the current group.
    void groupProductClicked(int index);
    void addNewGroup();
    void deleteSelectedGroup();
    void setGroupOnOff(bool isEnabled);
    // Commits the name box as the current group's name in the current
    // language; false (after its message) when refused, the box then showing
    // the stored name again.
    bool saveGroupName();
    // True, after its warning, when a user group has no name in the current
    // language; such a menu is not saved.
    bool isAnyGroupNameEmpty();
    void cbGroupLanguage_SelectedIndexChanged();
    void dgvMenuGroupProducts_CellMouseClick(int row, int column, Qt::MouseButton button, QPoint positionInCell);
    void dgvMenuGroupProducts_SelectionChanged();
    void dgvMenuGroups_SelectionChanged();
    void btnAddGroup_Click();
    void btnDeleteGroup_Click();
    void txtGroupName_KeyDown(QKeyEvent* event, bool* handled);
    void txtGroupName_KeyPress(QKeyEvent* event, bool* handled);
    // Text pasted or dropped into the name box, whatever way: refused whole
    // when a character of it is not mapped.
    void txtGroupName_Pasting(const QString& text, bool* refused);
    void txtGroupName_Leave();
    void rbGroupEnabled_CheckedChanged();

    // -------------------------------------------------- lanes (ui/groups/lanes.cpp)
    // Shows the lanes view (hiding the other three) with the stored lanes of
    // the remembered entry; a lane whose product is not eligible shows none.
    void loadSelectionFeilds();
    // Empties the twelve lane lists.
    void lanesclear();
    // Stores item laneProductIndex of lane laneIndex (1..12) for the
    // lanegroup entry at lanegroupIndex.
    void SaveData(int lanegroupIndex, int laneProductIndex, int laneIndex);
    void lanegroup_SelectedIndexChanged();
    void languageselection_SelectedIndexChanged();
    void lane1_SelectedIndexChanged();
    void lane2_SelectedIndexChanged();
    void lane3_SelectedIndexChanged();
    void lane4_SelectedIndexChanged();
    void lane5_SelectedIndexChanged();
    void lane6_SelectedIndexChanged();
    void lane7_SelectedIndexChanged();
    void lane8_SelectedIndexChanged();
    void lane9_SelectedIndexChanged();
    void lane10_SelectedIndexChanged();
    void lane11_SelectedIndexChanged();
    void lane12_SelectedIndexChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;  // runs frmMain_FormClosing

private:
    // ui/frm_main_controls.cpp
    void buildViews();
    void buildMenuBar();
    void buildProductView();
    void buildSegmentedCookView();
    void buildGroupsView();
    void buildLanesView();
    void buildEditors();
    void connectHandlers();

    // ui/frm_main.cpp
    void showOnlyView(QWidget* view);
    // Runs the leave handler of an input editor that lost the focus to
    // another control of this window.
    void onFocusChanged(QWidget* old, QWidget* now);
    bool isInputEditorInUse() const;

    // ui/products/value_entry.cpp
    void openValueEditor(const ValueLabelRow& row, int product);
    bool commitValueEditor(QWidget* editor);
    void leaveInputEditor(QWidget* editor);
    void rewriteValueLabels(const std::vector<FieldRef>& fields);
    std::vector<ValueLabelRow> valueLabelRows_;
    // Each editor's target: the value label it was last opened for.
    QHash<const QWidget*, QWidget*> editorTargets_;

    // ui/groups/menu_groups.cpp
    // The slot of the current group, or 0 when no user group is current.
    int currentGroupSlot() const;
    // Rebuilds the rows of dgvMenuGroups from the record, without running
    // its selection handler.
    void fillGroupRows();
    // ON rows bold, all others regular.
    void showGroupRowFonts();

    // ui/groups/lanes.cpp
    // Fills the twelve lane lists, without a selection, with the eligible
    // products of the lanegroup entry at position `entry`.
    void fillLaneLists(int entry);
    // The user chose an item in lane `lane` (1..12).
    void laneSelectionChanged(int lane);

    std::unique_ptr<Dialogs> dialogs_;
    bool altAlone_ = false;  // Alt is down and no other key came since
    // The control that had the focus when the menu bar became active; it
    // gets it back when the menu bar is left, if it is still shown.
    QPointer<QWidget> focusBeforeMenu_;
    void leaveMenuBar();
};

}  // namespace brisa
