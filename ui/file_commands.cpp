// The File menu: New, Open, Save, Save As, and closing the window. They tie
// the working menu to a menu file, ask before the menu in memory is replaced
// or left, and bring the window back to a known state after New and Open.

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>

#include "menufile/menu_reader.h"
#include "menufile/menu_writer.h"
#include "model/group_rules.h"
#include "model/korvo_menus.h"
#include "resources/default_images.h"
#include "ui/frm_main.h"
#include "ui/messages.h"

namespace brisa {

namespace {

std::filesystem::path toPath(const QString& fileName) {
    return std::filesystem::path(fileName.toStdU16String());
}

// "Brisa Plattor - " followed by the file's name without its folder; the
// bare prefix while the menu belongs to no file.
QString titleFor(const QString& fileName) {
    QString title = QString::fromUtf8(kProgramName) + QString::fromUtf8(kTitleSeparator);
    if (!fileName.isEmpty()) {
        title += QFileInfo(fileName).fileName();
    }
    return title;
}

// The controller needs a product in each of the twelve all-recipes lanes.
bool checkAllRecipesLanes(frmMain& window) {
    const bool filled = allRecipesLanesFilled(*window.workingMenu.library);
    if (!filled) {
        window.dialogs().message(QString::fromUtf8(kSelectAllLanes));
    }
    return filled;
}

// Yes, No or Cancel; closing the box any other way counts as Cancel.
QMessageBox::StandardButton askToSave(frmMain& window) {
    const QMessageBox::StandardButton answer =
        window.dialogs().message(QString::fromUtf8(kSavePrompt), QString::fromUtf8(kSaveCaption), QMessageBox::NoIcon,
                                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    return answer == QMessageBox::Yes || answer == QMessageBox::No ? answer : QMessageBox::Cancel;
}

// After New and Open: English everywhere and the first product current.
void startOverInEnglish(frmMain& window) {
    window.currentInputLanguage = 0;
    window.cbInputLanguage->setCurrentIndex(0);
    window.languageselection->setCurrentIndex(window.currentInputLanguage);
    window.SCcurrentInputLanguage = 0;
    window.cbSCInputLanguage->setCurrentIndex(0);
    window.languageselection->setCurrentIndex(window.SCcurrentInputLanguage);

    window.currentProduct = 0;
    window.dgvMenuItems->scrollToTop();
}

}  // namespace

void frmMain::loadDefaultMenu() {
    KorvoMenus_loadDefaultMenu(workingMenu.images, defaultProductImages(), *workingMenu.library,
                               *workingMenu.groups);
}

void frmMain::loadDefaultLaneData() {
    brisa::loadDefaultLaneData(*workingMenu.library);
}

bool frmMain::writeMenuFile(const QString& fileName) {
    if (isAnyGroupNameEmpty()) {
        return false;
    }
    const FileResult result = brisa::writeMenuFile(toPath(fileName), workingMenu);
    if (!result.message.empty()) {
        dialogs().message(QString::fromStdString(result.message));
    }
    return result.ok;
}

bool frmMain::readMenuFile(const QString& fileName) {
    ReadResult result = brisa::readMenuFile(toPath(fileName), workingMenu);
    if (!result.message.empty()) {
        dialogs().message(QString::fromStdString(result.message));
    }
    if (result.menu) {
        workingMenu = std::move(*result.menu);
    }
    return result.ok;
}

bool frmMain::saveMenuFile() {
    if (!checkAllRecipesLanes(*this)) {
        return false;
    }
    if (!menuFileName.isEmpty()) {
        return writeMenuFile(menuFileName);
    }
    return saveAsNewMenuFile();
}

bool frmMain::saveAsNewMenuFile() {
    if (!checkAllRecipesLanes(*this)) {
        return false;
    }
    if (isAnyGroupNameEmpty()) {
        return false;
    }
    // Starts where the menu came from, under its name: saving a copy beside
    // it, or over it, is the usual step.
    const QString fileName = dialogs().saveFileName(QString::fromUtf8(kMenuFileFilter), menuFileName);
    if (fileName.isEmpty()) {
        return false;
    }
    if (!writeMenuFile(fileName)) {
        return false;  // the previous file name and title stay
    }
    menuFileName = fileName;
    setWindowTitle(titleFor(menuFileName));
    return true;
}

void frmMain::newMenuFile() {
    switch (askToSave(*this)) {
    case QMessageBox::Yes:
        if (isAnyGroupNameEmpty() || !saveMenuFile()) {
            return;
        }
        break;
    case QMessageBox::No:
        break;
    default:
        return;
    }

    loadDefaultMenu();
    menuFileName.clear();
    startOverInEnglish(*this);
    loadProductNames();
    loadSelectedProduct();
    loadDefaultLaneData();
    showProductView();
    setWindowTitle(titleFor(menuFileName));
}

bool frmMain::openMenuFile() {
    switch (askToSave(*this)) {
    case QMessageBox::Yes:
        if (!saveMenuFile()) {
            return false;
        }
        break;
    case QMessageBox::No:
        break;
    default:
        return false;
    }

    const QString fileName = dialogs().openFileName(QString::fromUtf8(kMenuFileFilter));
    if (fileName.isEmpty()) {
        return false;
    }
    return openChosenMenuFile(fileName);
}

bool frmMain::openChosenMenuFile(const QString& fileName) {
    const bool opened = readMenuFile(fileName);
    if (opened) {
        menuFileName = fileName;
    } else {
        // The reader changes nothing when it fails; the default menu is
        // loaded all the same, without default lanes, so that what the user
        // sees never depends on how far the file got.
        menuFileName.clear();
        loadDefaultMenu();
    }
    setWindowTitle(titleFor(menuFileName));

    startOverInEnglish(*this);
    loadProductNames();
    loadSelectedProduct();
    loadSelectionFeilds();
    showProductView();
    return opened;
}

void frmMain::frmMain_FormClosing(QCloseEvent* event) {
    // An open editor is committed first; one that refuses its entry keeps
    // the window open, its warning already shown.
    // Only the editors of the view that is shown count (the groups and lanes
    // views have none of them).
    bool cancel = false;
    for (const InputEditor& e : inputEditors()) {
        if (e.view->isHidden() || e.widget->isHidden()) {
            continue;
        }
        if (!readUserInput(e.widget)) {
            cancel = true;
            break;
        }
        e.widget->hide();
    }
    // So is the group name being typed: closing moves no focus, so the box
    // would not be left before the menu is saved. A refused name keeps the
    // window open too.
    if (!cancel && isGroupsViewShown() && currentGroupSlot() != 0 &&
        hasFocusWithin(txtGroupName, QApplication::focusWidget()) && !saveGroupName()) {
        cancel = true;
    }
    update();

    if (!cancel) {
        switch (askToSave(*this)) {
        case QMessageBox::Yes:
            cancel = !saveMenuFile();
            break;
        case QMessageBox::No:
            break;
        default:
            cancel = true;
            break;
        }
    }
    if (cancel) {
        event->ignore();
    } else {
        event->accept();
    }
}

}  // namespace brisa
