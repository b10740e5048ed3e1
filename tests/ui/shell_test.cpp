// The main window shell: start-up state, the links between the views, the
// window-wide Delete key, menu bar activation, the About box and the name
// text box, the mouse wheel over combo boxes and editors.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

#include "model/korvo_menus.h"
#include "scripted_dialogs.h"
#include "window_fixture.h"
#include "ui/application.h"
#include "ui/custom_text_box.h"
#include "ui/dialogs.h"
#include "ui/frm_about.h"
#include "ui/frm_main.h"

using brisa::frmMain;
using brisa::testing::ScriptedDialogs;

namespace {

// The shared test window, plus what the shell tests need to see and click.
struct Shell : brisa::testing::Window {
    QStringList shownViews() const { return brisa::shownViews(window); }

    void clickLink(const char* name) {
        auto* link = window.findChild<brisa::LinkLabel*>(QLatin1String(name));
        QVERIFY2(link != nullptr, name);
        QVERIFY2(link->isVisible(), name);
        QTest::mouseClick(link, Qt::LeftButton, {}, link->textRect().center());
    }
};

// Counts the key presses that reach one widget.
class KeyCounter : public QObject {
public:
    int presses = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            ++presses;
        }
        return false;
    }
};

// One notch of the wheel turned towards the user over `control`, delivered
// as the platform delivers it: to the widget under the pointer, which may
// hand it on to its parents.
void turnWheel(QWidget* control) {
    const QPoint local = control->rect().center();
    QWidget* under = control->childAt(local) != nullptr ? control->childAt(local) : control;
    const QPointF at = under->mapFrom(control, QPointF(local));
    QWheelEvent wheel(at, under->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(under, &wheel);
}

}  // namespace

class ShellTest : public QObject {
    Q_OBJECT
private slots:
    // As the program does: the fonts' configuration and the default pictures
    // load on a thread of their own before the window is built (here all of
    // it is over when the warm-up goes out of scope).
    void initTestCase() { const brisa::WarmUp warmUp = brisa::startWarmingUp(); }
    void startUpState();
    void startUpWritesNothingIntoTheDefaultMenu();
    void controlCatalogue_data();
    void controlCatalogue();
    void languageListsFollowTheLanguageIndex();
    void choiceBoxesListTheirEntriesInStoredOrder_data();
    void choiceBoxesListTheirEntriesInStoredOrder();
    void viewLinks();
    void viewsBuiltWhenFirstReachedComeUpAsTheWindowStands();
    void leavingAViewPassesTheFocusOnAlongTheViews_data();
    void leavingAViewPassesTheFocusOnAlongTheViews();
    void menuProductsReturnsInTheCurrentLanguageAtTheFirstProduct();
    void deleteKey_data();
    void deleteKey();
    void openingAMenuCommitsTheOpenEditor_data();
    void openingAMenuCommitsTheOpenEditor();
    void leavingTheMenuBarGivesTheFocusBack();
    void clickingALinkCommitsTheOpenEditorFirst();
    void resizeKeepsTheViewsCentred();
    void linksStayApartAndMoveWithTheirView_data();
    void linksStayApartAndMoveWithTheirView();
    void viewScrollsWhenShorterThanDesigned();
    void aboutBox();
    void aboutFromTheHelpMenu();
    void customTextBoxConversions_data();
    void customTextBoxConversions();
    void customTextBoxLimitsTypingAndPasting();
    void fileFilterInQtForm();
    void wheelPassesControlsWithoutTheFocus();
    void realMessageBoxTitle();
    void realChoiceBoxAnswersWithItsButtons();
    void realSaveDialogStartsAtTheSuggestedFile();
    void realFileDialogIsKeptAndStartsAfresh();
};

void ShellTest::startUpState() {
    Shell shell;
    frmMain& w = shell.window;
    QCOMPARE(w.windowTitle(), QStringLiteral("Brisa Plattor - "));
    QCOMPARE(w.version100000ToolStripMenuItem->text(), QStringLiteral("Version 16.00.003"));
    QCOMPARE(shell.shownViews(), QStringList{QStringLiteral("pnlMenuProducts")});
    QVERIFY(w.document().fileName().isEmpty());

    QCOMPARE(products(w).dgvMenuItems->rowCount(), 40);
    QCOMPARE(products(w).dgvMenuItems->item(0, 0)->text(), QStringLiteral("1"));
    QCOMPARE(products(w).dgvMenuItems->item(39, 0)->text(), QStringLiteral("40"));
    const QModelIndexList selected = products(w).dgvMenuItems->selectionModel()->selectedRows();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().row(), 0);
    QCOMPARE(state(w).currentProduct, 0);
    QCOMPARE(state(w).currentInputLanguage, 0);
    QCOMPARE(products(w).cbInputLanguage->currentText(), QStringLiteral("English"));
    QCOMPARE(groupsView(w).dgvMenuGroupProducts->rowCount(), 40);

    // Product 0 of the default menu, in both views, names in English.
    QCOMPARE(products(w).dgvMenuItems->item(0, 1)->text(), QStringLiteral("CHICKEN 1-5 DROP"));
    QCOMPARE(multiSetPoint(w).txtSCProductName->text(), QStringLiteral("CHICKEN 1-5 DROP"));
    QCOMPARE(products(w).txtCookTime->text(), QStringLiteral("12:00"));
    QCOMPARE(w.document().menuForTesting().images.count(), 17);
}

void ShellTest::startUpWritesNothingIntoTheDefaultMenu() {
    Shell shell;
    auto expectedLibrary = std::make_unique<brisa::ProductLibrary>();
    std::memset(expectedLibrary.get(), 0, sizeof(brisa::ProductLibrary));
    // The load keeps the groups record's crc and pad as they are.
    auto expectedGroups = std::make_unique<brisa::ProductGroups_Tag>(shell.groups());
    brisa::KorvoMenus_loadDefaultLibrary(*expectedLibrary, *expectedGroups);
    brisa::loadDefaultLaneData(*expectedLibrary);

    const auto* library = &shell.library();
    for (int p = 0; p < brisa::kProductCount; ++p) {
        QVERIFY2(std::memcmp(&library->products[p], &expectedLibrary->products[p], sizeof(brisa::Product)) == 0,
                 qPrintable(QStringLiteral("product %1 differs from the default menu").arg(p)));
    }
    // Every byte but the icon slots, which the menu never uses (start-up does
    // not even touch them).
    QVERIFY(std::memcmp(library, expectedLibrary.get(), offsetof(brisa::ProductLibrary, icons)) == 0);
    QVERIFY(std::memcmp(&library->lanes, &expectedLibrary->lanes, sizeof(brisa::LaneProducts)) == 0);
    QVERIFY(std::memcmp(&shell.groups(), expectedGroups.get(), sizeof(brisa::ProductGroups_Tag)) ==
            0);
}

void ShellTest::controlCatalogue_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    const char* const rows[][2] = {
        {"lblSettings", "PRODUCT SET UP"},       {"lblProductList", "MENU PRODUCTS"},
        {"lblLanguage", "Input Language"},       {"rbProductEnabled", "Product Enabled"},
        {"rbProductDisabled", "Product Disabled"}, {"lblProductImage", "Product Image"},
        {"lblProductName", "Product Name"},      {"lblCookTime", "Cook Time"},
        {"lblCookTemp", "Cook Temp"},            {"lblSegment", "Multi Set Point"},
        {"rbSegmentEnabled", "Enabled"},         {"rbSegmentDisabled", "Disabled"},
        {"lblCookingMode", "Cooking Mode"},      {"lblCookFlex", "Sensitivity"},
        {"lblShake1", "Alarm 1"},                {"lblShake2", "Alarm 2"},
        {"lblBasketLift", "Basket Option"},      {"lblFilterCount", "Filter Count"},
        {"rbOstraEnabled", "Ostra Enabled"},     {"rbOstraDisabled", "Ostra Disabled"},
        {"lblHoldTime", "Hold Time"},            {"lblInstantOn", "Instant On"},
        {"lblAfterCooking", "After Cooking"},    {"lblMenuGroups", "Menu Groups"},
        {"linkLabel2", "Lane Products"},         {"btnImageList", "Image List"},
        {"lblSCTotalCookTime", "Total Cook Time"}, {"lblSCInputLanguage", "Input Language"},
        {"lblSCCookTime", "Cook Time"},          {"lblSCCookTemp", "Cook Temp"},
        {"lblSCCookFlex", "Sensitivity"},        {"lblSCCookMode1", "Cook Mode 1"},
        {"lblSCCookMode12", "Cook Mode 12"},     {"lblSCShake3", "Alarm 3"},
        {"lblSegCookTime", "Time"},              {"lblSegCookName", "Name"},
        {"lblSegCookMode", "Mode"},              {"lblSegCookTone", "Tone"},
        {"linkLabel3", "Menu Products"},         {"lblGroupSetup", "GROUP SET UP"},
        {"lblInputLanguage", "Input Language"},  {"lblGroupProducts", "GROUP PRODUCTS"},
        {"lblGroups", "MENU GROUPS"},            {"btnAddGroup", "Add Group"},
        {"btnDeleteGroup", "Delete Group"},      {"lblGroupName", "Group Name"},
        {"rbGroupEnabled", "Group ON"},          {"rbGroupDisabled", "Group OFF"},
        {"linkLabel1", "Lane Products"},         {"lanegrouplabel", "MENU GROUPS"},
        {"languageselectionlabel", "Input Language "}, {"lblMenuProducts", "Menu Products"},
    };
    for (const auto& row : rows) {
        QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromUtf8(row[1]);
    }
}

void ShellTest::controlCatalogue() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    frmMain window;
    // The views beside the product view are built when first reached.
    window.multiSetPointView();
    window.groupsView();
    window.lanesView();
    QWidget* control = window.findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    if (auto* l = qobject_cast<QLabel*>(control)) {
        QCOMPARE(l->text(), text);
    } else if (auto* b = qobject_cast<QAbstractButton*>(control)) {
        QCOMPARE(b->text(), text);
    } else if (auto* g = qobject_cast<QGroupBox*>(control)) {
        QCOMPARE(g->title(), text);
    } else {
        QFAIL("no text to compare");
    }
}

void ShellTest::languageListsFollowTheLanguageIndex() {
    frmMain w;
    const QStringList languages{"English", "French",  "FrenchCanadian", "Spanish", "Portuguese",
                                "German",  "Swedish", "Russian",        "Italian", "Katakana"};
    for (QComboBox* box : {products(w).cbInputLanguage, multiSetPoint(w).cbSCInputLanguage, groupsView(w).cbGroupLanguage, lanesView(w).languageselection}) {
        QStringList entries;
        for (int i = 0; i < box->count(); ++i) {
            entries << box->itemText(i);
        }
        QCOMPARE(entries, languages);
    }
    QCOMPARE(products(w).cbAfterCooking->itemText(1), QStringLiteral("Energy Save"));
    QCOMPARE(multiSetPoint(w).cbSCShake3Tone->count(), 5);
    QCOMPARE(multiSetPoint(w).cbSCShake3Tone->itemText(4), QStringLiteral("Double"));
    QCOMPARE(lanesView(w).lanegroup->count(), 0);
}

// Each entry's index is the value stored for it, so neither the texts nor
// their order may change.
void ShellTest::choiceBoxesListTheirEntriesInStoredOrder_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("entries");
    const QStringList alarmNames{"SHAKE", "STIR"};
    const QStringList alarmModes{"Auto", "Manual"};
    const QStringList alarmTones{"None", "Short", "Medium", "Long", "Double"};
    QTest::newRow("basket option") << "cbBasketOption" << QStringList{"NONE", "OPTION", "FULL"};
    QTest::newRow("after cooking") << "cbAfterCooking" << QStringList{"Set Point", "Energy Save"};
    for (const char* alarm : {"1", "2", "3"}) {
        const QByteArray a(alarm);
        QTest::newRow("alarm " + a + " name") << "cbSCShake" + QString(alarm) + "Name" << alarmNames;
        QTest::newRow("alarm " + a + " mode") << "cbSCShake" + QString(alarm) + "Mode" << alarmModes;
        QTest::newRow("alarm " + a + " tone") << "cbSCShake" + QString(alarm) + "Tone" << alarmTones;
    }
}

void ShellTest::choiceBoxesListTheirEntriesInStoredOrder() {
    QFETCH(QString, name);
    QFETCH(QStringList, entries);
    frmMain window;
    window.multiSetPointView();
    auto* box = window.findChild<QComboBox*>(name);
    QVERIFY(box != nullptr);
    QStringList shown;
    for (int i = 0; i < box->count(); ++i) {
        shown << box->itemText(i);
    }
    QCOMPARE(shown, entries);
}

void ShellTest::viewLinks() {
    Shell shell;
    frmMain& w = shell.window;
    const auto shows = [&](const char* panel) { return shell.shownViews() == QStringList{QLatin1String(panel)}; };

    // Product 0 of the default menu has its multi set point on.
    QVERIFY(products(w).lblCookingMode->isEnabled());
    shell.clickLink("lblCookingMode");
    QVERIFY(shows("pnlSegmentedCook"));
    shell.clickLink("linkLabel3");
    QVERIFY(shows("pnlMenuProducts"));
    QCOMPARE(state(w).currentProduct, 0);

    shell.clickLink("lblMenuGroups");
    QVERIFY(shows("pnlMenuGroups"));
    shell.clickLink("linkLabel1");
    QVERIFY(shows("pnllanes"));
    shell.clickLink("lblMenuProducts");
    QVERIFY(shows("pnlMenuProducts"));

    // "Lane Products" lies over the end of the wide "Menu Groups" link.
    state(w).currentInputLanguage = 4;
    lanesView(w).languageselection->setCurrentIndex(4);
    shell.clickLink("linkLabel2");
    QVERIFY(shows("pnllanes"));
    QCOMPARE(state(w).currentInputLanguage, 0);
    QCOMPARE(lanesView(w).languageselection->currentIndex(), 0);

    // A click beside the text of a link is no click on the link.
    shell.clickLink("lblMenuProducts");
    QTest::mouseClick(products(w).lblMenuGroups, Qt::LeftButton, {}, QPoint(products(w).lblMenuGroups->textRect().right() + 20, 5));
    QVERIFY(shows("pnlMenuProducts"));
}

void ShellTest::viewsBuiltWhenFirstReachedComeUpAsTheWindowStands() {
    {
        // Reached before the window shows (by a command or a test), a view
        // stays hidden when it shows.
        frmMain window;
        window.multiSetPointView();
        window.groupsView();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.isProductViewShown());
        QVERIFY(!window.isSegmentedCookViewShown());
        QVERIFY(!window.isGroupsViewShown());
        QVERIFY(!window.isLanesViewShown());
    }

    // The multi set point view, first opened after another product and
    // another language were chosen, shows them, and follows the product view
    // from then on.
    Shell shell;
    frmMain& w = shell.window;
    products(w).cbInputLanguage->setCurrentIndex(3);
    const auto productWithSteps = [&](int from) {
        for (int row = from; row < 40; ++row) {
            shell.clickRow(row);
            if (products(w).lblCookingMode->isEnabled()) {
                return row;
            }
        }
        return -1;
    };
    const int first = productWithSteps(1);
    QVERIFY(first > 0);
    shell.clickLink("lblCookingMode");
    QVERIFY(w.isSegmentedCookViewShown());
    const auto showsProduct = [&](int row) {
        const brisa::MultiSetPointView& steps = multiSetPoint(w);
        const brisa::Product& product = Shell::product(row);
        QCOMPARE(steps.txtSCProductName->text(), products(w).dgvMenuItems->item(row, 1)->text());
        QCOMPARE(steps.cbSCShake1Name->currentIndex(), int(product.shakes[0].alarmName));
        QCOMPARE(steps.cbSCShake3Tone->currentIndex(), int(product.shakes[2].tone));
        QCOMPARE(steps.txtSCTotalTime->text(), products(w).txtCookTime->text());
    };
    showsProduct(first);
    if (QTest::currentTestFailed()) {
        return;
    }
    // Spanish indeed: the English name differs.
    QString english = QString::fromUtf8(reinterpret_cast<const char*>(Shell::product(first).names[0]));
    QVERIFY(multiSetPoint(w).txtSCProductName->text() != english.replace(QLatin1Char('\n'), QLatin1Char(' ')));

    shell.clickLink("linkLabel3");
    const int second = productWithSteps(first + 1);
    QVERIFY(second > first);
    shell.clickLink("lblCookingMode");
    showsProduct(second);
}

void ShellTest::leavingAViewPassesTheFocusOnAlongTheViews_data() {
    // Each step: the link clicked, then the control that has the focus once
    // the link's view has hidden.
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("multi set point view built first")
        << QStringList{"lblCookingMode", "clientScroller", "linkLabel3",      "dgvMenuItems",
                       "lblMenuGroups",  "clientScroller", "linkLabel1",      "lanegroup",
                       "lblMenuProducts", "clientScroller", "linkLabel2",     "lanegroup",
                       "lblMenuProducts", "clientScroller"};
    QTest::newRow("lanes view built first")
        << QStringList{"linkLabel2",     "lanegroup",      "lblMenuProducts", "clientScroller",
                       "lblMenuGroups",  "clientScroller", "linkLabel1",      "lanegroup",
                       "lblMenuProducts", "clientScroller", "lblCookingMode", "clientScroller",
                       "linkLabel3",     "dgvMenuItems"};
}

// A clicked link takes the focus; when its view hides, the focus goes on to
// the next control shown along the window's focus chain. Whichever view is
// built first, the views keep one order in that chain: groups, multi set
// point, product, lanes view.
void ShellTest::leavingAViewPassesTheFocusOnAlongTheViews() {
    QFETCH(QStringList, steps);
    Shell shell;
    for (qsizetype i = 0; i + 1 < steps.size(); i += 2) {
        shell.clickLink(qPrintable(steps[i]));
        const QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus != nullptr, qPrintable(steps[i]));
        QCOMPARE(focus->objectName(), steps[i + 1]);
    }
}

void ShellTest::menuProductsReturnsInTheCurrentLanguageAtTheFirstProduct() {
    Shell shell;
    frmMain& w = shell.window;
    shell.clickRow(4);
    QCOMPARE(state(w).currentProduct, 4);
    shell.clickLink("linkLabel2");
    // What choosing Spanish on the lanes view leaves behind.
    state(w).currentInputLanguage = 3;
    shell.clickLink("lblMenuProducts");

    QCOMPARE(shell.shownViews(), QStringList{QStringLiteral("pnlMenuProducts")});
    QCOMPARE(products(w).cbInputLanguage->currentIndex(), 3);
    QCOMPARE(products(w).dgvMenuItems->item(0, 1)->text(), QStringLiteral("POLLO 1-5 DROP"));
    QCOMPARE(state(w).currentProduct, 0);
    QCOMPARE(products(w).dgvMenuItems->selectionModel()->selectedRows().first().row(), 0);
    QCOMPARE(multiSetPoint(w).txtSCProductName->text(), QStringLiteral("POLLO 1-5 DROP"));
}

void ShellTest::deleteKey_data() {
    QTest::addColumn<QString>("view");         // link path from the product view
    QTest::addColumn<QString>("focus");        // control that has the focus
    QTest::addColumn<QString>("shownEditor");  // editor shown without the focus, or ""
    QTest::addColumn<QString>("asked");        // question asked, or ""
    QTest::addColumn<bool>("reachesFocus");    // the key goes on to the focused control

    const QString product = QStringLiteral("Delete selected product?");
    QTest::newRow("product view, list") << "" << "dgvMenuItems" << "" << product << false;
    QTest::newRow("product view, combo box") << "" << "cbBasketOption" << "" << product << false;
    QTest::newRow("product view, name editor") << "" << "txtNameInput" << "" << "" << true;
    QTest::newRow("product view, number editor") << "" << "nudDecimalInput" << "" << "" << true;
    QTest::newRow("product view, time editor shown") << "" << "dgvMenuItems" << "dtpTimeInput" << "" << true;
    QTest::newRow("multi set point view, combo box") << "lblCookingMode" << "cbSCShake1Tone" << "" << product << false;
    QTest::newRow("multi set point view, number editor")
        << "lblCookingMode" << "nudSCDecimalInput" << "" << "" << true;
    QTest::newRow("multi set point view, time editor shown")
        << "lblCookingMode" << "cbSCShake1Tone" << "dtpSCTimeInput" << "" << true;
    QTest::newRow("groups view, group list")
        << "lblMenuGroups" << "dgvMenuGroups" << "" << QStringLiteral("Delete selected group?") << false;
    QTest::newRow("groups view, group name") << "lblMenuGroups" << "txtGroupName" << "" << "" << true;
    QTest::newRow("lanes view") << "linkLabel2" << "lane3" << "" << "" << true;
}

void ShellTest::deleteKey() {
    QFETCH(QString, view);
    QFETCH(QString, focus);
    QFETCH(QString, shownEditor);
    QFETCH(QString, asked);
    QFETCH(bool, reachesFocus);

    Shell shell;
    frmMain& w = shell.window;
    if (!view.isEmpty()) {
        shell.clickLink(qPrintable(view));
    }
    if (!shownEditor.isEmpty()) {
        w.findChild<QWidget*>(shownEditor)->show();
    }
    auto* target = w.findChild<QWidget*>(focus);
    QVERIFY(target != nullptr);
    target->show();
    target->setFocus();
    QTRY_VERIFY(target->hasFocus());

    KeyCounter counter;
    target->installEventFilter(&counter);
    if (!asked.isEmpty()) {
        shell.dialogs->answers.enqueue(QMessageBox::No);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);

    if (asked.isEmpty()) {
        QVERIFY(shell.dialogs->messages.isEmpty());
    } else {
        QCOMPARE(shell.dialogs->messageTexts(), QStringList{asked});
        QCOMPARE(shell.dialogs->messages.first().caption, QStringLiteral("Delete..."));
        QCOMPARE(shell.dialogs->messages.first().buttons, QMessageBox::Yes | QMessageBox::No);
        // Answered No: the product stays.
        QCOMPARE(products(w).dgvMenuItems->item(0, 1)->text(), QStringLiteral("CHICKEN 1-5 DROP"));
    }
    QCOMPARE(counter.presses > 0, reachesFocus);
}

void ShellTest::openingAMenuCommitsTheOpenEditor_data() {
    QTest::addColumn<QString>("editor");
    QTest::addColumn<bool>("byAltKey");
    for (const char* editor : {"dtpTimeInput", "nudDecimalInput", "txtNameInput"}) {
        QTest::addRow("%s, mouse", editor) << QString::fromLatin1(editor) << false;
        QTest::addRow("%s, Alt", editor) << QString::fromLatin1(editor) << true;
    }
}

void ShellTest::openingAMenuCommitsTheOpenEditor() {
    QFETCH(QString, editor);
    QFETCH(bool, byAltKey);
    Shell shell;
    frmMain& w = shell.window;
    auto* input = w.findChild<QWidget*>(editor);
    input->show();
    input->setFocus();
    QTRY_VERIFY(input->hasFocus() || input->isAncestorOf(QApplication::focusWidget()));

    if (byAltKey) {
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt);
    } else {
        const QRect file = w.msMain->actionGeometry(w.msiFile->menuAction());
        QTest::mouseClick(w.msMain, Qt::LeftButton, {}, file.center());
        QTRY_VERIFY(w.msiFile->isVisible());
    }
    // The editor was committed and closed before any menu command could run.
    QVERIFY(input->isHidden());
    QVERIFY(w.msMain->hasFocus() || w.msiFile->isVisible());
    w.msiFile->hide();
}

void ShellTest::leavingTheMenuBarGivesTheFocusBack() {
    Shell shell;
    frmMain& w = shell.window;
    products(w).dgvMenuItems->setFocus();
    QTRY_VERIFY(products(w).dgvMenuItems->hasFocus());

    QTest::keyPress(products(w).dgvMenuItems, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(products(w).dgvMenuItems, Qt::Key_Alt);
    QVERIFY(w.msMain->hasFocus());
    QTest::keyClick(w.msMain, Qt::Key_Escape);
    QVERIFY(products(w).dgvMenuItems->hasFocus());

    // Alt with another key is no menu bar activation.
    QTest::keyPress(products(w).dgvMenuItems, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyClick(products(w).dgvMenuItems, Qt::Key_Down, Qt::AltModifier);
    QTest::keyRelease(products(w).dgvMenuItems, Qt::Key_Alt);
    QVERIFY(products(w).dgvMenuItems->hasFocus());

    const QRect help = w.msMain->actionGeometry(w.msiHelp->menuAction());
    QTest::mouseClick(w.msMain, Qt::LeftButton, {}, help.center());
    QTRY_VERIFY(w.msiHelp->isVisible());
    w.msiHelp->hide();
    QVERIFY(products(w).dgvMenuItems->hasFocus());
}

void ShellTest::clickingALinkCommitsTheOpenEditorFirst() {
    Shell shell;
    frmMain& w = shell.window;
    products(w).dtpTimeInput->show();
    products(w).dtpTimeInput->setFocus();
    QTRY_VERIFY(products(w).dtpTimeInput->hasFocus());
    // Pressing the button on the link already takes the focus from the
    // editor: it is committed while the product view is still shown.
    QTest::mousePress(products(w).lblMenuGroups, Qt::LeftButton, {}, products(w).lblMenuGroups->textRect().center());
    QVERIFY(products(w).dtpTimeInput->isHidden());
    QVERIFY(w.isProductViewShown());
    QTest::mouseRelease(products(w).lblMenuGroups, Qt::LeftButton, {}, products(w).lblMenuGroups->textRect().center());
    QVERIFY(w.isGroupsViewShown());

    // A focused link also follows Enter.
    groupsView(w).linkLabel1->setFocus();
    QTRY_VERIFY(groupsView(w).linkLabel1->hasFocus());
    QTest::keyClick(groupsView(w).linkLabel1, Qt::Key_Return);
    QVERIFY(w.isLanesViewShown());
}

void ShellTest::resizeKeepsTheViewsCentred() {
    Shell shell;
    frmMain& w = shell.window;
    const QRect settings = products(w).lblSettings->geometry();
    const QRect list = products(w).dgvMenuItems->geometry();
    const QPoint lanes = products(w).linkLabel2->pos();
    const QSize client = products(w).size();
    QCOMPARE(client, QSize(588, 700));
    // An editor open over its label stays on it.
    QTest::mouseClick(products(w).txtCookTemp, Qt::LeftButton);
    QTRY_VERIFY(products(w).nudDecimalInput->isVisible());
    const QPoint editorOverLabel = products(w).nudDecimalInput->pos() - products(w).txtCookTemp->pos();

    w.resize(w.width() + 200, w.height() + 100);
    QTRY_COMPARE(products(w).size(), QSize(788, 800));
    QVERIFY(products(w).nudDecimalInput->isVisible());
    QCOMPARE(products(w).nudDecimalInput->pos() - products(w).txtCookTemp->pos(), editorOverLabel);
    QCOMPARE(products(w).lblSettings->geometry(), settings.translated(100, 0));
    QCOMPARE(products(w).dgvMenuItems->geometry(), QRect(list.topLeft() + QPoint(100, 0), list.size() + QSize(0, 100)));
    QCOMPARE(products(w).linkLabel2->pos(), lanes + QPoint(100, 0));

    shell.clickLink("lblMenuGroups");
    QTRY_COMPARE(groupsView(w).size(), QSize(788, 800));
    QCOMPARE(groupsView(w).dgvMenuGroupProducts->geometry(), QRect(401, 78, 275, 503));
    QCOMPARE(groupsView(w).dgvMenuGroups->geometry(), QRect(112, 104, 275, 143));
    QCOMPARE(groupsView(w).linkLabel1->pos(), QPoint(200, 400));

    // Never narrower than the views were designed.
    w.resize(100, 100);
    QVERIFY(w.width() >= 588);
}

void ShellTest::linksStayApartAndMoveWithTheirView_data() {
    QTest::addColumn<int>("width");  // of the view
    QTest::newRow("designed") << 588;
    QTest::newRow("wider") << 700;
    QTest::newRow("900") << 900;
    QTest::newRow("very wide") << 1500;
}

// Every link keeps its place among the controls of its view as the window
// widens, so links never cover each other: a click lands on the link whose
// text is under the pointer.
void ShellTest::linksStayApartAndMoveWithTheirView() {
    QFETCH(int, width);
    Shell shell;
    frmMain& w = shell.window;
    const auto links = [&](brisa::ViewPanel* view) {
        return view->findChildren<brisa::LinkLabel*>(QString(), Qt::FindDirectChildrenOnly);
    };
    // Where the links of each view are at the designed width, relative to a
    // control of the same view.
    struct Seen {
        brisa::LinkLabel* link;
        QWidget* neighbour;
        QPoint offset;
    };
    QVector<Seen> seen;
    for (brisa::ViewPanel* view : {static_cast<brisa::ViewPanel*>(&products(w)), static_cast<brisa::ViewPanel*>(&multiSetPoint(w)),
                                     static_cast<brisa::ViewPanel*>(&groupsView(w)), static_cast<brisa::ViewPanel*>(&lanesView(w))}) {
        QWidget* neighbour = nullptr;
        for (QLabel* label : view->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (neighbour == nullptr && qobject_cast<brisa::LinkLabel*>(label) == nullptr) {
                neighbour = label;
            }
        }
        QVERIFY(neighbour != nullptr);
        for (brisa::LinkLabel* link : links(view)) {
            seen.append({link, neighbour, link->pos() - neighbour->pos()});
        }
    }
    QCOMPARE(seen.size(), 6);

    w.resize(width, w.height());
    const auto check = [&](brisa::ViewPanel* view) {
        QTRY_COMPARE(view->width(), width);
        for (const Seen& s : seen) {
            if (s.link->parentWidget() == view) {
                QCOMPARE(s.link->pos() - s.neighbour->pos(), s.offset);
            }
        }
        const QList<brisa::LinkLabel*> here = links(view);
        for (brisa::LinkLabel* link : here) {
            const QRect text = link->textRect().translated(link->pos());
            for (brisa::LinkLabel* other : here) {
                QVERIFY2(other == link || !text.intersects(other->textRect().translated(other->pos())),
                         qPrintable(link->objectName() + " and " + other->objectName()));
            }
            // What the user clicks at the right end of the text is this link.
            QCOMPARE(view->childAt(text.right() - 2, text.center().y()), link);
        }
    };
    check(&products(w));
    // A real click at the end of "Menu Groups" opens the groups view.
    const QRect groups = products(w).lblMenuGroups->textRect().translated(products(w).lblMenuGroups->pos());
    const QPoint end(groups.right() - 2, groups.center().y());
    QWidget* target = products(w).childAt(end);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&products(w), end));
    QCOMPARE(shell.shownViews(), QStringList{QStringLiteral("pnlMenuGroups")});
    check(&groupsView(w));
    shell.clickLink("linkLabel1");
    check(&lanesView(w));
    shell.clickLink("lblMenuProducts");
    shell.clickLink("lblCookingMode");
    check(&multiSetPoint(w));
}

// Below the designed height the view scrolls: what is cut off at the bottom
// can be brought into sight and used. A vertical scroll bar beside a view of
// the least width needs no horizontal one.
void ShellTest::viewScrollsWhenShorterThanDesigned() {
    Shell shell;
    frmMain& w = shell.window;
    auto* scroller = w.findChild<QScrollArea*>(QStringLiteral("clientScroller"));
    QVERIFY(scroller != nullptr);
    QVERIFY(!scroller->verticalScrollBar()->isVisible());

    w.resize(100, 100);  // as small as the window gets
    QTRY_VERIFY(scroller->verticalScrollBar()->isVisible());
    QCOMPARE(w.height(), 492);
    QVERIFY(!scroller->horizontalScrollBar()->isVisible());
    QWidget* viewport = scroller->viewport();
    const auto inSight = [&](QWidget* control) {
        return viewport->rect().contains(QRect(control->mapTo(viewport, QPoint(0, 0)), control->size()));
    };
    for (QWidget* control : products(w).findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!control->isHidden()) {
            const int left = control->mapTo(viewport, QPoint(0, 0)).x();
            QVERIFY2(left >= 0 && left + control->width() <= viewport->width(), qPrintable(control->objectName()));
        }
    }
    QVERIFY(!inSight(products(w).btnImageList));
    QVERIFY(!inSight(products(w).linkLabel2));

    // Clicks on the scroll bar's track below the handle page down to the end.
    QScrollBar* bar = scroller->verticalScrollBar();
    for (int page = 0; page < 10 && bar->value() < bar->maximum(); ++page) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - bar->width() - 3));
    }
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(inSight(products(w).btnImageList));
    QVERIFY(inSight(products(w).txtHoldTime));
    QVERIFY(inSight(products(w).cbAfterCooking));
    QVERIFY(inSight(products(w).linkLabel2));
    shell.clickLink("linkLabel2");
    QCOMPARE(shell.shownViews(), QStringList{QStringLiteral("pnllanes")});

    // Tall enough again, the scroll bar goes.
    w.resize(w.width(), 800);
    QTRY_VERIFY(!scroller->verticalScrollBar()->isVisible());
    QCOMPARE(lanesView(w).height(), scroller->viewport()->height());
}

void ShellTest::aboutBox() {
    brisa::frmAbout about;
    QCOMPARE(about.windowTitle(), QStringLiteral("About Brisa Plattor"));
    QCOMPARE(about.lblProductName->text(), QStringLiteral("Brisa Plattor"));
    QCOMPARE(about.lblVersion->text(), QStringLiteral("Version 16.00.003"));
    QVERIFY(about.lblProductName->geometry().bottom() < about.lblVersion->geometry().top());
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QTest::keyClick(&about, Qt::Key_Return);
    QVERIFY(!about.isVisible());
    QCOMPARE(about.result(), int(QDialog::Accepted));
}

void ShellTest::aboutFromTheHelpMenu() {
    Shell shell;
    QString shownVersion;
    shell.dialogs->dialogScripts.enqueue([&shownVersion](QDialog& dialog) {
        auto& about = dynamic_cast<brisa::frmAbout&>(dialog);
        shownVersion = about.lblVersion->text();
        QTest::keyClick(&about, Qt::Key_Enter);
    });
    shell.window.msiAbout->trigger();
    QCOMPARE(shell.dialogs->shownDialogs, QStringList{QStringLiteral("frmAbout")});
    QCOMPARE(shownVersion, QStringLiteral("Version 16.00.003"));
}

void ShellTest::customTextBoxConversions_data() {
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QString>("got");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("lines");
    QTest::newRow("line break") << "AB\nCD" << "AB\r\nCD" << "AB\nCD" << 5 << 2;
    QTest::newRow("CR LF loses the CR") << "AB\r\nCD" << "AB\r\r\nCD" << "AB\nCD" << 5 << 2;
    QTest::newRow("lone CR") << "A\rB" << "A\rB" << "AB" << 2 << 1;
    QTest::newRow("empty") << "" << "" << "" << 0 << 1;
    QTest::newRow("null") << QString() << "" << "" << 0 << 1;
    QTest::newRow("no line break") << "FRIES" << "FRIES" << "FRIES" << 5 << 1;
}

void ShellTest::customTextBoxConversions() {
    QFETCH(QString, set);
    QFETCH(QString, boxText);
    QFETCH(QString, got);
    QFETCH(int, length);
    QFETCH(int, lines);
    brisa::CustomTextBox box;
    box.vSetText(QStringLiteral("old text"));
    box.vSetText(set);
    QCOMPARE(box.text(), boxText);
    QCOMPARE(box.szGetText(), got);
    QCOMPARE(box.nGetTextLength(), length);
    QCOMPARE(box.blockCount(), lines);
}

void ShellTest::customTextBoxLimitsTypingAndPasting() {
    // A box built as the name editor is, without the name rules the window
    // adds to it (products_test covers those).
    brisa::CustomTextBox box;
    brisa::CustomTextBox* name = &box;
    name->setMultiline(true);
    name->setMaxLength(19);
    name->show();
    name->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(name));
    name->setFocus();
    QTRY_VERIFY(name->hasFocus());

    // 19 characters at most, a line break counting two.
    QTest::keyClicks(name, QStringLiteral("CHICKEN"));
    QTest::keyClick(name, Qt::Key_Return);
    QTest::keyClicks(name, QStringLiteral("1-5 DROP ABCDEFGH"));
    QCOMPARE(name->szGetText(), QStringLiteral("CHICKEN\n1-5 DROP A"));
    QCOMPARE(name->text().size(), 19);

    // Text set by the program is not cut.
    const QString longName = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    name->vSetText(longName);
    QCOMPARE(name->szGetText(), longName);

    // A paste takes only what still fits.
    name->clear();
    QTest::keyClicks(name, QStringLiteral("AB"));
    QApplication::clipboard()->setText(QStringLiteral("CDEFGHIJKLMNOPQRSTUVWXYZ"));
    name->paste();
    QCOMPARE(name->szGetText(), QStringLiteral("ABCDEFGHIJKLMNOPQRS"));

    // The group name box: one line, 9 characters as built, 10 for English
    // once a group is shown; Enter there takes no line break (it commits).
    Shell shell;
    frmMain& w = shell.window;
    brisa::CustomTextBox* group = groupsView(w).txtGroupName;
    QCOMPARE(group->maxLength(), 9);
    shell.clickLink("lblMenuGroups");
    QCOMPARE(group->maxLength(), 10);
    group->setFocus();
    QTRY_VERIFY(group->hasFocus());
    group->clear();
    QTest::keyClicks(group, QStringLiteral("BREAK"));
    QTest::keyClick(group, Qt::Key_Return);
    QCOMPARE(group->szGetText(), QStringLiteral("BREAK"));
    group->setFocus();
    QTRY_VERIFY(group->hasFocus());
    group->moveCursor(QTextCursor::End);
    QTest::keyClicks(group, QStringLiteral("FAST TIME"));
    QCOMPARE(group->szGetText(), QStringLiteral("BREAKFAST "));
    QApplication::clipboard()->setText(QStringLiteral("A\r\nB"));
    group->clear();
    group->paste();
    QCOMPARE(group->szGetText(), QStringLiteral("A"));
}

void ShellTest::fileFilterInQtForm() {
    QCOMPARE(brisa::toQtFileFilter(QLatin1String(brisa::kMenuFileFilter)), QStringLiteral("Korvo CBR Files (*.cbr)"));
    QCOMPARE(brisa::toQtFileFilter(QStringLiteral("Images|*.bmp;*.png|All|*.*")),
             QStringLiteral("Images (*.bmp *.png);;All (*.*)"));
}

void ShellTest::wheelPassesControlsWithoutTheFocus() {
    Shell shell;
    frmMain& w = shell.window;
    brisa::Product& product = Shell::product(0);
    const int basket = product.basketOption;
    const int afterCooking = product.afterCooking;
    products(w).dgvMenuItems->setFocus(Qt::MouseFocusReason);

    // Scrolling past the combo boxes changes nothing and takes no focus.
    turnWheel(products(w).cbBasketOption);
    turnWheel(products(w).cbAfterCooking);
    turnWheel(products(w).cbInputLanguage);
    QCOMPARE(products(w).cbBasketOption->currentIndex(), basket);
    QCOMPARE(int(product.basketOption), basket);
    QCOMPARE(int(product.afterCooking), afterCooking);
    QCOMPARE(state(w).currentInputLanguage, 0);
    QVERIFY(products(w).dgvMenuItems->hasFocus());

    // Nor do the number and time editors.
    for (QAbstractSpinBox* editor : {static_cast<QAbstractSpinBox*>(products(w).nudDecimalInput),
                                     static_cast<QAbstractSpinBox*>(products(w).dtpTimeInput)}) {
        editor->show();
        const QString before = editor->text();
        turnWheel(editor);
        QCOMPARE(editor->text(), before);
        QVERIFY(!editor->hasFocus());
        editor->hide();
    }

    // An open name editor keeps the focus and its typing.
    QTest::mouseClick(products(w).txtProductName, Qt::LeftButton, {}, products(w).txtProductName->rect().center());
    QTRY_VERIFY(products(w).txtNameInput->hasFocus());
    QTest::keyClicks(products(w).txtNameInput, QStringLiteral("FISH"));
    turnWheel(products(w).cbBasketOption);
    QVERIFY(products(w).txtNameInput->hasFocus());
    QCOMPARE(products(w).txtNameInput->szGetText(), QStringLiteral("FISH"));
    QCOMPARE(int(product.basketOption), basket);

    // A combo box with the focus follows the wheel.
    products(w).cbBasketOption->setFocus(Qt::TabFocusReason);
    turnWheel(products(w).cbBasketOption);
    const int next = std::min(basket + 1, products(w).cbBasketOption->count() - 1);
    QVERIFY(next != basket);
    QCOMPARE(products(w).cbBasketOption->currentIndex(), next);
    QCOMPARE(int(product.basketOption), next);
}

// The boxes the program really shows (built here, not shown).
void ShellTest::realMessageBoxTitle() {
    const auto untitled = brisa::makeMessageBox(nullptr, QStringLiteral("File read failed. Header CRC error!"), QString(),
                                                QMessageBox::NoIcon, QMessageBox::Ok);
    QCOMPARE(untitled->windowTitle(), QStringLiteral("Brisa Plattor"));
    QCOMPARE(untitled->text(), QStringLiteral("File read failed. Header CRC error!"));
    const auto titled = brisa::makeMessageBox(nullptr, QStringLiteral("Delete selected product?"),
                                              QStringLiteral("Delete..."), QMessageBox::NoIcon,
                                              QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(titled->windowTitle(), QStringLiteral("Delete..."));
    QCOMPARE(titled->standardButtons(), QMessageBox::Yes | QMessageBox::No);
}

// A question whose buttons say what they do: the answer is the button's
// place; Enter and Escape both take the last one, the one that cancels.
void ShellTest::realChoiceBoxAnswersWithItsButtons() {
    const QStringList buttons{QStringLiteral("Overwrite"), QStringLiteral("Save As..."), QStringLiteral("Cancel")};
    const auto answer = [&](const std::function<void(QMessageBox&)>& act) {
        const auto box = brisa::makeChoiceBox(nullptr, QStringLiteral("Overwrite it?"), QStringLiteral("Save..."),
                                              QMessageBox::Warning, buttons);
        box->show();
        if (!QTest::qWaitForWindowExposed(box.get())) {
            return -2;
        }
        act(*box);
        return box->isVisible() ? -3 : brisa::chosenIndex(*box);
    };
    const auto clickOn = [](const QString& text) {
        return [text](QMessageBox& box) {
            for (QAbstractButton* button : box.buttons()) {
                if (button->text() == text) {
                    QTest::mouseClick(button, Qt::LeftButton);
                }
            }
        };
    };

    const auto box = brisa::makeChoiceBox(nullptr, QStringLiteral("Overwrite it?"), QStringLiteral("Save..."),
                                          QMessageBox::Warning, buttons);
    QCOMPARE(box->windowTitle(), QStringLiteral("Save..."));
    QCOMPARE(box->icon(), QMessageBox::Warning);
    QCOMPARE(box->buttons().size(), 3);
    QCOMPARE(answer(clickOn(QStringLiteral("Overwrite"))), 0);
    QCOMPARE(answer(clickOn(QStringLiteral("Save As..."))), 1);
    QCOMPARE(answer(clickOn(QStringLiteral("Cancel"))), 2);
    QCOMPARE(answer([](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Escape); }), 2);
    QCOMPARE(answer([](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Return); }), 2);
}

void ShellTest::realSaveDialogStartsAtTheSuggestedFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("fryer 1.cbr"));
    const auto dialog = brisa::makeSaveFileDialog(nullptr, QLatin1String(brisa::kMenuFileFilter), file);
    QCOMPARE(QFileInfo(dialog->directory().absolutePath()), QFileInfo(dir.path()));
    QCOMPARE(dialog->selectedFiles(), QStringList{file});
    QCOMPARE(dialog->defaultSuffix(), QStringLiteral("cbr"));
    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);

    // Without a current file the platform decides where it starts.
    const auto fresh = brisa::makeSaveFileDialog(nullptr, QLatin1String(brisa::kMenuFileFilter), QString());
    QVERIFY(!fresh->selectedFiles().contains(file));
}

// One file dialog serves every Open, Save As and picture import; each use
// finds it in its mode, with its filter, with an empty name field and nothing
// selected (or the suggested file), in the folder where the user last was.
void ShellTest::realFileDialogIsKeptAndStartsAfresh() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("fryer 1.cbr"));
    for (const QString& name : {file, dir.filePath(QStringLiteral("fryer 2.cbr"))}) {
        QFile touched(name);
        QVERIFY(touched.open(QIODevice::WriteOnly));
    }
    QWidget window;
    brisa::FileDialogKeeper keeper(&window);
    const QString menus = QLatin1String(brisa::kMenuFileFilter);
    const QString pictures = QStringLiteral("Picture Files|*.png;*.jpg");
    auto nameField = [](QFileDialog& dialog) { return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); };

    QFileDialog& save = keeper.forSaving(menus, file);
    save.show();
    QCOMPARE(save.selectedFiles(), QStringList{file});
    QVERIFY(nameField(save) != nullptr);
    // The user types another name, then the dialog closes.
    nameField(save)->selectAll();
    QTest::keyClicks(nameField(save), QStringLiteral("other"));
    QCOMPARE(nameField(save)->text(), QStringLiteral("other"));
    save.hide();

    QFileDialog& open = keeper.forOpening(menus, false);
    QCOMPARE(&open, &save);
    open.show();
    QCOMPARE(open.acceptMode(), QFileDialog::AcceptOpen);
    QCOMPARE(open.windowTitle(), QStringLiteral("Open"));
    QCOMPARE(open.fileMode(), QFileDialog::ExistingFile);
    QCOMPARE(open.nameFilters(), QStringList{QStringLiteral("Korvo CBR Files (*.cbr)")});
    QCOMPARE(open.defaultSuffix(), QString());
    QCOMPARE(nameField(open)->text(), QString());
    QVERIFY(open.selectedFiles().isEmpty());
    QCOMPARE(QFileInfo(open.directory().absolutePath()), QFileInfo(dir.path()));
    // The user clicks a file in the list.
    auto* list = open.findChild<QListView*>(QStringLiteral("listView"));
    QVERIFY(list != nullptr);
    QTRY_COMPARE(list->model()->rowCount(list->rootIndex()), 2);
    const QModelIndex second = list->model()->index(1, 0, list->rootIndex());
    list->scrollTo(second);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(second).center());
    QCOMPARE(open.selectedFiles(), QStringList{dir.filePath(QStringLiteral("fryer 2.cbr"))});
    open.hide();

    QFileDialog& import = keeper.forOpening(pictures, true);
    QCOMPARE(&import, &save);
    import.show();
    QCOMPARE(import.fileMode(), QFileDialog::ExistingFiles);
    QCOMPARE(import.nameFilters(), QStringList{QStringLiteral("Picture Files (*.png *.jpg)")});
    QCOMPARE(nameField(import)->text(), QString());
    QVERIFY(import.selectedFiles().isEmpty());
    import.hide();

    QFileDialog& saveAgain = keeper.forSaving(menus, QString());
    saveAgain.show();
    QCOMPARE(saveAgain.acceptMode(), QFileDialog::AcceptSave);
    QCOMPARE(saveAgain.windowTitle(), QStringLiteral("Save As"));
    QCOMPARE(saveAgain.defaultSuffix(), QStringLiteral("cbr"));
    QCOMPARE(nameField(saveAgain)->text(), QString());
    saveAgain.hide();
}

QTEST_MAIN(ShellTest)
#include "shell_test.moc"
