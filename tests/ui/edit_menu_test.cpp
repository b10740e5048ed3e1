// The Edit menu through the window: Undo and Redo named after the change
// they take back or do again and greyed when there is none, Ctrl+Z,
// Ctrl+Shift+Z and Ctrl+Y anywhere but inside the name boxes, an open input
// editor committed first (a refused entry stops the undo), what was taken
// back brought into sight, New and Open starting the history afresh; and the
// user's round of a cook temperature, a deleted product and their undoing,
// each state saved exactly as the screen shows it.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

#include "menufile/menu_reader.h"
#include "menufile/menu_writer.h"
#include "window_fixture.h"

using brisa::frmMain;
using brisa::testing::Window;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Default menu: products 1 to 3 (index 0..2) are the chickens; product 2 is
// in lanes 3, 4, 9 and 10 of the all-recipes group.
struct Edit : Window {
    frmMain& w = window;

    Bytes saved() { return brisa::buildMenuFile(w.document().menu()); }
    void click(QWidget* target) { QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center()); }
    void type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    // A value label clicked, `typed` typed into its editor, Tab.
    void enter(QWidget* label, const QString& typed) {
        click(label);
        type(typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    void undo() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier); }
    void redo() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
    QString productRow(int row) { return brisa::products(w).dgvMenuItems->item(row, 1)->text(); }
};

}  // namespace

class EditMenuTest : public QObject {
    Q_OBJECT
private slots:
    void theMenuNamesWhatItTakesBackAndIsGreyedWhenEmpty();
    void undoingAndRedoingShowsAndSavesWhatTheScreenShows();
    void theKeysWorkAnywhereButInsideANameBox_data();
    void theKeysWorkAnywhereButInsideANameBox();
    void anOpenEditorIsCommittedFirstAndARefusalStopsTheUndo();
    void takenBackBringsTheProductIntoSight();
    void newAndOpenStartTheHistoryAfresh();
};

void EditMenuTest::theMenuNamesWhatItTakesBackAndIsGreyedWhenEmpty() {
    Edit e;
    frmMain& w = e.w;
    // Between File and Help, with its access keys.
    const QList<QAction*> menus = w.msMain->actions();
    QCOMPARE(menus.size(), 3);
    QCOMPARE(menus[0]->text(), QStringLiteral("&File"));
    QCOMPARE(menus[1]->text(), QStringLiteral("&Edit"));
    QCOMPARE(menus[2]->text(), QStringLiteral("&Help"));
    QCOMPARE(w.msiEdit->actions(), (QList<QAction*>{w.msiUndo, w.msiRedo}));
    QCOMPARE(w.msiUndo->text(), QStringLiteral("&Undo"));
    QCOMPARE(w.msiRedo->text(), QStringLiteral("&Redo"));
    QVERIFY(!w.msiUndo->isEnabled());
    QVERIFY(!w.msiRedo->isEnabled());
    QCOMPARE(w.msiUndo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    QCOMPARE(w.msiRedo->shortcuts(),
             (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))}));

    e.enter(brisa::products(w).txtCookTemp, QStringLiteral("330"));
    QCOMPARE(w.msiUndo->text(), QStringLiteral("&Undo Cook Temp"));
    QVERIFY(w.msiUndo->isEnabled());
    QVERIFY(!w.msiRedo->isEnabled());

    e.clickRow(1);
    e.dialogs->answers.enqueue(QMessageBox::Yes);
    QTest::keyClick(brisa::products(w).dgvMenuItems, Qt::Key_Delete);
    QCOMPARE(w.msiUndo->text(), QStringLiteral("&Undo Delete Product 2"));

    w.msiUndo->trigger();
    QCOMPARE(w.msiUndo->text(), QStringLiteral("&Undo Cook Temp"));
    QCOMPARE(w.msiRedo->text(), QStringLiteral("&Redo Delete Product 2"));
    QVERIFY(w.msiRedo->isEnabled());
    w.msiUndo->trigger();
    QCOMPARE(w.msiUndo->text(), QStringLiteral("&Undo"));
    QVERIFY(!w.msiUndo->isEnabled());
    QCOMPARE(w.msiRedo->text(), QStringLiteral("&Redo Cook Temp"));
}

// The round the user makes: a cook temperature, product 2 deleted (Yes),
// Ctrl+Z, Ctrl+Z, Ctrl+Shift+Z. Each state is on the screen and, saved, in
// the file byte for byte.
void EditMenuTest::undoingAndRedoingShowsAndSavesWhatTheScreenShows() {
    Edit e;
    frmMain& w = e.w;
    brisa::ProductView& products = brisa::products(w);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("menu.cbr"));
    const auto savesAsShown = [&](const Bytes& expected) {
        e.dialogs->files.enqueue(file);
        QVERIFY(w.saveAsNewMenuFile());
        const brisa::ReadResult reread = brisa::readMenuFile(file.toStdString(), brisa::Menu());
        QVERIFY(reread.menu.has_value());
        QVERIFY(brisa::buildMenuFile(*reread.menu) == expected);
        QVERIFY(e.saved() == expected);
    };
    const Bytes first = e.saved();

    e.enter(products.txtCookTemp, QStringLiteral("330"));
    QCOMPARE(products.txtCookTemp->text(), QStringLiteral("330°F"));
    const Bytes hotter = e.saved();
    QVERIFY(hotter != first);

    e.clickRow(1);
    e.dialogs->answers.enqueue(QMessageBox::Yes);
    QTest::keyClick(products.dgvMenuItems, Qt::Key_Delete);
    QCOMPARE(e.productRow(1), QString());
    QCOMPARE(Window::library().lanes.laneProduct[0][2], 0);
    // Its all-recipes lanes are empty now, as the lanes view shows them:
    // the save is refused and nothing is written.
    e.dialogs->messages.clear();
    QVERIFY(!w.saveAsNewMenuFile());
    QCOMPARE(e.dialogs->messageTexts(), QStringList{QStringLiteral("Select Product In All Lanes ")});
    QVERIFY(!QFile::exists(file));
    e.dialogs->messages.clear();

    e.undo();  // the product comes back, with its lanes
    QCOMPARE(state(w).currentProduct, 1);
    QCOMPARE(e.productRow(1), QStringLiteral("CHICKEN 6-10 DROP"));
    QCOMPARE(products.txtProductName->text(), QStringLiteral("CHICKEN\n6-10 DROP"));
    QCOMPARE(products.txtCookTime->text(), QStringLiteral("12:00"));
    for (int lane : {2, 3, 8, 9}) {
        QCOMPARE(Window::library().lanes.laneProduct[0][lane], 2);
    }
    savesAsShown(hotter);

    e.undo();  // the old temperature, on the product it belongs to
    QCOMPARE(state(w).currentProduct, 0);
    QCOMPARE(products.txtCookTemp->text(), QStringLiteral("340°F"));
    QCOMPARE(brisa::multiSetPoint(w).txtSCCookTemp[0]->text(), QStringLiteral("340°F"));
    savesAsShown(first);

    e.redo();
    QCOMPARE(products.txtCookTemp->text(), QStringLiteral("330°F"));
    QCOMPARE(Window::product(0).cookTemp, 330);
    savesAsShown(hotter);
    QVERIFY(e.dialogs->unexpected.isEmpty());
}

void EditMenuTest::theKeysWorkAnywhereButInsideANameBox_data() {
    QTest::addColumn<QString>("link");   // the way to the view, from the product view
    QTest::addColumn<QString>("focus");  // the control with the focus
    QTest::addColumn<bool>("nameBox");
    QTest::newRow("product list") << "" << "dgvMenuItems" << false;
    QTest::newRow("combo box") << "" << "cbBasketOption" << false;
    QTest::newRow("groups view") << "lblMenuGroups" << "dgvMenuGroups" << false;
    QTest::newRow("lanes view") << "linkLabel2" << "lane3" << false;
    QTest::newRow("group name box") << "lblMenuGroups" << "txtGroupName" << true;
}

void EditMenuTest::theKeysWorkAnywhereButInsideANameBox() {
    QFETCH(QString, link);
    QFETCH(QString, focus);
    QFETCH(bool, nameBox);
    Edit e;
    frmMain& w = e.w;
    e.enter(brisa::products(w).txtCookTemp, QStringLiteral("330"));
    if (!link.isEmpty()) {
        auto* to = w.findChild<brisa::LinkLabel*>(link);
        QTest::mouseClick(to, Qt::LeftButton, {}, to->textRect().center());
    }
    auto* target = w.findChild<QWidget*>(focus);
    target->setFocus();
    QTRY_VERIFY(target->hasFocus());

    QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Window::product(0).cookTemp, nameBox ? 330 : 340);
    QTest::keyClick(target, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Window::product(0).cookTemp, 330);
    QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Window::product(0).cookTemp, 330);
    QVERIFY(e.dialogs->messages.isEmpty());
}

void EditMenuTest::anOpenEditorIsCommittedFirstAndARefusalStopsTheUndo() {
    Edit e;
    frmMain& w = e.w;
    brisa::ProductView& products = brisa::products(w);
    e.enter(products.txtCookTemp, QStringLiteral("330"));

    // A refused entry: its warning, and nothing taken back.
    e.click(products.txtFilterCount);
    e.type(QStringLiteral("50"));
    e.undo();
    QCOMPARE(e.dialogs->messageTexts(), QStringList{"Value is out of valid range! Valid range is from 0 to 30"});
    QVERIFY(products.nudDecimalInput->isHidden());
    QCOMPARE(Window::product(0).cookTemp, 330);
    QCOMPARE(w.document().history().count(), 1);

    // An accepted one is stored, then taken back like any change.
    e.click(products.txtCookTemp);
    e.type(QStringLiteral("320"));
    e.undo();
    QVERIFY(products.nudDecimalInput->isHidden());
    QCOMPARE(Window::product(0).cookTemp, 330);
    QCOMPARE(w.msiRedo->text(), QStringLiteral("&Redo Cook Temp"));
    QCOMPARE(products.txtCookTemp->text(), QStringLiteral("330°F"));

    // The time editor the same way, through the menu.
    e.click(products.txtHoldTime);
    e.type(QStringLiteral("000500"));
    const QRect edit = w.msMain->actionGeometry(w.msiEdit->menuAction());
    QTest::mouseClick(w.msMain, Qt::LeftButton, {}, edit.center());
    QTRY_VERIFY(w.msiEdit->isVisible());
    QVERIFY(products.dtpTimeInput->isHidden());
    QCOMPARE(Window::product(0).holdTime, 300);
    QCOMPARE(w.msiUndo->text(), QStringLiteral("&Undo Hold Time"));
    w.msiUndo->trigger();
    w.msiEdit->hide();
    QCOMPARE(Window::product(0).holdTime, 0);
    QCOMPARE(e.dialogs->messages.size(), 1);
}

void EditMenuTest::takenBackBringsTheProductIntoSight() {
    Edit e;
    frmMain& w = e.w;
    e.clickRow(5);
    e.enter(brisa::products(w).txtCookTemp, QStringLiteral("333"));
    e.clickRow(8);
    QCOMPARE(state(w).currentProduct, 8);
    brisa::products(w).dgvMenuItems->setFocus();
    e.undo();
    QCOMPARE(state(w).currentProduct, 5);
    QCOMPARE(e.selectedRow(), 5);
    QCOMPARE(brisa::products(w).txtCookTemp->text(), QStringLiteral("340°F"));
    e.clickRow(8);
    e.redo();
    QCOMPARE(e.selectedRow(), 5);
    QCOMPARE(brisa::products(w).txtCookTemp->text(), QStringLiteral("333°F"));
}

void EditMenuTest::newAndOpenStartTheHistoryAfresh() {
    Edit e;
    frmMain& w = e.w;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("menu.cbr"));
    QVERIFY(brisa::writeMenuFile(file.toStdString(), w.document().menu()).ok);

    e.enter(brisa::products(w).txtCookTemp, QStringLiteral("330"));
    QVERIFY(w.msiUndo->isEnabled());
    e.dialogs->answers.enqueue(QMessageBox::No);
    w.msiNew->trigger();
    QVERIFY(!w.msiUndo->isEnabled());
    QCOMPARE(w.msiUndo->text(), QStringLiteral("&Undo"));

    e.enter(brisa::products(w).txtCookTemp, QStringLiteral("331"));
    e.dialogs->answers.enqueue(QMessageBox::No);
    e.dialogs->files.enqueue(file);
    w.msiOpen->trigger();
    QVERIFY(!w.msiUndo->isEnabled());
    QVERIFY(!w.msiRedo->isEnabled());
    QCOMPARE(Window::product(0).cookTemp, 340);

    // Cancelled at the prompt, Open keeps the history.
    e.enter(brisa::products(w).txtCookTemp, QStringLiteral("332"));
    e.dialogs->answers.enqueue(QMessageBox::Cancel);
    w.msiOpen->trigger();
    QVERIFY(w.msiUndo->isEnabled());
}

QTEST_MAIN(EditMenuTest)
#include "edit_menu_test.moc"
