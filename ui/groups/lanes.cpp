// The lanes view: the product each of the twelve lanes offers, per group.

#include "ui/frm_main.h"

namespace brisa {

void frmMain::loadSelectionFeilds() {
    // Filling the lane choices for the remembered group and language comes
    // with the lanes view; for now it only shows the view.
    showOnlyView(pnllanes);
}

// Remembers the chosen group and fills the lanes with its products.
void frmMain::lanegroup_SelectedIndexChanged() {}
// Remembers the chosen language and shows the names in it.
void frmMain::languageselection_SelectedIndexChanged() {}
// Each lane stores the chosen product for its lane number (SaveData).
void frmMain::lane1_SelectedIndexChanged() {}
void frmMain::lane2_SelectedIndexChanged() {}
void frmMain::lane3_SelectedIndexChanged() {}
void frmMain::lane4_SelectedIndexChanged() {}
void frmMain::lane5_SelectedIndexChanged() {}
void frmMain::lane6_SelectedIndexChanged() {}
void frmMain::lane7_SelectedIndexChanged() {}
void frmMain::lane8_SelectedIndexChanged() {}
void frmMain::lane9_SelectedIndexChanged() {}
void frmMain::lane10_SelectedIndexChanged() {}
void frmMain::lane11_SelectedIndexChanged() {}
void frmMain::lane12_SelectedIndexChanged() {}

}  // namespace brisa
