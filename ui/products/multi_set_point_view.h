// The multi set point view (pnlSegmentedCook): the twelve cook steps and the
// three alarms of the current product, edited in place like the product
// view's values, with its own two input editors. It shows the product the
// product view made current and works on the document.
#pragma once

#include <QComboBox>
#include <QLabel>

#include <array>
#include <cstdint>
#include <vector>

#include "model/product_rules.h"
#include "ui/document/menu_change.h"
#include "ui/editing_state.h"
#include "ui/products/input_editors.h"
#include "ui/products/value_entry.h"
#include "ui/widgets.h"

namespace brisa {

class Dialogs;
class MenuDocument;

class MultiSetPointView : public ViewPanel {
    Q_OBJECT
public:
    MultiSetPointView(MenuDocument& document, EditingState& state, Dialogs& dialogs, QWidget* parent = nullptr);

    // ---------------------------------------------------------- controls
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

    // ------------------------------------------------------------- state
    // The language chosen in cbSCInputLanguage; names here stay in the
    // product view's input language.
    std::int32_t SCcurrentInputLanguage = 0;
    // Change caches of the alarm combo boxes: the index each last showed or stored.
    std::int32_t SCcurrentnameshake1 = 0;
    std::int32_t SCcurrentnameshake2 = 0;
    std::int32_t SCcurrentnameshake3 = 0;
    std::int32_t SCcurrentmodeshake1 = 0;
    std::int32_t SCcurrentmodeshake2 = 0;
    std::int32_t SCcurrentmodeshake3 = 0;
    std::int32_t SCcurrenttoneshake1 = 0;
    std::int32_t SCcurrenttoneshake2 = 0;
    std::int32_t SCcurrenttoneshake3 = 0;

    EditingState& state() { return state_; }
    // The value labels of this view and their editors.
    const ValueEntry& valueEntry() const { return values_; }

    // --------------------------------------------------------- operations
    // Shows the current product.
    void loadSelectedProduct();
    // Back to English (New, Open).
    void startOver();
    std::vector<InputEditor> inputEditors();
    void editUserInput(QWidget* target);
    bool readUserInput(QWidget* source);
    // Opens the step's editor over the clicked step label of `product`.
    void SegmentedCookTnput(QWidget* target, int product);
    // Commit the view's editors; false when the entry was refused.
    bool readDecimalInput();
    bool readTimeInput();

    // ---------------------------------------------------------- handlers
    void cbSCInputLanguage_SelectedIndexChanged();
    void valueDisplayControls_MouseDown();
    void nudSCDecimalInput_Leave();
    void dtpSCTimeInput_Leave();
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
    void cbSCShake1Name_SelectedIndexChanged();
    void cbSCShake2Name_SelectedIndexChanged();
    void cbSCShake3Name_SelectedIndexChanged();
    void cbSCShake1Mode_SelectedIndexChanged();
    void cbSCShake2Mode_SelectedIndexChanged();
    void cbSCShake3Mode_SelectedIndexChanged();
    void cbSCShake1Tone_SelectedIndexChanged();
    void cbSCShake2Tone_SelectedIndexChanged();
    void cbSCShake3Tone_SelectedIndexChanged();

signals:
    // A language is about to be chosen in cbSCInputLanguage: a name still
    // open in the product view's editor is committed first.
    void languageChoosing();

private:
    // An alarm combo box, its change cache and what it chooses.
    struct AlarmBox {
        QComboBox* box;
        std::int32_t* cache;
        ChoiceTarget choice;
    };
    void buildControls();
    void connectHandlers();
    std::array<AlarmBox, 9> alarmBoxes();
    // The change-cache rule: only a real change of the index is stored.
    void alarmBoxChanged(int box);
    void menuChanged(const MenuChange& change);
    void leaveInputEditor(QWidget* editor);

    MenuDocument& document_;
    EditingState& state_;
    ValueEntry values_;
};

}  // namespace brisa
