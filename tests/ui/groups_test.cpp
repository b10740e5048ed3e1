// The groups view and the lanes view through their widgets: selecting a
// group, ticking members, ON/OFF and the bold rows, the name box's keys,
// limits and refusals, adding and deleting groups (also by the Delete key),
// the lane lists per entry and language, a lane choice stored into its byte,
// and the checks a save makes.
#include <QAbstractItemView>
#include <QLabel>
#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <filesystem>
#include <memory>

#include "menufile/menu_reader.h"
#include "model/utility.h"
#include "ui/messages.h"
#include "window_fixture.h"

using brisa::frmMain;
using brisa::ProductGroups_Tag;
using brisa::testing::Window;

namespace {

constexpr int kEnglish = 0;
constexpr int kFrench = 1;
constexpr int kSpanish = 3;

QString groupName(int language, int slot) {
    return QString::fromStdU16String(
        brisa::Utility_convertUtf8ToUnicode(Window::groups().groupNames[language][slot]));
}
void setGroupName(int language, int slot, const QString& name) {
    brisa::Utility_storeTextField(Window::groups().groupNames[language][slot], name.toStdU16String());
}
void setProductName(int product, int language, const QString& name) {
    brisa::Utility_storeTextField(Window::product(product).names[language], name.toStdU16String());
}

// Types `text` key by key; characters without a key of their own come as
// the text of an unnamed key, as an input method sends them.
void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F) {
            QTest::keyClick(widget, static_cast<char>(c.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

struct Groups : Window {
    void clickLink(brisa::LinkLabel* link) {
        QVERIFY(link->isVisible());
        QTest::mouseClick(link, Qt::LeftButton, {}, link->textRect().center());
    }
    void openGroups() { clickLink(products(window).lblMenuGroups); }
    // "Lane Products" from the product view.
    void openLanes() { clickLink(products(window).linkLabel2); }

    void clickCell(brisa::DataGrid* grid, int row, int column, Qt::MouseButton button = Qt::LeftButton) {
        grid->scrollToItem(grid->item(row, column));
        const QRect cell = grid->visualRect(grid->model()->index(row, column));
        QTest::mouseClick(grid->viewport(), button, {}, cell.center());
    }
    void clickGroup(int row) { clickCell(groupsView(window).dgvMenuGroups, row, 1); }
    void clickProduct(int row, Qt::MouseButton button = Qt::LeftButton) {
        clickCell(groupsView(window).dgvMenuGroupProducts, row, 2, button);
    }
    void clickRadio(QRadioButton* button) {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }
    void clickButton(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Into the name box as the user does: click, select all, erase, type.
    void focusName() {
        QTest::mouseClick(groupsView(window).txtGroupName->viewport(), Qt::LeftButton);
        QTRY_VERIFY(groupsView(window).txtGroupName->hasFocus());
    }
    void typeName(const QString& text) {
        focusName();
        QTest::keyClick(groupsView(window).txtGroupName, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(groupsView(window).txtGroupName, Qt::Key_Backspace);
        typeText(groupsView(window).txtGroupName, text);
    }
    // Types a name and presses Enter, which commits it.
    void enterName(const QString& text) {
        typeName(text);
        QTest::keyClick(groupsView(window).txtGroupName, Qt::Key_Return);
    }

    // Chooses an entry of a drop-down list by opening it and clicking the entry.
    void choose(QComboBox* box, int item) {
        box->showPopup();
        QAbstractItemView* view = box->view();
        QTRY_VERIFY(view->isVisible());
        view->scrollTo(view->model()->index(item, 0));  // a long list shows only some
        const QRect rect = view->visualRect(view->model()->index(item, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
        QTRY_VERIFY(!view->isVisible());
    }

    int selectedGroupRow() const {
        const QModelIndexList rows = groupsView(window).dgvMenuGroups->selectionModel()->selectedRows();
        return rows.size() == 1 ? rows.first().row() : -1;
    }
    QStringList groupRows() const {
        QStringList rows;
        for (int r = 0; r < groupsView(window).dgvMenuGroups->rowCount(); ++r) {
            rows << groupsView(window).dgvMenuGroups->item(r, 0)->text() + QLatin1Char(' ') + groupsView(window).dgvMenuGroups->item(r, 1)->text();
        }
        return rows;
    }
    QList<int> boldRows() const {
        QList<int> bold;
        for (int r = 0; r < groupsView(window).dgvMenuGroups->rowCount(); ++r) {
            if (groupsView(window).dgvMenuGroups->item(r, 1)->font().bold()) {
                bold << r;
            }
        }
        return bold;
    }
    QList<int> tickedProducts() const {
        QList<int> ticked;
        for (int r = 0; r < groupsView(window).dgvMenuGroupProducts->rowCount(); ++r) {
            if (groupsView(window).dgvMenuGroupProducts->item(r, 1)->checkState() == Qt::Checked) {
                ticked << r;
            }
        }
        return ticked;
    }
    QStringList entries(QComboBox* box) const {
        QStringList items;
        for (int i = 0; i < box->count(); ++i) {
            items << box->itemText(i);
        }
        return items;
    }
    QList<int> laneSelections() const {
        QList<int> items;
        for (QComboBox* lane : lanesView(window).laneBoxes()) {
            items << lane->currentIndex();
        }
        return items;
    }
    QList<int> laneBytes(int block) const {
        QList<int> bytes;
        for (int lane = 0; lane < brisa::kEditableLanes; ++lane) {
            bytes << library().lanes.laneProduct[block][lane];
        }
        return bytes;
    }
};

}  // namespace

class GroupsTest : public QObject {
    Q_OBJECT
private slots:
    // A closed test window must not end the test program.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void openingShowsTheGroupsAndTheFirstOne();
    void countOfEightOrMoreOpensAsNoGroups();
    void selectingAGroupShowsItsNameAndMembers();
    void leftClickTogglesMembershipOfEnabledProductsOnly();
    void onSwitchesEveryOtherGroupOffAndShowsTheOnRowBold();
    void languageChangeShowsTheNamesInIt();
    void nameBoxKeys();
    void nameBoxStopsAtTheFieldsBytes();
    void nameCommit_data();
    void nameCommit();
    void closingCommitsTheNameBeingTyped_data();
    void closingCommitsTheNameBeingTyped();
    void addingGroupsUpToSeven();
    void deletingGroupTwoOfThreeMovesGroupThreeDown();
    void deletingTheLastAndTheOnlyGroup();
    void deleteGroupAsksAtOnceWhileANameIsTyped();
    void deleteKeyDeletesUnlessTheNameBoxHasTheFocus();
    void saveRefusesANamelessGroupInTheCurrentLanguage();

    void lanesOpenOnAllRecipesInEnglish();
    void laneListsFollowTheEntry();
    void eachLaneListSaysItsLane();
    void laneListsDropDownAtMostTenItemsAnd150Pixels();
    void laneChoiceIsStoredIntoItsByte();
    void storedNumbersThatAreNotEligibleShowNoSelection();
    void lanesLanguageChangeKeepsTheEntry();
    void saveNeedsTheTwelveAllRecipesLanes_data();
    void saveNeedsTheTwelveAllRecipesLanes();
};

// ================================================================ groups view

void GroupsTest::openingShowsTheGroupsAndTheFirstOne() {
    Groups g;
    frmMain& w = g.window;
    g.openGroups();
    QVERIFY(w.isGroupsViewShown());
    QCOMPARE(g.groupRows(), (QStringList{"1 BREAKFAST", "2 LUNCH", "3 CHANGEOVER"}));
    QCOMPARE(g.selectedGroupRow(), 0);
    QCOMPARE(state(w).currentGroup, 0);
    QCOMPARE(groupsView(w).txtGroupName->szGetText(), QStringLiteral("BREAKFAST"));
    QCOMPARE(groupsView(w).txtGroupName->maxLength(), 10);
    QVERIFY(groupsView(w).rbGroupDisabled->isChecked());
    QVERIFY(groupsView(w).txtGroupName->isEnabled() && groupsView(w).pnlGroupEnable->isEnabled() && groupsView(w).lblGroupName->isEnabled());
    QCOMPARE(groupsView(w).dgvMenuGroupProducts->item(0, 0)->text(), QStringLiteral("1"));
    QCOMPARE(groupsView(w).dgvMenuGroupProducts->item(0, 2)->text(), QStringLiteral("CHICKEN 1-5 DROP"));
    QCOMPARE(groupsView(w).dgvMenuGroupProducts->item(39, 0)->text(), QStringLiteral("40"));
    QVERIFY(g.tickedProducts().isEmpty());
    QCOMPARE(g.entries(lanesView(w).lanegroup), (QStringList{"BREAKFAST", "LUNCH", "CHANGEOVER", "ALL RECIPE"}));
}

void GroupsTest::countOfEightOrMoreOpensAsNoGroups() {
    Groups g;
    frmMain& w = g.window;
    // A menu from elsewhere, taken as Open takes one: the count is made what
    // the view shows, so a save writes no group either.
    brisa::Menu foreign = w.document().menu();
    foreign.groups->groupCount = 9;
    foreign.groups->groupEnabled[2] = 1;
    w.document().replaceMenu(std::move(foreign));
    g.openGroups();
    QCOMPARE(Window::groups().groupCount, 0);
    QCOMPARE(groupsView(w).dgvMenuGroups->rowCount(), 0);
    QVERIFY(!groupsView(w).txtGroupName->isEnabled() && !groupsView(w).pnlGroupEnable->isEnabled() && !groupsView(w).lblGroupName->isEnabled());
    QVERIFY(groupsView(w).rbGroupDisabled->isChecked());
    QCOMPARE(groupsView(w).txtGroupName->szGetText(), QString());
    QCOMPARE(g.entries(lanesView(w).lanegroup), QStringList{"ALL RECIPE"});
    // Nothing to tick, switch or delete.
    g.clickProduct(0);
    QVERIFY(g.tickedProducts().isEmpty());
    QCOMPARE(Window::product(0).groupMask, 1);
    g.clickButton(groupsView(w).btnDeleteGroup);
    QVERIFY(g.dialogs->messages.isEmpty());
}

void GroupsTest::selectingAGroupShowsItsNameAndMembers() {
    Groups g;
    frmMain& w = g.window;
    Window::product(3).groupMask = 0b0101;  // group 2
    Window::product(6).groupMask = 0b0111;  // groups 1 and 2
    Window::groups().groupEnabled[2] = 1;
    g.openGroups();
    QCOMPARE(g.tickedProducts(), QList<int>{6});

    g.clickGroup(1);
    QCOMPARE(state(w).currentGroup, 1);
    QCOMPARE(g.selectedGroupRow(), 1);
    QCOMPARE(groupsView(w).txtGroupName->szGetText(), QStringLiteral("LUNCH"));
    QVERIFY(groupsView(w).rbGroupEnabled->isChecked());
    QCOMPARE(g.tickedProducts(), (QList<int>{3, 6}));
    // The lane lists follow the shown group: its two members.
    QCOMPARE(g.entries(lanesView(w).lane1), (QStringList{"STRIPS", "2 BASKET FRIES"}));

    g.clickGroup(2);
    QVERIFY(groupsView(w).rbGroupDisabled->isChecked());
    QVERIFY(g.tickedProducts().isEmpty());
    QCOMPARE(Window::groups().groupEnabled[2], 1);  // showing switches nothing
}

void GroupsTest::leftClickTogglesMembershipOfEnabledProductsOnly() {
    Groups g;
    frmMain& w = g.window;
    g.openGroups();
    g.clickGroup(1);

    g.clickProduct(4);
    QCOMPARE(Window::product(4).groupMask, 0b101);
    QCOMPARE(g.tickedProducts(), QList<int>{4});
    QVERIFY(!groupsView(w).dgvMenuGroupProducts->selectionModel()->hasSelection());
    // The three columns fit: the click did not scroll the numbers out of sight.
    QCOMPARE(groupsView(w).dgvMenuGroupProducts->horizontalScrollBar()->value(), 0);
    g.clickCell(groupsView(w).dgvMenuGroupProducts, 4, 1);  // on the tick box itself
    QCOMPARE(Window::product(4).groupMask, 0b001);
    QVERIFY(g.tickedProducts().isEmpty());

    g.clickProduct(4, Qt::RightButton);
    g.clickProduct(4, Qt::MiddleButton);
    QCOMPARE(Window::product(4).groupMask, 0b001);
    g.clickProduct(20);  // switched off
    QCOMPARE(Window::product(20).groupMask, 0b001);
    QVERIFY(g.tickedProducts().isEmpty());
    // Keys cannot select a row either.
    groupsView(w).dgvMenuGroupProducts->setFocus();
    QTest::keyClick(groupsView(w).dgvMenuGroupProducts, Qt::Key_Down);
    QVERIFY(!groupsView(w).dgvMenuGroupProducts->selectionModel()->hasSelection());
}

void GroupsTest::onSwitchesEveryOtherGroupOffAndShowsTheOnRowBold() {
    Groups g;
    frmMain& w = g.window;
    // A file may bring several ON groups: each shows bold, and showing one
    // switches none off.
    Window::groups().groupEnabled[1] = 1;
    Window::groups().groupEnabled[3] = 1;
    g.openGroups();
    QCOMPARE(g.boldRows(), (QList<int>{0, 2}));
    QVERIFY(groupsView(w).rbGroupEnabled->isChecked());
    g.clickGroup(2);
    g.clickGroup(0);
    QCOMPARE(Window::groups().groupEnabled[3], 1);

    g.clickGroup(1);
    g.clickRadio(groupsView(w).rbGroupEnabled);
    const std::uint8_t onlyTwo[brisa::kGroupSlots] = {0, 0, 1, 0, 0, 0, 0, 0};
    QVERIFY(std::memcmp(Window::groups().groupEnabled, onlyTwo, sizeof onlyTwo) == 0);
    QCOMPARE(g.boldRows(), QList<int>{1});

    g.clickRadio(groupsView(w).rbGroupDisabled);
    QCOMPARE(Window::groups().groupEnabled[2], 0);
    QVERIFY(g.boldRows().isEmpty());
}

void GroupsTest::languageChangeShowsTheNamesInIt() {
    Groups g;
    frmMain& w = g.window;
    setGroupName(kFrench, 1, QStringLiteral("PETIT DEJ"));
    setGroupName(kSpanish, 1, QStringLiteral("DESAYUNO"));
    g.openGroups();
    g.clickGroup(0);

    groupsView(w).cbGroupLanguage->setFocus();
    QTest::keyClick(groupsView(w).cbGroupLanguage, Qt::Key_Down);  // French
    QCOMPARE(state(w).currentInputLanguage, kFrench);
    QCOMPARE(g.groupRows().first(), QStringLiteral("1 PETIT DEJ"));
    QCOMPARE(groupsView(w).txtGroupName->szGetText(), QStringLiteral("PETIT DEJ"));
    QCOMPARE(groupsView(w).dgvMenuGroupProducts->item(2, 2)->text(), QStringLiteral("CHICKEN 11-15 DROP"));
    QCOMPARE(groupsView(w).txtGroupName->maxLength(), 10);

    QTest::keyClick(groupsView(w).cbGroupLanguage, Qt::Key_Down);
    QTest::keyClick(groupsView(w).cbGroupLanguage, Qt::Key_Down);  // Spanish
    QCOMPARE(state(w).currentInputLanguage, kSpanish);
    QCOMPARE(groupsView(w).txtGroupName->szGetText(), QStringLiteral("DESAYUNO"));
    QCOMPARE(groupsView(w).txtGroupName->maxLength(), 9);
    QCOMPARE(groupsView(w).dgvMenuGroupProducts->item(5, 2)->text(), QStringLiteral("PATATAS"));
    QCOMPARE(lanesView(w).lanegroup->itemText(0), QStringLiteral("DESAYUNO"));
    QCOMPARE(lanesView(w).lanegroup->itemText(3), QStringLiteral("ALL RECIPE"));
}

void GroupsTest::nameBoxKeys() {
    Groups g;
    frmMain& w = g.window;
    brisa::CustomTextBox* box = groupsView(w).txtGroupName;
    g.openGroups();

    // Characters outside the controller's set are ignored; Cyrillic and kana pass.
    g.typeName(QStringLiteral("Aé€Жア-1"));
    QCOMPARE(box->szGetText(), QStringLiteral("AЖア-1"));
    // Ten characters at most in English.
    g.typeName(QStringLiteral("ABCDEFGHIJKL"));
    QCOMPARE(box->szGetText(), QStringLiteral("ABCDEFGHIJ"));
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->szGetText(), QStringLiteral("ABCDEFGHI"));

    // Ctrl+A, Ctrl+X, Ctrl+V, Ctrl+Z, Ctrl+C.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(box->szGetText(), QString());
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("ABCDEFGHI"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->szGetText(), QStringLiteral("ABCDEFGHI"));
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box->szGetText(), QString());
    QApplication::clipboard()->setText(QStringLiteral("LUNCH TIME!"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->szGetText(), QStringLiteral("LUNCH TIME"));  // cut at the limit
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("LUNCH TIME"));

    // A clipboard text with one character outside the set pastes nothing,
    // by Ctrl+V or by any other way of pasting.
    g.typeName(QStringLiteral("AB"));
    QApplication::clipboard()->setText(QStringLiteral("CAFÉ"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(box->szGetText(), QStringLiteral("AB"));

    // Enter takes no line break: it moves the focus to the group list, which
    // commits the name.
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(groupsView(w).dgvMenuGroups->hasFocus());
    QCOMPARE(groupName(kEnglish, 1), QStringLiteral("AB"));
    QCOMPARE(g.groupRows().first(), QStringLiteral("1 AB"));
    QVERIFY(g.dialogs->messages.isEmpty());
}

void GroupsTest::nameBoxStopsAtTheFieldsBytes() {
    Groups g;
    frmMain& w = g.window;
    brisa::CustomTextBox* box = groupsView(w).txtGroupName;
    g.openGroups();
    g.clickGroup(1);

    // Nine kana take 27 bytes, the most a name holds: the tenth is not taken.
    const QString tenKana = QStringLiteral("アイウエオカキクケコ");
    g.typeName(tenKana);
    QCOMPARE(box->szGetText(), tenKana.left(9));
    // Here the bytes stop it before the ten characters: 1 + 8 x 3 = 25 bytes,
    // a ninth kana would make 28.
    g.typeName(QStringLiteral("A"));
    typeText(box, tenKana);
    QCOMPARE(box->szGetText(), QStringLiteral("A") + tenKana.left(8));
    // Pasted text stops at the same place.
    g.typeName(QString());
    QApplication::clipboard()->setText(tenKana);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->szGetText(), tenKana.left(9));

    // The name is stored whole, never cut.
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(groupName(kEnglish, 2), tenKana.left(9));
    QVERIFY(g.dialogs->messages.isEmpty());
}

void GroupsTest::nameCommit_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");  // "" when accepted
    QTest::addColumn<QString>("stored");   // group 1's name afterwards in `language`

    QTest::newRow("accepted") << kEnglish << "MORNING" << "" << "MORNING";
    QTest::newRow("empty") << kEnglish << "" << "Group name could not be empty!" << "BREAKFAST";
    QTest::newRow("reserved, small letters")
        << kEnglish << "all recipe" << "\"all recipe\" group name is reserved!" << "BREAKFAST";
    // The lanes view lists "ALL RECIPE" beside the French names: reserved
    // in French too.
    QTest::newRow("English reserved name in French")
        << kFrench << "ALL RECIPE" << "\"ALL RECIPE\" group name is reserved!" << "BREAKFAST";
    QTest::newRow("German reserved name in English")
        << kEnglish << "ALLE REZEP" << "\"ALLE REZEP\" group name is reserved!" << "BREAKFAST";
    QTest::newRow("German reserved") << 5 << "Alle Rezep" << "\"Alle Rezep\" group name is reserved!" << "BREAKFAST";
    QTest::newRow("duplicate") << kEnglish << "LUNCH" << "Group name is duplicated!" << "BREAKFAST";
    QTest::newRow("differs in case only") << kEnglish << "Lunch" << "" << "Lunch";
    QTest::newRow("another group's name elsewhere") << kEnglish << "DEJEUNER" << "" << "DEJEUNER";
    QTest::newRow("duplicate in French") << kFrench << "DEJEUNER" << "Group name is duplicated!" << "BREAKFAST";
}

void GroupsTest::nameCommit() {
    QFETCH(int, language);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, stored);

    Groups g;
    frmMain& w = g.window;
    setGroupName(kFrench, 2, QStringLiteral("DEJEUNER"));
    g.openGroups();
    groupsView(w).cbGroupLanguage->setFocus();
    for (int i = 0; i < language; ++i) {
        QTest::keyClick(groupsView(w).cbGroupLanguage, Qt::Key_Down);
    }
    QCOMPARE(state(w).currentInputLanguage, language);

    g.typeName(typed);
    g.clickGroup(1);  // leaving the box commits it for group 1

    QCOMPARE(g.dialogs->messageTexts(), message.isEmpty() ? QStringList{} : QStringList{message});
    QCOMPARE(groupName(language, 1), stored);
    QCOMPARE(state(w).currentGroup, 1);
    QCOMPARE(g.groupRows().first(), QStringLiteral("1 ") + stored);
    if (!message.isEmpty()) {
        // Refused: the box went back to the stored name before group 2 was shown.
        QCOMPARE(g.dialogs->messages.first().caption, QString());
        g.clickGroup(0);
        QCOMPARE(groupsView(w).txtGroupName->szGetText(), stored);
    }
}

// Closing the window (its close button moves no focus) commits the name
// being typed before the question to save, so the saved file has it; a
// refused name keeps the window open and saves nothing.
void GroupsTest::closingCommitsTheNameBeingTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("closes");
    QTest::newRow("accepted") << "MORNING" << true;
    QTest::newRow("refused") << "" << false;
}

void GroupsTest::closingCommitsTheNameBeingTyped() {
    QFETCH(QString, typed);
    QFETCH(bool, closes);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("closing.cbr"));

    Groups g;
    frmMain& w = g.window;
    g.openGroups();
    g.typeName(typed);
    QVERIFY(groupsView(w).txtGroupName->hasFocus());
    if (closes) {
        g.dialogs->answers.enqueue(QMessageBox::Yes);  // save
        g.dialogs->files.enqueue(file);                // as this new file
    }
    QCOMPARE(w.close(), closes);

    if (closes) {
        QCOMPARE(g.dialogs->messageTexts(), QStringList{QString::fromUtf8(brisa::kSavePrompt)});
        const brisa::ReadResult saved = brisa::readMenuFile(std::filesystem::path(file.toStdU16String()), brisa::Menu());
        QVERIFY(saved.menu.has_value());
        QCOMPARE(QString::fromStdU16String(brisa::Utility_convertUtf8ToUnicode(saved.menu->groups->groupNames[kEnglish][1])),
                 typed);
    } else {
        QCOMPARE(g.dialogs->messageTexts(), QStringList{QStringLiteral("Group name could not be empty!")});
        QCOMPARE(groupName(kEnglish, 1), QStringLiteral("BREAKFAST"));
        QVERIFY(w.isVisible());
        QVERIFY(!QFile::exists(file));
    }
    QVERIFY(g.dialogs->unexpected.isEmpty());
}

void GroupsTest::addingGroupsUpToSeven() {
    Groups g;
    frmMain& w = g.window;
    g.openGroups();
    g.clickButton(groupsView(w).btnAddGroup);
    QCOMPARE(Window::groups().groupCount, 4);
    QCOMPARE(g.groupRows().last(), QStringLiteral("4 "));
    QCOMPARE(state(w).currentGroup, 3);
    QCOMPARE(g.selectedGroupRow(), 3);
    QVERIFY(groupsView(w).txtGroupName->hasFocus());
    QCOMPARE(groupsView(w).txtGroupName->szGetText(), QString());
    QVERIFY(groupsView(w).rbGroupDisabled->isChecked());

    // Named in English, the name goes into all ten languages.
    QTest::keyClicks(groupsView(w).txtGroupName, QStringLiteral("DINNER"));
    QTest::keyClick(groupsView(w).txtGroupName, Qt::Key_Return);
    for (int language = 0; language < brisa::kLanguageCount; ++language) {
        QCOMPARE(groupName(language, 4), QStringLiteral("DINNER"));
    }
    QCOMPARE(g.groupRows().last(), QStringLiteral("4 DINNER"));

    for (int count = 5; count <= 7; ++count) {
        g.clickButton(groupsView(w).btnAddGroup);
        g.enterName(QStringLiteral("G") + QString::number(count));
    }
    QVERIFY(g.dialogs->messages.isEmpty());
    g.clickGroup(0);
    g.clickButton(groupsView(w).btnAddGroup);
    QCOMPARE(g.dialogs->messageTexts(), QStringList{"Can not add new group. Max groups count reached!"});
    QCOMPARE(groupsView(w).dgvMenuGroups->rowCount(), 7);
    QCOMPARE(Window::groups().groupCount, 7);
    QCOMPARE(state(w).currentGroup, 0);
    QVERIFY(groupsView(w).txtGroupName->hasFocus());
}

void GroupsTest::deletingGroupTwoOfThreeMovesGroupThreeDown() {
    Groups g;
    frmMain& w = g.window;
    setGroupName(kFrench, 3, QStringLiteral("CHANGEMENT"));
    Window::groups().groupEnabled[3] = 1;
    Window::product(1).groupMask = 0b1001;  // group 3
    Window::product(2).groupMask = 0b0101;  // group 2
    Window::product(5).groupMask = 0b1011;  // groups 1 and 3
    for (int lane = 0; lane < brisa::kLanesPerGroup; ++lane) {
        Window::library().lanes.laneProduct[2][lane] = 3;
        Window::library().lanes.laneProduct[3][lane] = static_cast<std::uint8_t>(lane + 1);
    }
    g.openGroups();
    g.clickGroup(1);

    g.dialogs->answers.enqueue(QMessageBox::No);
    g.clickButton(groupsView(w).btnDeleteGroup);
    QCOMPARE(Window::groups().groupCount, 3);

    g.dialogs->answers.enqueue(QMessageBox::Yes);
    g.clickButton(groupsView(w).btnDeleteGroup);
    QCOMPARE(g.dialogs->messageTexts(), (QStringList{"Delete selected group?", "Delete selected group?"}));
    QCOMPARE(g.dialogs->messages.last().caption, QStringLiteral("Delete..."));
    QCOMPARE(g.dialogs->messages.last().buttons, QMessageBox::Yes | QMessageBox::No);

    QCOMPARE(Window::groups().groupCount, 2);
    QCOMPARE(g.groupRows(), (QStringList{"1 BREAKFAST", "2 CHANGEOVER"}));
    QCOMPARE(groupName(kFrench, 2), QStringLiteral("CHANGEMENT"));
    QCOMPARE(groupName(kEnglish, 3), QString());
    QCOMPARE(Window::groups().groupEnabled[2], 1);
    QCOMPARE(Window::groups().groupEnabled[3], 0);
    QCOMPARE(Window::product(1).groupMask, 0b101);
    QCOMPARE(Window::product(2).groupMask, 0b001);
    QCOMPARE(Window::product(5).groupMask, 0b111);
    QCOMPARE(Window::library().lanes.laneProduct[2][0], 1);
    QCOMPARE(Window::library().lanes.laneProduct[2][23], 24);
    QCOMPARE(Window::library().lanes.laneProduct[3][5], 0);
    // Row 2 stays current and shows the group that moved into it.
    QCOMPARE(state(w).currentGroup, 1);
    QCOMPARE(g.selectedGroupRow(), 1);
    QCOMPARE(groupsView(w).txtGroupName->szGetText(), QStringLiteral("CHANGEOVER"));
    QVERIFY(groupsView(w).rbGroupEnabled->isChecked());
    QCOMPARE(g.boldRows(), QList<int>{1});
    QCOMPARE(g.tickedProducts(), (QList<int>{1, 5}));
}

void GroupsTest::deletingTheLastAndTheOnlyGroup() {
    Groups g;
    frmMain& w = g.window;
    g.openGroups();
    g.clickGroup(2);
    g.dialogs->answers.enqueue(QMessageBox::Yes);
    g.clickButton(groupsView(w).btnDeleteGroup);
    QCOMPARE(g.groupRows(), (QStringList{"1 BREAKFAST", "2 LUNCH"}));
    QCOMPARE(state(w).currentGroup, 1);
    QCOMPARE(g.selectedGroupRow(), 1);
    QCOMPARE(groupsView(w).txtGroupName->szGetText(), QStringLiteral("LUNCH"));

    g.dialogs->answers.enqueue(QMessageBox::Yes);
    g.clickButton(groupsView(w).btnDeleteGroup);
    g.dialogs->answers.enqueue(QMessageBox::Yes);
    g.clickButton(groupsView(w).btnDeleteGroup);
    QCOMPARE(Window::groups().groupCount, 0);
    QCOMPARE(groupsView(w).dgvMenuGroups->rowCount(), 0);
    QVERIFY(!groupsView(w).txtGroupName->isEnabled() && !groupsView(w).pnlGroupEnable->isEnabled() && !groupsView(w).lblGroupName->isEnabled());
    QVERIFY(groupsView(w).rbGroupDisabled->isChecked());
    QCOMPARE(groupsView(w).txtGroupName->szGetText(), QString());
    // Nothing left to delete: no question.
    g.clickButton(groupsView(w).btnDeleteGroup);
    QCOMPARE(g.dialogs->messages.size(), 3);
    // A new group can still be added.
    g.clickButton(groupsView(w).btnAddGroup);
    QVERIFY(groupsView(w).txtGroupName->isEnabled() && groupsView(w).pnlGroupEnable->isEnabled());
    QCOMPARE(state(w).currentGroup, 0);
}

// "Delete Group" pressed while a name is typed asks its question at once;
// the name is neither committed nor refused on the way.
void GroupsTest::deleteGroupAsksAtOnceWhileANameIsTyped() {
    Groups g;
    frmMain& w = g.window;
    g.openGroups();
    // Right after "Add Group", the name box empty and focused.
    g.clickButton(groupsView(w).btnAddGroup);
    QVERIFY(groupsView(w).txtGroupName->hasFocus());
    g.dialogs->answers.enqueue(QMessageBox::Yes);
    g.clickButton(groupsView(w).btnDeleteGroup);
    QCOMPARE(g.dialogs->messageTexts(), QStringList{"Delete selected group?"});
    QCOMPARE(g.groupRows(), (QStringList{"1 BREAKFAST", "2 LUNCH", "3 CHANGEOVER"}));

    // A name being typed that would be refused (a duplicate): answered No,
    // the typing goes on where it was.
    g.dialogs->messages.clear();
    g.clickGroup(0);
    g.typeName(QStringLiteral("LUNCH"));
    g.dialogs->answers.enqueue(QMessageBox::No);
    g.clickButton(groupsView(w).btnDeleteGroup);
    QCOMPARE(g.dialogs->messageTexts(), QStringList{"Delete selected group?"});
    QVERIFY(groupsView(w).txtGroupName->hasFocus());
    QCOMPARE(groupsView(w).txtGroupName->szGetText(), QStringLiteral("LUNCH"));
    QCOMPARE(groupName(kEnglish, 1), QStringLiteral("BREAKFAST"));
    // Answered Yes, the group goes, name and all.
    g.dialogs->answers.enqueue(QMessageBox::Yes);
    g.clickButton(groupsView(w).btnDeleteGroup);
    QCOMPARE(g.dialogs->messageTexts(), QStringList(2, QStringLiteral("Delete selected group?")));
    QCOMPARE(g.groupRows(), (QStringList{"1 LUNCH", "2 CHANGEOVER"}));

    // Pressed and let go elsewhere, the button leaves the name to be
    // committed as any leaving does, once the focus moves on.
    g.dialogs->messages.clear();
    g.typeName(QStringLiteral("BRUNCH"));
    QTest::mousePress(groupsView(w).btnDeleteGroup, Qt::LeftButton);
    QTest::mouseRelease(groupsView(w).btnDeleteGroup, Qt::LeftButton, {}, QPoint(-20, -20));
    QCOMPARE(groupName(kEnglish, 1), QStringLiteral("LUNCH"));
    g.clickGroup(1);
    QCOMPARE(groupName(kEnglish, 1), QStringLiteral("BRUNCH"));
    QVERIFY(g.dialogs->messages.isEmpty());
}

void GroupsTest::deleteKeyDeletesUnlessTheNameBoxHasTheFocus() {
    Groups g;
    frmMain& w = g.window;
    g.openGroups();
    g.clickGroup(0);

    // In the name box Delete edits the text.
    g.focusName();
    QTest::keyClick(groupsView(w).txtGroupName, Qt::Key_Home);
    QTest::keyClick(groupsView(w).txtGroupName, Qt::Key_Delete);
    QCOMPARE(groupsView(w).txtGroupName->szGetText(), QStringLiteral("REAKFAST"));
    QVERIFY(g.dialogs->messages.isEmpty());

    // On the group list it deletes the group; leaving the box committed its text first.
    g.clickGroup(0);
    QCOMPARE(groupName(kEnglish, 1), QStringLiteral("REAKFAST"));
    g.dialogs->answers.enqueue(QMessageBox::Yes);
    QTest::keyClick(groupsView(w).dgvMenuGroups, Qt::Key_Delete);
    QCOMPARE(g.dialogs->messageTexts(), QStringList{"Delete selected group?"});
    QCOMPARE(g.groupRows(), (QStringList{"1 LUNCH", "2 CHANGEOVER"}));
    QCOMPARE(groupsView(w).txtGroupName->szGetText(), QStringLiteral("LUNCH"));
}

void GroupsTest::saveRefusesANamelessGroupInTheCurrentLanguage() {
    Groups g;
    frmMain& w = g.window;
    setGroupName(kFrench, 1, QString());
    g.openGroups();
    g.clickButton(groupsView(w).btnAddGroup);
    g.clickGroup(0);  // the new group's name box is left empty
    QCOMPARE(g.dialogs->messageTexts(), QStringList{"Group name could not be empty!"});
    g.dialogs->messages.clear();

    w.msiSave->trigger();
    QCOMPARE(g.dialogs->messageTexts(), QStringList{"Can not save file. Group 4 name is empty!"});
    QCOMPARE(g.dialogs->messages.first().caption, QStringLiteral("Warning..."));
    QCOMPARE(g.dialogs->messages.first().icon, QMessageBox::Warning);
    QVERIFY(g.dialogs->fileDialogFilters.isEmpty());  // nothing written

    // Named, it saves (the dialog is cancelled here); French's empty name is not asked about.
    g.clickGroup(3);
    g.enterName(QStringLiteral("DINNER"));
    g.dialogs->messages.clear();
    g.dialogs->files.enqueue(QString());
    w.msiSave->trigger();
    QVERIFY(g.dialogs->messages.isEmpty());
    QCOMPARE(g.dialogs->fileDialogFilters.size(), 1);
}

// ================================================================ lanes view

void GroupsTest::lanesOpenOnAllRecipesInEnglish() {
    Groups g;
    frmMain& w = g.window;
    g.openGroups();
    groupsView(w).cbGroupLanguage->setFocus();
    QTest::keyClick(groupsView(w).cbGroupLanguage, Qt::Key_Down);  // French on the groups view
    QCOMPARE(state(w).currentInputLanguage, kFrench);

    g.clickLink(groupsView(w).linkLabel1);
    QVERIFY(w.isLanesViewShown());
    QCOMPARE(state(w).currentInputLanguage, kEnglish);
    QCOMPARE(lanesView(w).languageselection->currentIndex(), kEnglish);
    QCOMPARE(g.entries(lanesView(w).lanegroup), (QStringList{"BREAKFAST", "LUNCH", "CHANGEOVER", "ALL RECIPE"}));
    QCOMPARE(lanesView(w).lanegroup->currentIndex(), 3);
    QCOMPARE(lanesView(w).SelectLaneGroup, 4);
    QCOMPARE(lanesView(w).lane1->count(), 10);
    QCOMPARE(lanesView(w).lane12->itemText(9), QStringLiteral("BUTTERFLY SHRMP"));
    QCOMPARE(g.laneSelections(), (QList<int>{0, 0, 1, 1, 2, 2, 0, 0, 1, 1, 2, 2}));
    QCOMPARE(g.laneBytes(0), (QList<int>{1, 1, 2, 2, 3, 3, 1, 1, 2, 2, 3, 3}));
    QVERIFY(!lanesView(w).lane1->isEditable());
    QCOMPARE(lanesView(w).lane1->maxVisibleItems(), 10);

    // The same from the product view's link, after another entry was chosen.
    g.choose(lanesView(w).lanegroup, 1);
    g.clickLink(lanesView(w).lblMenuProducts);
    g.openLanes();
    QVERIFY(w.isLanesViewShown());
    QCOMPARE(lanesView(w).lanegroup->currentIndex(), 3);
    QCOMPARE(g.laneSelections(), (QList<int>{0, 0, 1, 1, 2, 2, 0, 0, 1, 1, 2, 2}));
}

void GroupsTest::laneListsFollowTheEntry() {
    Groups g;
    frmMain& w = g.window;
    Window::product(11).productEnabled = 1;
    setProductName(11, kEnglish, QStringLiteral("WINGS"));
    Window::product(3).groupMask = 0b101;
    Window::product(11).groupMask = 0b101;
    Window::product(25).groupMask = 0b101;  // switched off: never offered
    Window::library().lanes.laneProduct[2][0] = 12;
    g.openLanes();

    g.choose(lanesView(w).lanegroup, 1);  // LUNCH
    QCOMPARE(lanesView(w).SelectLaneGroup, 2);
    QCOMPARE(state(w).currentGroup, 1);
    for (QComboBox* lane : lanesView(w).laneBoxes()) {
        QCOMPARE(g.entries(lane), (QStringList{"STRIPS", "WINGS"}));
    }
    QCOMPARE(g.laneSelections().first(), 1);
    QCOMPARE(g.laneSelections().last(), -1);

    QVERIFY(lanesView(w).lblNoLaneProducts->isHidden());

    g.choose(lanesView(w).lanegroup, 0);  // BREAKFAST has no members
    QCOMPARE(lanesView(w).lane5->count(), 0);
    QCOMPARE(g.laneBytes(2).first(), 12);
    // Twelve empty lists, and the word why.
    QVERIFY(lanesView(w).lblNoLaneProducts->isVisible());
    QCOMPARE(lanesView(w).lblNoLaneProducts->text(), QLatin1String(brisa::kGroupHasNoProducts));
    g.choose(lanesView(w).lanegroup, 3);  // ALL RECIPE
    QVERIFY(lanesView(w).lblNoLaneProducts->isHidden());
}

void GroupsTest::eachLaneListSaysItsLane() {
    Groups g;
    frmMain& w = g.window;
    g.openLanes();
    const auto lanes = lanesView(w).laneBoxes();
    for (int i = 0; i < brisa::kEditableLanes; ++i) {
        const QString number = QString::number(i + 1);
        QLabel* caption = lanesView(w).laneCaptions[static_cast<std::size_t>(i)];
        QVERIFY(caption->isVisible());
        QCOMPARE(caption->objectName(), QStringLiteral("lblLane") + number);
        QCOMPARE(caption->text(), QStringLiteral("Lane ") + number);
        QCOMPARE(lanes[static_cast<std::size_t>(i)]->toolTip(), QStringLiteral("Product offered in lane ") + number);
        // Right above its own list, clear of the list above it.
        const QRect box = lanes[static_cast<std::size_t>(i)]->geometry();
        QCOMPARE(caption->x(), box.x());
        QVERIFY(caption->geometry().bottom() < box.top() && caption->y() > box.top() - 30);
        QVERIFY(caption->width() >= caption->sizeHint().width());  // the text fits
    }
    // The top row: lanes 1, 2, 7 and 8 from left to right.
    QCOMPARE(lanesView(w).laneCaptions[6]->y(), lanesView(w).laneCaptions[0]->y());
    QVERIFY(lanesView(w).laneCaptions[1]->x() < lanesView(w).laneCaptions[6]->x());
}

// However many products a lane offers, its list drops down under it and
// shows at most ten of them in 150 pixels, the rest scrolled to.
void GroupsTest::laneListsDropDownAtMostTenItemsAnd150Pixels() {
    Groups g;
    frmMain& w = g.window;
    for (int p = 0; p < brisa::kProductCount; ++p) {
        Window::product(p).productEnabled = 1;
    }
    Window::product(3).groupMask = 0b101;  // LUNCH: two members
    Window::product(7).groupMask = 0b101;
    g.openLanes();
    QComboBox* lane = lanesView(w).lane3;
    QCOMPARE(lane->count(), 40);
    QTest::mouseClick(lane, Qt::LeftButton);
    QAbstractItemView* list = lane->view();
    QTRY_VERIFY(list->isVisible());
    const QRect popup = list->window()->geometry();
    QVERIFY2(popup.height() <= 150, qPrintable(QString::number(popup.height())));
    QVERIFY(popup.top() >= lane->mapToGlobal(QPoint(0, lane->height())).y() - 1);  // under the list
    const int rows = list->viewport()->height() / list->sizeHintForRow(0);
    QVERIFY2(rows >= 5 && rows <= 10, qPrintable(QString::number(rows)));
    QVERIFY(list->verticalScrollBar()->maximum() > 0);
    lane->hidePopup();
    QTRY_VERIFY(!list->isVisible());

    // A short list is no taller than its entries.
    g.choose(lanesView(w).lanegroup, 1);
    QCOMPARE(lane->count(), 2);
    QTest::mouseClick(lane, Qt::LeftButton);
    QTRY_VERIFY(list->isVisible());
    QVERIFY(list->window()->height() < 3 * list->sizeHintForRow(0) + 12);
    QCOMPARE(list->verticalScrollBar()->maximum(), 0);
    lane->hidePopup();
}

void GroupsTest::laneChoiceIsStoredIntoItsByte() {
    Groups g;
    frmMain& w = g.window;
    // Group 2 has members 4, 7 and 12, all switched on.
    Window::product(11).productEnabled = 1;
    for (int index : {3, 6, 11}) {
        Window::product(index).groupMask = 0b101;
    }
    g.openLanes();
    g.choose(lanesView(w).lanegroup, 1);
    g.choose(lanesView(w).lane5, 2);
    QCOMPARE(Window::library().lanes.laneProduct[2][4], 12);
    g.choose(lanesView(w).lane12, 0);
    QCOMPARE(Window::library().lanes.laneProduct[2][11], 4);
    QCOMPARE(g.laneBytes(2), (QList<int>{0, 0, 0, 0, 12, 0, 0, 0, 0, 0, 0, 4}));
    // All recipes: block 0; item 10 is product 12, switched on above.
    g.choose(lanesView(w).lanegroup, 3);
    g.choose(lanesView(w).lane3, 10);
    QCOMPARE(Window::library().lanes.laneProduct[0][2], 12);
    QCOMPARE(g.laneBytes(1), (QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

void GroupsTest::storedNumbersThatAreNotEligibleShowNoSelection() {
    Groups g;
    frmMain& w = g.window;
    for (int index : {3, 6}) {
        Window::product(index).groupMask = 0b11;
    }
    auto& block = Window::library().lanes.laneProduct[1];
    block[0] = 7;    // switched off below
    block[1] = 200;  // beyond the products
    block[2] = 41;
    block[3] = 5;    // not a member
    block[4] = 4;
    Window::product(6).productEnabled = 0;
    g.openLanes();
    g.choose(lanesView(w).lanegroup, 0);

    QCOMPARE(g.entries(lanesView(w).lane1), QStringList{"STRIPS"});
    QCOMPARE(g.laneSelections(), (QList<int>{-1, -1, -1, -1, 0, -1, -1, -1, -1, -1, -1, -1}));
    // Showing wrote nothing.
    QCOMPARE(g.laneBytes(1), (QList<int>{7, 200, 41, 5, 4, 0, 0, 0, 0, 0, 0, 0}));
}

void GroupsTest::lanesLanguageChangeKeepsTheEntry() {
    Groups g;
    frmMain& w = g.window;
    setGroupName(kFrench, 2, QStringLiteral("DEJEUNER"));
    Window::product(5).groupMask = 0b101;
    Window::library().lanes.laneProduct[2][6] = 6;
    g.openLanes();
    g.choose(lanesView(w).lanegroup, 1);

    g.choose(lanesView(w).languageselection, kFrench);
    QCOMPARE(state(w).currentInputLanguage, kFrench);
    QCOMPARE(lanesView(w).SelectLaneLanguage, kFrench + 1);
    QCOMPARE(g.entries(lanesView(w).lanegroup), (QStringList{"BREAKFAST", "DEJEUNER", "CHANGEOVER", "ALL RECIPE"}));
    QCOMPARE(lanesView(w).lanegroup->currentIndex(), 1);
    QCOMPARE(lanesView(w).languageselection->currentIndex(), kFrench);
    QVERIFY(w.isLanesViewShown());
    QCOMPARE(g.entries(lanesView(w).lane7), QStringList{"FRIES"});
    QCOMPARE(lanesView(w).lane7->currentIndex(), 0);
    QCOMPARE(Window::library().lanes.laneProduct[2][6], 6);

    // The product view then shows French, and the next visit starts in English on all recipes.
    g.clickLink(lanesView(w).lblMenuProducts);
    QCOMPARE(products(w).cbInputLanguage->currentIndex(), kFrench);
    g.openLanes();
    QCOMPARE(lanesView(w).languageselection->currentIndex(), kEnglish);
    QCOMPARE(lanesView(w).lanegroup->currentIndex(), 3);
    QCOMPARE(lanesView(w).lanegroup->itemText(1), QStringLiteral("LUNCH"));
}

// A lane that shows no product is empty for the save, whatever its byte
// holds: nothing, a product switched off, or a number beyond the products.
void GroupsTest::saveNeedsTheTwelveAllRecipesLanes_data() {
    QTest::addColumn<int>("stored");
    QTest::newRow("no product") << 0;
    QTest::newRow("product 11, switched off") << 11;
    QTest::newRow("45, beyond the products") << 45;
}

void GroupsTest::saveNeedsTheTwelveAllRecipesLanes() {
    QFETCH(int, stored);
    Groups g;
    frmMain& w = g.window;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Window::library().lanes.laneProduct[0][7] = static_cast<std::uint8_t>(stored);
    g.openLanes();
    QCOMPARE(lanesView(w).lane8->currentIndex(), -1);

    w.msiSave->trigger();
    QCOMPARE(g.dialogs->messageTexts(), QStringList{"Select Product In All Lanes "});
    QVERIFY(g.dialogs->fileDialogFilters.isEmpty());

    g.choose(lanesView(w).lane8, 4);
    QCOMPARE(Window::library().lanes.laneProduct[0][7], 5);
    const QString file = dir.filePath(QStringLiteral("menu.cbr"));
    g.dialogs->files.enqueue(file);
    w.msiSave->trigger();
    QCOMPARE(g.dialogs->messages.size(), 1);
    const brisa::ReadResult saved = brisa::readMenuFile(file.toStdString(), brisa::Menu());
    QVERIFY(saved.menu.has_value());
    QCOMPARE(g.laneBytes(0), (QList<int>{1, 1, 2, 2, 3, 3, 1, 5, 2, 2, 3, 3}));
    const auto& lanes = saved.menu->library->lanes.laneProduct[0];
    QCOMPARE(QList<int>(lanes, lanes + 12), g.laneBytes(0));
}

QTEST_MAIN(GroupsTest)
#include "groups_test.moc"
