// The product view (pnlMenuProducts): the list of the 40 product slots on the
// left, the settings of the current product on the right. It owns its
// controls and their handlers and works on the document: every change goes
// through it as a command, and the view shows the product again whenever the
// document says it changed. Showing fills the controls with their signals
// blocked, so showing never writes.
#pragma once

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

#include <cstdint>
#include <vector>

#include "ui/custom_text_box.h"
#include "ui/document/menu_change.h"
#include "ui/editing_state.h"
#include "ui/products/input_editors.h"
#include "ui/products/value_entry.h"
#include "ui/widgets.h"

class QKeyEvent;

namespace brisa {

class Dialogs;
class MenuDocument;

class ProductView : public ViewPanel {
    Q_OBJECT
public:
    ProductView(MenuDocument& document, EditingState& state, Dialogs& dialogs, QWidget* parent = nullptr);

    // ---------------------------------------------------------- controls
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

    // ------------------------------------------------------------- state
    // Change cache of cbAfterCooking: the index it last showed or stored.
    std::int32_t currentoption = 0;
    // The name editor's last accepted text (CR LF line breaks).
    QString nameOldValue;

    EditingState& state() { return state_; }
    // The value labels of this view and their editors.
    const ValueEntry& valueEntry() const { return values_; }

    // --------------------------------------------------------- operations
    // All 40 rows' names (and tool tips) in the current language, then the
    // current product's row selected.
    void loadProductNames();
    // Shows the current product, then tells the multi set point view
    // (productShown).
    void loadSelectedProduct();
    // Asks, then deletes the product of the selected row.
    void deleteSelectedProduct();
    // Back to English and the first product, the list scrolled to the top
    // (New, Open); the caller shows the names and the product again.
    void startOver();
    // The combo boxes shown as their caches say, silently (back from the
    // lanes view, which may have changed the input language).
    void showCachedChoices();

    // The input editors in the order closing commits them.
    std::vector<InputEditor> inputEditors();
    void editUserInput(QWidget* target);
    // Commits the editor `source` (without closing it); false when the entry
    // was refused and its warning shown.
    bool readUserInput(QWidget* source);
    void openNameEditor();
    bool readNameInput();
    // Commits and closes the name editor when it is open.
    void commitOpenNameEditor();

    // The image list: select mode (the product's picture), edit mode.
    void selectProductImage();
    void editImageList();

    // ---------------------------------------------------------- handlers
    void dgvMenuItems_SelectionChanged();
    void dgvMenuItems_CellMouseClick(int row, int column, Qt::MouseButton button, QPoint positionInCell);
    void dgvMenuItems_ContextMenuKeyPressed();
    void deleteProductToolStripMenuItem_Click();
    void cbInputLanguage_SelectedIndexChanged();
    void rbProductEnabled_CheckedChanged();
    void rbOstraEnabled_CheckedChanged();
    void rbSegmentEnabled_CheckedChanged();
    void cbBasketOption_SelectedIndexChanged();
    void cbAfterCooking_SelectedIndexChanged();
    void pbProductImage_Click();
    void btnImageList_Click();
    void valueDisplayControls_MouseDown();
    void txtProductName_Click();
    void txtCookTime_Click();
    void txtCookTemp_Click();
    void txtCookFlex_Click();
    void txtShake1Time_Click();
    void txtShake2Time_Click();
    void txtFilterCount_Click();
    void txtHoldTime_Click();
    void txtInstantOn_Click();
    void nudDecimalInput_Leave();
    void dtpTimeInput_Leave();
    void txtNameInput_Leave();
    void txtEditName_TextChanged();
    void txtEditName_KeyDown(QKeyEvent* event, bool* handled);
    void txtEditName_KeyPress(QKeyEvent* event, bool* handled);
    // Text pasted by any means (keys, context menu, drag and drop).
    void txtEditName_Pasting(const QString& text, bool* refused);

signals:
    // The current product was shown: the multi set point view shows it too.
    void productShown();

private:
    void buildControls();
    void connectHandlers();
    void menuChanged(const MenuChange& change);
    // Rewrites row `row`'s name cell and tool tip from the document.
    void showProductName(int row);
    void leaveInputEditor(QWidget* editor);
    bool isAnyInputEditorShown() const;

    MenuDocument& document_;
    EditingState& state_;
    Dialogs& dialogs_;
    ValueEntry values_;
};

}  // namespace brisa
