// Product names through the window's widgets: the name editor opened by a
// click on the name label, its limits per language on typing, Enter and
// pasting by every means, the Ctrl keys, the undo of a change that breaks a
// limit, the commit with its duplicate check and rewrites, and the two input
// language boxes with an editor open.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMetaEnum>
#include <QMimeData>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <string>

#include "model/korvo_menus.h"
#include "model/utility.h"
#include "window_fixture.h"

using brisa::CustomTextBox;
using brisa::frmMain;
using brisa::Product;
using brisa::testing::Window;

namespace {

constexpr int kEnglish = 0;
constexpr int kFrench = 1;
constexpr int kSpanish = 3;
constexpr int kKatakana = 9;

QString storedName(const Product& product, int language) {
    return QString::fromStdU16String(brisa::Utility_convertUtf8ToUnicode(product.names[language]));
}

std::string fieldBytes(const Product& product, int language) {
    return std::string(reinterpret_cast<const char*>(product.names[language]), brisa::kProductNameBytes);
}

struct Names : Window {
    CustomTextBox* editor() const { return products(window).txtNameInput; }

    // A click on the name label, as the user opens the editor.
    void openEditor() {
        QTest::mouseClick(products(window).txtProductName, Qt::LeftButton, {}, products(window).txtProductName->rect().center());
        QTRY_VERIFY(editor()->hasFocus());
    }
    // Types each character as a key producing it. QTest knows keys for ASCII
    // only; other characters come as the key of their upper case, as a
    // keyboard layout for them sends.
    void type(const QString& keys) {
        for (const QChar c : keys) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(editor(), c.toLatin1());
            } else {
                QTest::sendKeyEvent(QTest::Click, editor(), static_cast<Qt::Key>(c.toUpper().unicode()), QString(c),
                                    Qt::NoModifier);
            }
        }
    }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(editor(), k, modifiers); }
    // Opens the editor and types `text` over the whole name; Return for a line break.
    void retype(const QString& text) {
        openEditor();
        key(Qt::Key_Delete);
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            if (i > 0) {
                key(Qt::Key_Return);
            }
            type(lines[i]);
        }
    }
    // Tab leaves the editor, which commits it.
    void leave() {
        key(Qt::Key_Tab);
        QTRY_VERIFY(editor()->isHidden());
    }
    // Steps a language box to `language` with the keyboard, as a user does.
    void chooseLanguage(QComboBox* box, int language) {
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < language; ++i) {
            QTest::keyClick(box, Qt::Key_Down);
        }
        QCOMPARE(box->currentIndex(), language);
    }
};

void dropText(CustomTextBox* box, const QString& text) {
    QMimeData mime;
    mime.setText(text);
    QWidget* viewport = box->viewport();
    // Dropped where the caret stands.
    const QPoint at = box->cursorRect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &drop);
}

// Opens the box's context menu as a right click does and chooses Paste.
void pasteFromContextMenu(CustomTextBox* box) {
    // A right click reaches the text through the box's viewport.
    QWidget* viewport = box->viewport();
    const QPoint at = viewport->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-paste")) {
            paste = action;
        }
    }
    QVERIFY(paste != nullptr && paste->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
}

}  // namespace

class ProductNamesTest : public QObject {
    Q_OBJECT
private slots:
    void opensOverTheLabelWithTheStoredName();
    void typingKeepsTheLineLimits_data();
    void typingKeepsTheLineLimits();
    void enterStartsOneSecondLineOnly();
    void pasteByAnyMeansIsFiltered_data();
    void pasteByAnyMeansIsFiltered();
    void changeBreakingALimitIsUndone();
    void controlKeys();
    void commitStoresAndRewritesEveryPlace();
    void duplicateNameIsRefused();
    void notDuplicates_data();
    void notDuplicates();
    void storedNameBeyondTheLimitsIsKeptUnchanged_data();
    void storedNameBeyondTheLimitsIsKeptUnchanged();
    void fieldWithoutZeroIsCutAtAWholeCharacter();
    void languageChangeCommitsTheOpenEditorFirst();
    void multiSetPointLanguageBoxCommitsTheOpenEditor();
    void renameInKatakana();
};

void ProductNamesTest::opensOverTheLabelWithTheStoredName() {
    Names n;
    frmMain& w = n.window;
    n.openEditor();
    QVERIFY(n.editor()->isVisible());
    QCOMPARE(n.editor()->pos(), products(w).txtProductName->pos() + QPoint(0, 1));
    QCOMPARE(n.editor()->size(), QSize(121, 34));
    QCOMPARE(n.editor()->text(), QStringLiteral("CHICKEN\r\n1-5 DROP"));
    QCOMPARE(products(w).nameOldValue, QStringLiteral("CHICKEN\r\n1-5 DROP"));
    // The whole name is selected: typing replaces it.
    n.type(QStringLiteral("FISH"));
    QCOMPARE(n.editor()->szGetText(), QStringLiteral("FISH"));
}

void ProductNamesTest::typingKeepsTheLineLimits_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("typed");  // \n: Return
    QTest::addColumn<QString>("shown");

    QTest::newRow("English, nine on line 1") << kEnglish << "ABCDEFGHIJ" << "ABCDEFGHI";
    QTest::newRow("English, nine on line 2") << kEnglish << "AB\nABCDEFGHIJ" << "AB\nABCDEFGHI";
    // 19 characters with the line break counting two: 9 + 8 at most.
    QTest::newRow("English, box full") << kEnglish << "ABCDEFGHI\nABCDEFGHI" << "ABCDEFGHI\nABCDEFGH";
    QTest::newRow("Russian, nine") << 7 << "БОРЩБОРЩБО" << "БОРЩБОРЩБ";
    QTest::newRow("Katakana, six on line 1") << kKatakana << "アイウエオカキ" << "アイウエオカ";
    QTest::newRow("Katakana, six on line 2") << kKatakana << "ア\nイウエオカキク" << "ア\nイウエオカキ";
    QTest::newRow("Katakana slot, Latin letters") << kKatakana << "CHICKEN" << "CHICKE";
    QTest::newRow("characters outside the set dropped") << kSpanish << "CAFÉ ñB" << "CAF B";
    QTest::newRow("Cyrillic in English") << kEnglish << "ЖAR" << "ЖAR";
}

void ProductNamesTest::typingKeepsTheLineLimits() {
    QFETCH(int, language);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Names n;
    n.chooseLanguage(products(n.window).cbInputLanguage, language);
    n.retype(typed);
    QCOMPARE(n.editor()->szGetText(), shown);
    n.leave();
    QCOMPARE(storedName(Names::product(0), language), shown);
}

void ProductNamesTest::enterStartsOneSecondLineOnly() {
    Names n;
    n.retype(QStringLiteral("FISH"));
    n.key(Qt::Key_Return);
    n.type(QStringLiteral("CHIPS"));
    n.key(Qt::Key_Return);
    n.key(Qt::Key_Enter, Qt::KeypadModifier);
    n.key(Qt::Key_Home);
    n.key(Qt::Key_Return);
    n.type(QStringLiteral("S"));
    QCOMPARE(n.editor()->szGetText(), QStringLiteral("FISH\nSCHIPS"));
}

void ProductNamesTest::pasteByAnyMeansIsFiltered_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("shown");
    for (const char* how : {"Ctrl+V", "Shift+Insert", "context menu", "drop"}) {
        const QByteArray h(how);
        QTest::newRow(h + ", accepted") << how << "FISH\r\nCHIPS" << "AFISH\nCHIPS";
        QTest::newRow(h + ", one character outside the set") << how << "CRÈME" << "A";
        QTest::newRow(h + ", tab") << how << "FISH\tCHIPS" << "A";
        QTest::newRow(h + ", three lines undone") << how << "B\nC\nD" << "A";
        QTest::newRow(h + ", line too long undone") << how << "BCDEFGHIJ" << "A";
    }
}

void ProductNamesTest::pasteByAnyMeansIsFiltered() {
    QFETCH(QString, how);
    QFETCH(QString, clipboard);
    QFETCH(QString, shown);
    Names n;
    n.retype(QStringLiteral("A"));
    QApplication::clipboard()->setText(clipboard);
    if (how == QLatin1String("Ctrl+V")) {
        n.key(Qt::Key_V, Qt::ControlModifier);
    } else if (how == QLatin1String("Shift+Insert")) {
        n.key(Qt::Key_Insert, Qt::ShiftModifier);
    } else if (how == QLatin1String("context menu")) {
        pasteFromContextMenu(n.editor());
    } else {
        n.key(Qt::Key_End);
        dropText(n.editor(), clipboard);
    }
    QCOMPARE(n.editor()->szGetText(), shown);
    QCOMPARE(products(n.window).nameOldValue, n.editor()->text());
    QVERIFY(n.editor()->hasFocus());
}

void ProductNamesTest::changeBreakingALimitIsUndone() {
    Names n;
    frmMain& w = n.window;
    n.retype(QStringLiteral("AB\nCD"));
    n.key(Qt::Key_Left);  // caret between C and D

    // A third line, pasted: undone, and the caret goes to the end.
    QApplication::clipboard()->setText(QStringLiteral("X\nY"));
    n.key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(n.editor()->szGetText(), QStringLiteral("AB\nCD"));
    QCOMPARE(n.editor()->textCursor().position(), 5);

    // Too long a line: undone, and the caret stays where the typing was.
    n.key(Qt::Key_Home);
    n.key(Qt::Key_Up);
    QApplication::clipboard()->setText(QStringLiteral("XXXXXXXX"));
    n.key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(n.editor()->szGetText(), QStringLiteral("AB\nCD"));
    QCOMPARE(n.editor()->textCursor().position(), 0);
    n.type(QStringLiteral("Z"));
    QCOMPARE(n.editor()->szGetText(), QStringLiteral("ZAB\nCD"));

    // A character that no key filter saw (an input method's commit).
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("é"));
    QApplication::sendEvent(n.editor(), &commit);
    QCOMPARE(n.editor()->szGetText(), QStringLiteral("ZAB\nCD"));
    QCOMPARE(products(w).nameOldValue, QStringLiteral("ZAB\r\nCD"));
}

void ProductNamesTest::controlKeys() {
    Names n;
    n.retype(QStringLiteral("FISH"));
    n.key(Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(n.editor()->textCursor().selectedText(), QStringLiteral("FISH"));
    n.key(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("FISH"));
    n.key(Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(n.editor()->szGetText(), QString());
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("FISH"));
    n.key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(n.editor()->szGetText(), QStringLiteral("FISH"));
    n.key(Qt::Key_End);
    n.key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(n.editor()->szGetText(), QStringLiteral("FISHFISH"));
    // None of them typed its letter.
    QVERIFY(!n.editor()->szGetText().contains(QLatin1Char('v')));
}

void ProductNamesTest::commitStoresAndRewritesEveryPlace() {
    Names n;
    frmMain& w = n.window;
    const std::string french = fieldBytes(Names::product(0), kFrench);
    n.retype(QStringLiteral("FISH\nCHIPS"));
    n.leave();

    const Product& product = Names::product(0);
    QCOMPARE(std::string(reinterpret_cast<const char*>(product.names[kEnglish])), std::string("FISH\nCHIPS"));
    QVERIFY(std::all_of(product.names[kEnglish] + 10, product.names[kEnglish] + brisa::kProductNameBytes,
                        [](std::uint8_t b) { return b == 0; }));
    QCOMPARE(fieldBytes(product, kFrench), french);
    QCOMPARE(products(w).txtProductName->text(), QStringLiteral("FISH\nCHIPS"));
    QCOMPARE(products(w).dgvMenuItems->item(0, 1)->text(), QStringLiteral("FISH CHIPS"));
    QCOMPARE(products(w).dgvMenuItems->item(0, 1)->toolTip(), QStringLiteral("FISH\nCHIPS"));
    QCOMPARE(multiSetPoint(w).txtSCProductName->text(), QStringLiteral("FISH CHIPS"));
    QVERIFY(n.dialogs->messages.isEmpty());

    // An empty name is always taken, however many products have one.
    n.retype(QString());
    n.leave();
    QCOMPARE(product.names[kEnglish][0], 0);
    QCOMPARE(products(w).dgvMenuItems->item(0, 1)->toolTip(), QString());
    QVERIFY(n.dialogs->messages.isEmpty());
}

void ProductNamesTest::duplicateNameIsRefused() {
    Names n;
    frmMain& w = n.window;
    const std::string before = fieldBytes(Names::product(0), kEnglish);
    n.retype(QStringLiteral("FRIES"));  // the name of product 5
    n.leave();

    QCOMPARE(n.dialogs->messages.size(), 1);
    QCOMPARE(n.dialogs->messages[0].text, QStringLiteral("Product name is duplicated!"));
    QCOMPARE(n.dialogs->messages[0].caption, QString());
    QCOMPARE(n.dialogs->messages[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(fieldBytes(Names::product(0), kEnglish), before);
    QCOMPARE(products(w).txtProductName->text(), QStringLiteral("CHICKEN\n1-5 DROP"));
    QCOMPARE(products(w).dgvMenuItems->item(0, 1)->text(), QStringLiteral("CHICKEN 1-5 DROP"));
    QCOMPARE(multiSetPoint(w).txtSCProductName->text(), QStringLiteral("CHICKEN 1-5 DROP"));
    QVERIFY(n.editor()->isHidden());

    // The user tries again: the label opens the editor with the stored name.
    n.openEditor();
    QCOMPARE(n.editor()->szGetText(), QStringLiteral("CHICKEN\n1-5 DROP"));
}

void ProductNamesTest::notDuplicates_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("typed");
    QTest::newRow("its own unchanged name") << kEnglish << "CHICKEN\n1-5 DROP";
    QTest::newRow("another letter case") << kEnglish << "Fries";
    QTest::newRow("line break elsewhere") << kEnglish << "CHICKEN 6\n-10 DROP";
    QTest::newRow("a space for the line break") << kEnglish << "FISH FRY";
    QTest::newRow("another language's name") << kEnglish << "PATATAS";
}

void ProductNamesTest::notDuplicates() {
    QFETCH(int, language);
    QFETCH(QString, typed);
    Names n;
    brisa::Utility_storeTextField(Names::product(3).names[kEnglish], u"FISH\nFRY");
    n.retype(typed);
    n.leave();
    QVERIFY(n.dialogs->messages.isEmpty());
    QCOMPARE(storedName(Names::product(0), language), typed);
}

// A stored name beyond the language's limits (a default name's ten-character
// line; each default Latin name seen in Katakana, six per line) is kept as it
// is, no change may make it longer, and it can be shortened key by key.
void ProductNamesTest::storedNameBeyondTheLimitsIsKeptUnchanged_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("keys");  // pressed after End, one name per key, a letter types itself
    QTest::addColumn<QString>("shortened");

    QTest::newRow("French, ten on line 2") << kFrench << 2 << "CHICKEN\n11-15 DROP" << "Backspace"
                                           << "CHICKEN\n11-15 DRO";
    QTest::newRow("Katakana, Latin line 2 down to its limit")
        << kKatakana << 0 << "CHICKEN\n1-5 DROP" << "Backspace Backspace Backspace Backspace Backspace"
        << "CHICKEN\n1-5";
    QTest::newRow("Katakana, then line 1")
        << kKatakana << 0 << "CHICKEN\n1-5 DROP"
        << "Backspace Backspace Backspace Backspace Backspace Up End Backspace" << "CHICKE\n1-5";
    QTest::newRow("Katakana, one letter of line 1")
        << kKatakana << 6 << "2 BASKET\nFRIES" << "Up End Backspace" << "2 BASKE\nFRIES";
}

void ProductNamesTest::storedNameBeyondTheLimitsIsKeptUnchanged() {
    QFETCH(int, language);
    QFETCH(int, row);
    QFETCH(QString, stored);
    QFETCH(QString, keys);
    QFETCH(QString, shortened);

    Names n;
    frmMain& w = n.window;
    n.chooseLanguage(products(w).cbInputLanguage, language);
    n.clickRow(row);
    const std::string before = fieldBytes(Names::product(row), language);
    n.openEditor();
    QCOMPARE(n.editor()->szGetText(), stored);
    // A change that makes a line longer is undone; leaving stores the name unchanged.
    n.key(Qt::Key_End);
    n.type(QStringLiteral("S"));
    QCOMPARE(n.editor()->szGetText(), stored);
    n.leave();
    QCOMPARE(fieldBytes(Names::product(row), language), before);

    // Shortening is taken at every key.
    n.openEditor();
    n.key(Qt::Key_End);
    const QMetaEnum names = QMetaEnum::fromType<Qt::Key>();
    for (const QString& pressed : keys.split(QLatin1Char(' '))) {
        const int code = names.keyToValue(qPrintable(QStringLiteral("Key_") + pressed));
        QVERIFY2(code >= 0, qPrintable(pressed));
        n.key(static_cast<Qt::Key>(code));
    }
    QCOMPARE(n.editor()->szGetText(), shortened);
    n.leave();
    QVERIFY(n.dialogs->messages.isEmpty());
    QCOMPARE(storedName(Names::product(row), language), shortened);
    QCOMPARE(products(w).dgvMenuItems->item(row, 1)->text(), QString(shortened).replace(QLatin1Char('\n'), QLatin1Char(' ')));
}

void ProductNamesTest::fieldWithoutZeroIsCutAtAWholeCharacter() {
    // A field from a damaged file: 55 letters and a three-byte character,
    // no terminating zero.
    Names n;
    frmMain& w = n.window;
    Product& product = Names::product(9);
    std::memset(product.names[kEnglish], 'A', 55);
    std::memcpy(product.names[kEnglish] + 55, "\xE3\x82\xA2", 3);
    n.clickRow(9);
    n.openEditor();
    QCOMPARE(n.editor()->szGetText(), QString(55, QLatin1Char('A')) + QStringLiteral("ア"));
    n.leave();
    // The character that does not fit with a zero goes as a whole.
    QCOMPARE(fieldBytes(product, kEnglish), std::string(55, 'A') + std::string(3, '\0'));
    QCOMPARE(products(w).txtProductName->text(), QString(55, QLatin1Char('A')));
    QCOMPARE(products(w).dgvMenuItems->item(9, 1)->toolTip(), QString(55, QLatin1Char('A')));
}

void ProductNamesTest::languageChangeCommitsTheOpenEditorFirst() {
    Names n;
    frmMain& w = n.window;
    n.retype(QStringLiteral("NEW"));

    // A click on the box takes the focus (which commits the editor), then
    // the user picks Katakana from the list.
    QTest::mouseClick(products(w).cbInputLanguage, Qt::LeftButton);
    QTRY_VERIFY(n.editor()->isHidden());
    QCOMPARE(storedName(Names::product(0), kEnglish), QStringLiteral("NEW"));
    QTRY_VERIFY(products(w).cbInputLanguage->view()->isVisible());
    QTest::keyClick(products(w).cbInputLanguage->view(), Qt::Key_End);
    QTest::keyClick(products(w).cbInputLanguage->view(), Qt::Key_Return);
    QCOMPARE(products(w).cbInputLanguage->currentIndex(), kKatakana);

    QCOMPARE(state(w).currentInputLanguage, kKatakana);
    QCOMPARE(storedName(Names::product(0), kKatakana), QStringLiteral("CHICKEN\n1-5 DROP"));
    QCOMPARE(products(w).txtProductName->text(), QStringLiteral("CHICKEN\n1-5 DROP"));
    QCOMPARE(products(w).dgvMenuItems->item(0, 1)->text(), QStringLiteral("CHICKEN 1-5 DROP"));

    // A change made while the editor still has the focus (no click took it)
    // commits in the old language as well.
    n.retype(QStringLiteral("ポテト"));
    QVERIFY(n.editor()->hasFocus());
    products(w).cbInputLanguage->setCurrentIndex(kSpanish);
    QVERIFY(n.editor()->isHidden());
    QCOMPARE(storedName(Names::product(0), kKatakana), QStringLiteral("ポテト"));
    QCOMPARE(storedName(Names::product(0), kSpanish), QStringLiteral("POLLO\n1-5 DROP"));
    QCOMPARE(products(w).txtProductName->text(), QStringLiteral("POLLO\n1-5 DROP"));
    QCOMPARE(products(w).dgvMenuItems->item(0, 1)->toolTip(), QStringLiteral("POLLO\n1-5 DROP"));
}

void ProductNamesTest::multiSetPointLanguageBoxCommitsTheOpenEditor() {
    Names n;
    frmMain& w = n.window;
    n.retype(QStringLiteral("NEW"));
    multiSetPoint(w).cbSCInputLanguage->setCurrentIndex(kKatakana);
    QVERIFY(n.editor()->isHidden());
    QCOMPARE(storedName(Names::product(0), kEnglish), QStringLiteral("NEW"));
    QCOMPARE(multiSetPoint(w).SCcurrentInputLanguage, kKatakana);
    // Names stay in the product view's language.
    QCOMPARE(state(w).currentInputLanguage, kEnglish);
    QCOMPARE(multiSetPoint(w).txtSCProductName->text(), QStringLiteral("NEW"));
    QCOMPARE(products(w).dgvMenuItems->item(0, 1)->text(), QStringLiteral("NEW"));
}

void ProductNamesTest::renameInKatakana() {
    Names n;
    frmMain& w = n.window;
    n.chooseLanguage(products(w).cbInputLanguage, kKatakana);
    n.clickRow(5);
    n.retype(QStringLiteral("ポテト\nフライ"));
    n.leave();
    QCOMPARE(std::string(reinterpret_cast<const char*>(Names::product(5).names[kKatakana])),
             std::string("ポテト\nフライ"));
    QCOMPARE(products(w).dgvMenuItems->item(5, 1)->text(), QStringLiteral("ポテト フライ"));
    QCOMPARE(multiSetPoint(w).txtSCProductName->text(), QStringLiteral("ポテト フライ"));
    QCOMPARE(storedName(Names::product(5), kEnglish), QStringLiteral("FRIES"));
}

QTEST_MAIN(ProductNamesTest)
#include "product_names_test.moc"
