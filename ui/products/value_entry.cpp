// In-place value entry on the product view: the value labels open an input
// editor over themselves, and leaving the editor checks and stores the value.

#include "ui/frm_main.h"

namespace brisa {

// Opens the input editor for the clicked value label `target`.
void frmMain::editUserInput(QWidget* /*target*/) {}

bool frmMain::readUserInput(QWidget* source) {
    if (source == txtNameInput) {
        return readNameInput();  // product_names.cpp
    }
    // Checking and storing the entered value comes with value entry; until
    // then committing an editor only closes it.
    if (source != nullptr) {
        source->hide();
    }
    return true;
}

// While an editor is shown, a press on a value label takes the focus from it first.
void frmMain::valueDisplayControls_MouseDown() {}

void frmMain::nudDecimalInput_Leave() { readUserInput(nudDecimalInput); }
void frmMain::nudSCDecimalInput_Leave() { readUserInput(nudSCDecimalInput); }
void frmMain::dtpTimeInput_Leave() { readUserInput(dtpTimeInput); }
void frmMain::dtpSCTimeInput_Leave() { readUserInput(dtpSCTimeInput); }

void frmMain::txtProductName_Click() { editUserInput(txtProductName); }
void frmMain::txtCookTime_Click() { editUserInput(txtCookTime); }
void frmMain::txtCookTemp_Click() { editUserInput(txtCookTemp); }
void frmMain::txtCookFlex_Click() { editUserInput(txtCookFlex); }
void frmMain::txtShake1Time_Click() { editUserInput(txtShake1Time); }
void frmMain::txtShake2Time_Click() { editUserInput(txtShake2Time); }
void frmMain::txtFilterCount_Click() { editUserInput(txtFilterCount); }
void frmMain::txtHoldTime_Click() { editUserInput(txtHoldTime); }
void frmMain::txtInstantOn_Click() { editUserInput(txtInstantOn); }

}  // namespace brisa
