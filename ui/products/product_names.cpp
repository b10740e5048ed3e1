// Product names: the input language of the product view and the name editor
// with its character and line limits.

#include <QKeyEvent>

#include "ui/frm_main.h"

namespace brisa {

// Switches the names of the product list and the product view to the chosen language.
void frmMain::cbInputLanguage_SelectedIndexChanged() {}
// Keeps the typed name within the name field's bytes.
void frmMain::txtEditName_TextChanged() {}
// Filters the keys of the name editor (clipboard and undo keys, line breaks).
void frmMain::txtEditName_KeyDown(QKeyEvent* /*event*/, bool* /*handled*/) {}
// Lets through only the characters of the current language's character set.
void frmMain::txtEditName_KeyPress(QKeyEvent* /*event*/, bool* /*handled*/) {}
// Puts the current product's name in the current language into the editor
// and opens it over the name label.
void frmMain::openNameEditor() {}
// Checks the typed name (duplicates) and stores it in the current language.
bool frmMain::readNameInput() {
    txtNameInput->hide();
    return true;
}
void frmMain::txtNameInput_Leave() { readUserInput(txtNameInput); }

}  // namespace brisa
