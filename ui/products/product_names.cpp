// Product names: the input language of both views and the name editor
// txtNameInput with its character and line limits. The rules themselves are
// the core's (model/name_rules.h); this file maps them onto the text box.

#include <QKeyEvent>
#include <QTextCursor>

#include <algorithm>

#include "model/name_rules.h"
#include "ui/frm_main.h"
#include "ui/messages.h"
#include "ui/products/product_text.h"

namespace brisa {

namespace {

bool isEnterKey(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

std::u16string_view utf16(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// Commits and closes an open name editor before the language it was opened
// in changes.
void commitOpenNameEditor(frmMain& window) {
    if (!window.txtNameInput->isHidden()) {
        window.txtNameInput_Leave();
    }
}

}  // namespace

// ------------------------------------------------------------- input language

void frmMain::cbInputLanguage_SelectedIndexChanged() {
    const int language = cbInputLanguage->currentIndex();
    if (language < 0 || language == currentInputLanguage) {
        return;
    }
    // Choosing in the box takes the focus from the editor, which commits it;
    // a change made by the program does not, so commit here as well.
    commitOpenNameEditor(*this);
    currentInputLanguage = language;
    loadProductNames();
    loadSelectedProduct();
}

void frmMain::cbSCInputLanguage_SelectedIndexChanged() {
    const int language = cbSCInputLanguage->currentIndex();
    if (language < 0 || language == SCcurrentInputLanguage) {
        return;
    }
    commitOpenNameEditor(*this);
    // Names everywhere stay in the product view's language: this choice is
    // kept, and both views are shown again.
    SCcurrentInputLanguage = language;
    loadProductNames();
    loadSelectedProduct();
}

// ---------------------------------------------------------------- the editor

void frmMain::openNameEditor() {
    const Product& product = workingMenu.library->products[currentProduct];
    txtNameInput->move(txtProductName->geometry().topLeft() + QPoint(0, 1));
    // The stored name is shown as it is, even where it breaks the limits
    // (several default names do); the limits apply to the user's changes.
    // It is the last accepted text before the box holds it, so filling the
    // box is no change to check.
    const QString stored = productName(product, currentInputLanguage);
    nameOldValue = stored;
    nameOldValue.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    txtNameInput->vSetText(stored);
    nameOldValue = txtNameInput->text();
    txtNameInput->show();
    txtNameInput->raise();
    txtNameInput->setFocus(Qt::OtherFocusReason);
    txtNameInput->selectAll();
}

void frmMain::txtEditName_KeyPress(QKeyEvent* event, bool* handled) {
    if (isEnterKey(event)) {
        return;  // the key-down rules decide on line breaks
    }
    const QString typed = event->text();
    const bool allowed = std::all_of(typed.cbegin(), typed.cend(), [this](QChar c) {
        return NameRules_isTypedCharacterAllowed(c.unicode(), currentInputLanguage);
    });
    if (!allowed) {
        *handled = true;  // dropped without a word
    }
}

void frmMain::txtEditName_KeyDown(QKeyEvent* event, bool* handled) {
    if (txtNameInput->runEditingShortcut(event)) {
        // A paste meets txtEditName_Pasting, as every way of pasting does.
    } else if (isEnterKey(event) && !(event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))) {
        // A second line, but never a third.
        if (!txtNameInput->szGetText().contains(QLatin1Char('\n'))) {
            return;
        }
    } else {
        return;
    }
    *handled = true;
}

void frmMain::txtEditName_Pasting(const QString& text, bool* refused) {
    if (!NameRules_isPasteAllowed(utf16(text), currentInputLanguage)) {
        *refused = true;
    }
}

void frmMain::txtEditName_TextChanged() {
    const QString text = txtNameInput->text();
    if (text == nameOldValue) {
        return;  // the last accepted text, put back or set on opening
    }
    const NameTextFault fault = NameRules_checkChange(utf16(nameOldValue), utf16(text), currentInputLanguage);
    if (fault == NameTextFault::None) {
        nameOldValue = text;
        return;
    }
    // Undo the change. The caret goes back to where the change began, so
    // that a refused character simply does not appear; after a third line it
    // goes to the end.
    const auto changedLength = txtNameInput->document()->characterCount();
    const auto caret = txtNameInput->textCursor().position();
    txtNameInput->setText(nameOldValue);
    const auto length = txtNameInput->document()->characterCount() - 1;
    QTextCursor cursor = txtNameInput->textCursor();
    if (fault == NameTextFault::TooManyLines) {
        cursor.movePosition(QTextCursor::End);
    } else {
        const auto back = caret - (changedLength - 1 - length);
        cursor.setPosition(std::clamp(back, 0, length));
    }
    txtNameInput->setTextCursor(cursor);
}

// ------------------------------------------------------------------ commit

bool frmMain::readNameInput() {
    ProductLibrary* library = workingMenu.library.get();
    Product& product = library->products[currentProduct];
    std::uint8_t (&field)[kProductNameBytes] = product.names[currentInputLanguage];
    const QString text = txtNameInput->szGetText();
    const NameField bytes = NameRules_commitBytes(utf16(text), field);
    if (!text.isEmpty() && NameRules_findDuplicate(*library, currentProduct, currentInputLanguage, bytes)) {
        dialogs().message(QString::fromUtf8(kProductNameDuplicated));
        return false;
    }
    std::copy(bytes.begin(), bytes.end(), field);

    // Shown as stored, which is the typed text unless a name from a file had
    // to lose its end.
    const QString name = productName(product, currentInputLanguage);
    txtProductName->setText(name);
    QTableWidgetItem* cell = productNameCell(dgvMenuItems, currentProduct);
    cell->setText(oneLineName(name));
    cell->setToolTip(name);
    txtSCProductName->setText(oneLineName(name));
    return true;
}

void frmMain::txtNameInput_Leave() { leaveInputEditor(txtNameInput); }

}  // namespace brisa
