// The File menu: New, Open, Save, Save As, and closing the window. They tie
// the document's menu to a menu file, ask before the menu in memory is
// replaced or left, and bring the window back to a known state after New and
// Open (which start the history afresh).

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>

#include <filesystem>

#include "menufile/file_stamp.h"
#include "menufile/menu_reader.h"
#include "menufile/menu_writer.h"
#include "model/group_rules.h"
#include "model/korvo_menus.h"
#include "resources/default_images.h"
#include "ui/frm_main.h"
#include "ui/groups/groups_view.h"
#include "ui/groups/lanes_view.h"
#include "ui/messages.h"
#include "ui/products/multi_set_point_view.h"
#include "ui/products/product_view.h"

namespace brisa {

namespace {

std::filesystem::path toPath(const QString& fileName) { return std::filesystem::path(fileName.toStdU16String()); }

// "Brisa Plattor - " followed by the file's name without its folder; the
// bare prefix while the menu belongs to no file.
QString titleFor(const QString& fileName) {
    QString title = QString::fromUtf8(kProgramName) + QString::fromUtf8(kTitleSeparator);
    if (!fileName.isEmpty()) {
        title += QFileInfo(fileName).fileName();
    }
    return title;
}

// Yes, No or Cancel; closing the box any other way counts as Cancel.
QMessageBox::StandardButton askToSave(Dialogs& dialogs) {
    const QMessageBox::StandardButton answer =
        dialogs.message(QString::fromUtf8(kSavePrompt), QString::fromUtf8(kSaveCaption), QMessageBox::NoIcon,
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    return answer == QMessageBox::Yes || answer == QMessageBox::No ? answer : QMessageBox::Cancel;
}

// What to do with a menu's own file that another program has changed since
// this editor last read or wrote it.
enum class ChangedOnDisk { Overwrite, SaveAs, Cancel };

// Saving over such a file would throw away what the other program wrote
// without a word, so the user is asked. A file that is gone or cannot be
// read is saved without asking: it holds nothing to lose, and the save says
// so itself when it fails. A file only touched holds the same bytes.
ChangedOnDisk askBeforeOverwriting(Dialogs& dialogs, const MenuDocument& document) {
    const DiskCheck check = checkAgainstDisk(toPath(document.fileName()), document.fileStamp());
    if (check.state != DiskState::Changed) {
        return ChangedOnDisk::Overwrite;
    }
    const QString text = QString::fromUtf8(kChangedOnDiskBefore) + QFileInfo(document.fileName()).fileName() +
                         QString::fromUtf8(kChangedOnDiskAfter);
    const QStringList buttons{QString::fromUtf8(kOverwriteButton), QString::fromUtf8(kSaveAsButton),
                              QString::fromUtf8(kCancelButton)};
    switch (dialogs.choose(text, QString::fromUtf8(kSaveCaption), QMessageBox::Warning, buttons)) {
    case 0:
        return ChangedOnDisk::Overwrite;
    case 1:
        return ChangedOnDisk::SaveAs;
    default:
        return ChangedOnDisk::Cancel;
    }
}

}  // namespace

// The controller needs a product in each of the twelve all-recipes lanes.
bool frmMain::checkAllRecipesLanes() {
    const bool filled = allRecipesLanesFilled(document_->library());
    if (!filled) {
        dialogs().message(QString::fromUtf8(kSelectAllLanes));
    }
    return filled;
}

void frmMain::loadDefaultMenu(bool withDefaultLanes) {
    Menu menu = withDefaultLanes ? Menu::startup(defaultProductImages()) : Menu();
    if (!withDefaultLanes) {
        KorvoMenus_loadDefaultMenu(menu.images, defaultProductImages(), *menu.library, *menu.groups);
    }
    document_->replaceMenu(std::move(menu));
}

bool frmMain::isAnyGroupNameEmpty() {
    return warnOfGroupWithoutName(*document_, state_.currentInputLanguage, dialogs());
}

bool frmMain::writeMenuFile(const QString& fileName) {
    if (isAnyGroupNameEmpty()) {
        return false;
    }
    const FileResult result = brisa::writeMenuFile(toPath(fileName), document_->menu());
    if (!result.message.empty()) {
        dialogs().message(QString::fromStdString(result.message));
    }
    if (result.ok) {
        document_->setFile(fileName, result.stamp);
    }
    return result.ok;
}

bool frmMain::readMenuFile(const QString& fileName) {
    ReadResult result = brisa::readMenuFile(toPath(fileName), document_->menu());
    if (!result.message.empty()) {
        dialogs().message(QString::fromStdString(result.message));
    }
    if (!result.menu) {
        return false;
    }
    // A picture index beyond the file's pictures is set to the white image
    // as the menu is taken, so that what is saved is what is shown.
    if (document_->replaceMenu(std::move(*result.menu)) > 0) {
        dialogs().message(QString::fromUtf8(kImageIndexInvalid));
    }
    document_->setFile(fileName, result.stamp);
    return true;
}

bool frmMain::saveMenuFile() {
    if (!checkAllRecipesLanes()) {
        return false;
    }
    if (document_->fileName().isEmpty()) {
        return saveAsNewMenuFile();
    }
    // A save the group names refuse asks nothing about the file first.
    if (isAnyGroupNameEmpty()) {
        return false;
    }
    switch (askBeforeOverwriting(dialogs(), *document_)) {
    case ChangedOnDisk::Overwrite:
        return writeMenuFile(document_->fileName());
    case ChangedOnDisk::SaveAs:
        return saveAsNewMenuFile();
    case ChangedOnDisk::Cancel:
        break;
    }
    return false;
}

bool frmMain::saveAsNewMenuFile() {
    if (!checkAllRecipesLanes()) {
        return false;
    }
    if (isAnyGroupNameEmpty()) {
        return false;
    }
    // Starts where the menu came from, under its name: saving a copy beside
    // it, or over it, is the usual step.
    const QString fileName = dialogs().saveFileName(QString::fromUtf8(kMenuFileFilter), document_->fileName());
    if (fileName.isEmpty()) {
        return false;
    }
    if (!writeMenuFile(fileName)) {
        return false;  // the previous file name and title stay
    }
    setWindowTitle(titleFor(fileName));
    return true;
}

void frmMain::startOver() {
    products_->startOver();
    // A view not built yet has nothing to reset.
    if (multiSetPoint_ != nullptr) {
        multiSetPoint_->startOver();
    }
    if (lanes_ != nullptr) {
        lanes_->startOver();
    }
}

void frmMain::newMenuFile() {
    switch (askToSave(dialogs())) {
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

    loadDefaultMenu(true);
    document_->setFile({});
    startOver();
    products_->loadProductNames();
    products_->loadSelectedProduct();
    showProductView();
    setWindowTitle(titleFor({}));
}

bool frmMain::openMenuFile() {
    switch (askToSave(dialogs())) {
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
    if (!opened) {
        // The reader gives no menu when it fails; the default menu is loaded
        // all the same, without default lanes, so that what the user sees
        // never depends on how far the file got.
        document_->setFile({});
        loadDefaultMenu(false);
    }
    setWindowTitle(titleFor(document_->fileName()));

    startOver();
    products_->loadProductNames();
    products_->loadSelectedProduct();
    if (lanes_ != nullptr) {
        lanes_->loadSelectionFeilds();
    }
    showProductView();
    return opened;
}

void frmMain::frmMain_FormClosing(QCloseEvent* event) {
    // An open editor is committed first; one that refuses its entry keeps
    // the window open, its warning already shown.
    // Only the editors of the view that is shown count (the groups and lanes
    // views have none of them).
    bool cancel = false;
    for (const ViewEditor& e : inputEditors()) {
        if (e.view->isHidden() || e.editor.widget->isHidden()) {
            continue;
        }
        if (!e.editor.commit()) {
            cancel = true;
            // The warning took the activation and the keyboard focus with it;
            // the user goes on typing in the editor, where the caret was
            // (focus coming back to an active window moves no caret).
            activateWindow();
            e.editor.widget->setFocus(Qt::ActiveWindowFocusReason);
            break;
        }
        e.editor.widget->hide();
    }
    // So is the group name being typed: closing moves no focus, so the box
    // would not be left before the menu is saved. A refused name keeps the
    // window open too.
    if (!cancel && isGroupsViewShown() && groups_->currentGroupSlot() != 0 && groups_->isNameBeingTyped() &&
        !groups_->saveGroupName()) {
        cancel = true;
    }
    update();

    if (!cancel) {
        switch (askToSave(dialogs())) {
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
