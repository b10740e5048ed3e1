// The multi set point view: its step values and alarms, edited in place like
// the product view's values.

#include "ui/frm_main.h"

namespace brisa {

// This view's rows of the value label table (value_entry.cpp): the twelve
// steps, the three alarms and the total cook time, which is shown here and
// entered on the product view.
void frmMain::appendSegmentedCookRows(std::vector<ValueLabelRow>& rows) {
    // Each step adds three rows (time, temperature, flex), so the table gets 3 × kSegmentCount
    // step rows. The step index in each key picks which step's value the row reads and writes.
    for (int step = 0; step < kSegmentCount; ++step) {
        // All step time rows share the one dtpSCTimeInput editor and pass 0 as their last field.
        // Only the key tells them apart.
        rows.push_back({txtSCCookTime[step], dtpSCTimeInput, {ProductValue::StepTime, step}, 0});
        // Temperature and flex rows share nudSCDecimalInput and differ by key and by the bound
        // constant. Changing either constant affects every step of that kind at once.
        rows.push_back({txtSCCookTemp[step], nudSCDecimalInput, {ProductValue::StepTemp, step}, kTemperatureEditorBound});
        rows.push_back({txtSCCookFlex[step], nudSCDecimalInput, {ProductValue::StepFlex, step}, kCountEditorBound});
    }
    // The three alarms are keyed Alarm 0, 1 and 2 and also use the shared time editor, so
    // committing it may write a step time or an alarm, depending on the row it was opened over.
    rows.push_back({txtSCShake1Time, dtpSCTimeInput, {ProductValue::Alarm, 0}, 0});
    rows.push_back({txtSCShake2Time, dtpSCTimeInput, {ProductValue::Alarm, 1}, 0});
    rows.push_back({txtSCShake3Time, dtpSCTimeInput, {ProductValue::Alarm, 2}, 0});
    // The null editor makes the check in SegmentedCookTnput skip this label, so a click on the
    // total time opens nothing here.
    rows.push_back({txtSCTotalTime, nullptr, {ProductValue::CookTime}, 0});  // shown only
}

// Opens the step's editor over the clicked step label of `product`.
void frmMain::SegmentedCookTnput(QWidget* target, int product) {
    // A widget missing from the table gives a null row, and a row without an editor is skipped
    // too. Both cases return silently.
    if (const ValueLabelRow* row = valueLabelRow(target); row != nullptr && row->editor != nullptr) {
        // The caller passes the product, so the editor works on that product rather than on one
        // looked up here.
        openValueEditor(*row, product);
    }
}

// Commit the multi set point editors; false when the entry was refused.
bool frmMain::readDecimalInput() { return commitValueEditor(nudSCDecimalInput); }
// Both commit functions delegate to commitValueEditor with their shared editor, so the row it was
// last opened for decides what gets stored.
bool frmMain::readTimeInput() { return commitValueEditor(dtpSCTimeInput); }

// The handler names count from 1 and the arrays from 0: txtSCMode1Time_Click edits
// txtSCCookTime[0] and Mode12 edits [11]. All handlers go through editUserInput.
void frmMain::txtSCMode1Time_Click() { editUserInput(txtSCCookTime[0]); }
void frmMain::txtSCMode2Time_Click() { editUserInput(txtSCCookTime[1]); }
void frmMain::txtSCMode3Time_Click() { editUserInput(txtSCCookTime[2]); }
void frmMain::txtSCMode4Time_Click() { editUserInput(txtSCCookTime[3]); }
void frmMain::txtSCMode5Time_Click() { editUserInput(txtSCCookTime[4]); }
void frmMain::txtSCMode6Time_Click() { editUserInput(txtSCCookTime[5]); }
void frmMain::txtSCMode7Time_Click() { editUserInput(txtSCCookTime[6]); }
void frmMain::txtSCMode8Time_Click() { editUserInput(txtSCCookTime[7]); }
void frmMain::txtSCMode9Time_Click() { editUserInput(txtSCCookTime[8]); }
void frmMain::txtSCMode10Time_Click() { editUserInput(txtSCCookTime[9]); }
void frmMain::txtSCMode11Time_Click() { editUserInput(txtSCCookTime[10]); }
void frmMain::txtSCMode12Time_Click() { editUserInput(txtSCCookTime[11]); }
// Temperature handlers follow the same offset: txtSCCookTemp5_Click edits index 4.
void frmMain::txtSCCookTemp1_Click() { editUserInput(txtSCCookTemp[0]); }
void frmMain::txtSCCookTemp2_Click() { editUserInput(txtSCCookTemp[1]); }
void frmMain::txtSCCookTemp3_Click() { editUserInput(txtSCCookTemp[2]); }
void frmMain::txtSCCookTemp4_Click() { editUserInput(txtSCCookTemp[3]); }
void frmMain::txtSCCookTemp5_Click() { editUserInput(txtSCCookTemp[4]); }
void frmMain::txtSCCookTemp6_Click() { editUserInput(txtSCCookTemp[5]); }
void frmMain::txtSCCookTemp7_Click() { editUserInput(txtSCCookTemp[6]); }
void frmMain::txtSCCookTemp8_Click() { editUserInput(txtSCCookTemp[7]); }
void frmMain::txtSCCookTemp9_Click() { editUserInput(txtSCCookTemp[8]); }
void frmMain::txtSCCookTemp10_Click() { editUserInput(txtSCCookTemp[9]); }
void frmMain::txtSCCookTemp11_Click() { editUserInput(txtSCCookTemp[10]); }
void frmMain::txtSCCookTemp12_Click() { editUserInput(txtSCCookTemp[11]); }
// Flex handlers follow the same offset: txtSCCookFlex12_Click edits index 11.
void frmMain::txtSCCookFlex1_Click() { editUserInput(txtSCCookFlex[0]); }
void frmMain::txtSCCookFlex2_Click() { editUserInput(txtSCCookFlex[1]); }
void frmMain::txtSCCookFlex3_Click() { editUserInput(txtSCCookFlex[2]); }
void frmMain::txtSCCookFlex4_Click() { editUserInput(txtSCCookFlex[3]); }
void frmMain::txtSCCookFlex5_Click() { editUserInput(txtSCCookFlex[4]); }
void frmMain::txtSCCookFlex6_Click() { editUserInput(txtSCCookFlex[5]); }
void frmMain::txtSCCookFlex7_Click() { editUserInput(txtSCCookFlex[6]); }
void frmMain::txtSCCookFlex8_Click() { editUserInput(txtSCCookFlex[7]); }
void frmMain::txtSCCookFlex9_Click() { editUserInput(txtSCCookFlex[8]); }
void frmMain::txtSCCookFlex10_Click() { editUserInput(txtSCCookFlex[9]); }
void frmMain::txtSCCookFlex11_Click() { editUserInput(txtSCCookFlex[10]); }
void frmMain::txtSCCookFlex12_Click() { editUserInput(txtSCCookFlex[11]); }
// The alarm labels are separate fields rather than an array, but they take the same editUserInput
// route.
void frmMain::txtSCShake1Time_Click() { editUserInput(txtSCShake1Time); }
void frmMain::txtSCShake2Time_Click() { editUserInput(txtSCShake2Time); }
void frmMain::txtSCShake3Time_Click() { editUserInput(txtSCShake3Time); }

}  // namespace brisa
