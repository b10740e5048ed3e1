// Value entry on the product view and the multi set point view, through the
// real widgets: a click on a value label opens its editor over it, typing and
// leaving the editor (Tab, another label, a link, a combo box, a radio
// button, the product list, the menu bar, closing the window) commits the
// entry, which is stored into every mirrored field and label or refused with
// its warning. The rules' boundaries are the core's tables
// (tests/core/value_rules_test.cpp); here each message and mechanism once.
#include <QApplication>
#include <QDateTimeEdit>
#include <QDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>

#include "menufile/menu_reader.h"
#include "model/utility.h"
#include "ui/messages.h"
#include "window_fixture.h"

using brisa::frmMain;
using brisa::Product;
using brisa::ProductLibrary;

namespace {

// Default menu: product 0 cooks in six steps (multi set point on, total
// 12:00, alarm 1 at 06:00); product 3 cooks at 340°F for 03:00 with alarm 1
// at 01:00 (multi set point off).
constexpr int kSegmented = 0;
constexpr int kPlain = 3;

struct Editing : brisa::testing::Window {
    frmMain& w = window;

    QWidget* widget(const QString& name) {
        auto* found = w.findChild<QWidget*>(name);
        if (found == nullptr) {
            qWarning("no control %s", qPrintable(name));
        }
        return found;
    }
    QLabel* label(const QString& name) { return qobject_cast<QLabel*>(widget(name)); }

    void click(QWidget* target) { QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center()); }
    void clickLink(brisa::LinkLabel* link) {
        QTest::mouseClick(link, Qt::LeftButton, {}, link->textRect().center());
    }
    // Makes `index` current and shows it again from its record.
    void showProduct(int index) {
        clickRow(index == 5 ? 6 : 5);
        clickRow(index);
    }
    void showMultiSetPointView() { clickLink(products(w).lblCookingMode); }
    void type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    // The cook time and alarms 1..3 of `product`, as a file may hold them
    // (nothing when `times` is empty).
    void setTimes(int product, const QList<int>& times) {
        if (times.isEmpty()) {
            return;
        }
        Product& p = Window::product(product);
        p.cookTime = static_cast<std::uint16_t>(times[0]);
        for (int alarm = 0; alarm < 3; ++alarm) {
            p.shakes[alarm].time = static_cast<std::uint16_t>(times[alarm + 1]);
        }
    }

    // A time typed as six digits, hours first: the editor moves on by itself.
    void open(const QString& labelName, const QString& typed = {}) {
        click(widget(labelName));
        if (!typed.isEmpty()) {
            type(typed);
        }
    }
    // The shown input editor of either view, or nullptr.
    QWidget* openEditor() const {
        std::vector<brisa::InputEditor> editors = brisa::products(w).inputEditors();
        for (brisa::InputEditor& e : brisa::multiSetPoint(w).inputEditors()) {
            editors.push_back(std::move(e));
        }
        for (const brisa::InputEditor& e : editors) {
            if (!e.widget->isHidden()) {
                return e.widget;
            }
        }
        return nullptr;
    }
};

// "name=text" pairs of labels and what they show; `names` may be such pairs too.
QStringList labelTexts(Editing& f, const QStringList& names) {
    QStringList texts;
    for (const QString& entry : names) {
        const QString name = entry.section(QLatin1Char('='), 0, 0);
        QLabel* shown = f.label(name);
        texts << name + QLatin1Char('=') + (shown != nullptr ? shown->text() : QStringLiteral("(missing)"));
    }
    return texts;
}

QStringList allValueLabels(frmMain& w) {
    QStringList names;
    for (const brisa::ValueEntry* entry : {&brisa::products(w).valueEntry(), &brisa::multiSetPoint(w).valueEntry()}) {
        for (const brisa::ValueEntry::Row& row : entry->rows()) {
            names << row.label->objectName();
        }
    }
    return names;
}

}  // namespace

class ValueEntryTest : public QObject {
    Q_OBJECT
private slots:
    void openingPlacesThePresetEditorOverItsLabel_data();
    void openingPlacesThePresetEditorOverItsLabel();
    void everyWayOfLeavingCommits_data();
    void everyWayOfLeavingCommits();
    void acceptedEntriesReachEveryMirror_data();
    void acceptedEntriesReachEveryMirror();
    void refusalsWarnAndKeepEverything_data();
    void refusalsWarnAndKeepEverything();
    void step1FollowsOnlyAnAcceptedChangeWhileMultiSetPointIsOff();
    void lookingAtTheCookTimeLeavesStep1Alone();
    void storedValuesBeyondTheBoundsStayUntilTheUserTypes_data();
    void storedValuesBeyondTheBoundsStayUntilTheUserTypes();
    void textThatIsNoNumberKeepsThePreviousValue();
    void closingCommitsTheOpenEditor();
    void escapeClosesTheEditorAndStoresNothing_data();
    void escapeClosesTheEditorAndStoresNothing();
    void aRefusedCloseLeavesTheTimeEditorReadyToType();
    void valueLabelsSayTheyCanBeClicked();
    void aLongNameEndsInAnEllipsisOnTheMultiSetPointView();
    void saveAsFromTheMenuWritesTheCommittedValue();
    void clearedAndRefusedAlarmsAreSavedAsTheUserLeftThem();
};

// ------------------------------------------------------------------ opening

void ValueEntryTest::openingPlacesThePresetEditorOverItsLabel_data() {
    QTest::addColumn<int>("product");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("shown");  // the editor's text
    QTest::addColumn<int>("maximum");    // numeric editors' upper bound; 0 for times

    QTest::newRow("cook temp") << kPlain << "txtCookTemp" << "nudDecimalInput" << "340" << 500;
    QTest::newRow("sensitivity") << kPlain << "txtCookFlex" << "nudDecimalInput" << "0" << 100;
    QTest::newRow("filter count") << kPlain << "txtFilterCount" << "nudDecimalInput" << "0" << 100;
    QTest::newRow("cook time") << kPlain << "txtCookTime" << "dtpTimeInput" << "       00:03:00" << 0;
    QTest::newRow("hold time") << kPlain << "txtHoldTime" << "dtpTimeInput" << "       00:00:00" << 0;
    QTest::newRow("alarm 1") << kPlain << "txtShake1Time" << "dtpTimeInput" << "       00:01:00" << 0;
    QTest::newRow("step 2 temp") << kSegmented << "txtSCCookTemp[1]" << "nudSCDecimalInput" << "320" << 500;
    QTest::newRow("step 12 sensitivity") << kSegmented << "txtSCCookFlex[11]" << "nudSCDecimalInput" << "0" << 100;
    QTest::newRow("step 3 time") << kSegmented << "txtSCCookTime[2]" << "dtpSCTimeInput" << "       00:03:30" << 0;
    QTest::newRow("alarm 3") << kSegmented << "txtSCShake3Time" << "dtpSCTimeInput" << "       00:00:00" << 0;
}

void ValueEntryTest::openingPlacesThePresetEditorOverItsLabel() {
    QFETCH(int, product);
    QFETCH(QString, label);
    QFETCH(QString, editor);
    QFETCH(QString, shown);
    QFETCH(int, maximum);

    Editing f;
    f.showProduct(product);
    if (product == kSegmented) {
        f.showMultiSetPointView();
    }
    QWidget* target = f.widget(label);
    f.click(target);

    QWidget* input = f.widget(editor);
    QCOMPARE(f.openEditor(), input);
    QCOMPARE(input->pos(), target->pos() + QPoint(0, 1));
    QCOMPARE(input->parentWidget(), target->parentWidget());
    QVERIFY(input->hasFocus());
    auto* spin = qobject_cast<QAbstractSpinBox*>(input);
    QCOMPARE(spin->text(), shown);
    if (auto* number = qobject_cast<QSpinBox*>(input)) {
        QCOMPARE(number->minimum(), 0);
        QCOMPARE(number->maximum(), maximum);
        QCOMPARE(number->findChild<QLineEdit*>()->selectedText(), shown);  // typing replaces it
    }
    QVERIFY(f.dialogs->messages.isEmpty());
}

// ------------------------------------------------------------------ leaving

void ValueEntryTest::everyWayOfLeavingCommits_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QStringList>("expected");  // labels after the commit

    const QStringList ways = {"Tab",          "Return",    "Enter",     "another value label", "view link", "combo box",
                              "radio button", "product list", "File menu", "Help menu",           "Alt key"};
    for (const QString& way : ways) {
        QTest::addRow("number, %s", qPrintable(way))
            << "txtCookTemp" << "330" << way << QStringList{"txtCookTemp=330°F", "txtSCCookTemp[0]=330°F"};
        QTest::addRow("time, %s", qPrintable(way))
            << "txtHoldTime" << "000130" << way << QStringList{"txtHoldTime=01:30"};
    }
}

void ValueEntryTest::everyWayOfLeavingCommits() {
    QFETCH(QString, label);
    QFETCH(QString, typed);
    QFETCH(QString, way);
    QFETCH(QStringList, expected);

    Editing f;
    f.showProduct(kPlain);
    f.open(label, typed);
    QWidget* editor = f.openEditor();
    QVERIFY(editor != nullptr);

    if (way == "Tab") {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    } else if (way == "Return" || way == "Enter") {
        QTest::keyClick(QApplication::focusWidget(), way == "Return" ? Qt::Key_Return : Qt::Key_Enter,
                        way == "Return" ? Qt::NoModifier : Qt::KeypadModifier);
        // Back on the value just entered.
        QCOMPARE(QApplication::focusWidget(), f.widget(label));
    } else if (way == "another value label") {
        f.click(products(f.w).txtFilterCount);
        // The first entry is committed, then the second editor opens.
        QCOMPARE(f.openEditor(), products(f.w).nudDecimalInput);
        QCOMPARE(products(f.w).nudDecimalInput->pos(), products(f.w).txtFilterCount->pos() + QPoint(0, 1));
        QCOMPARE(products(f.w).nudDecimalInput->text(), QStringLiteral("0"));
    } else if (way == "view link") {
        QTest::mousePress(products(f.w).lblMenuGroups, Qt::LeftButton, {}, products(f.w).lblMenuGroups->textRect().center());
        QVERIFY(f.w.isProductViewShown());  // committed before the link acts
        QCOMPARE(labelTexts(f, expected), expected);
        QTest::mouseRelease(products(f.w).lblMenuGroups, Qt::LeftButton, {}, products(f.w).lblMenuGroups->textRect().center());
        QVERIFY(f.w.isGroupsViewShown());
    } else if (way == "combo box") {
        f.click(products(f.w).cbAfterCooking);
        products(f.w).cbAfterCooking->hidePopup();
    } else if (way == "radio button") {
        QTest::mouseClick(products(f.w).rbOstraDisabled, Qt::LeftButton, {}, QPoint(8, products(f.w).rbOstraDisabled->height() / 2));
    } else if (way == "product list") {
        f.clickRow(kPlain + 1);
        // Stored into the product that was current while it was typed.
        f.clickRow(kPlain);
    } else if (way == "File menu" || way == "Help menu") {
        QMenu* menu = way == "File menu" ? f.w.msiFile : f.w.msiHelp;
        QTest::mouseClick(f.w.msMain, Qt::LeftButton, {}, f.w.msMain->actionGeometry(menu->menuAction()).center());
        QTRY_VERIFY(menu->isVisible());
        menu->hide();
    } else if (way == "Alt key") {
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt);
        QVERIFY(f.w.msMain->hasFocus());
    }

    QVERIFY(editor->isHidden() || way == "another value label");
    QCOMPARE(f.dialogs->messageTexts(), QStringList{});
    QCOMPARE(labelTexts(f, expected), expected);
}

// ---------------------------------------------------------------- accepting

void ValueEntryTest::acceptedEntriesReachEveryMirror_data() {
    QTest::addColumn<int>("product");
    QTest::addColumn<QList<int>>("set");  // cook time and alarms 1..3 to set first, or empty
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");  // every label the entry shows in

    const int p = kPlain;
    const int s = kSegmented;
    const QList<int> asIs;
    QTest::newRow("cook temp 32") << p << asIs << "txtCookTemp" << "32"
                                  << QStringList{"txtCookTemp=32°F", "txtSCCookTemp[0]=32°F"};
    QTest::newRow("cook temp 375") << p << asIs << "txtCookTemp" << "375"
                                   << QStringList{"txtCookTemp=375°F", "txtSCCookTemp[0]=375°F"};
    QTest::newRow("sensitivity 9") << p << asIs << "txtCookFlex" << "9"
                                   << QStringList{"txtCookFlex=9", "txtSCCookFlex[0]=9"};
    QTest::newRow("filter count 30") << p << asIs << "txtFilterCount" << "30" << QStringList{"txtFilterCount=30"};
    QTest::newRow("cook time 01:00:00, multi set point off")
        << p << asIs << "txtCookTime" << "010000"
        << QStringList{"txtCookTime=01:00:00", "txtSCTotalTime=01:00:00", "txtSCCookTime[0]=01:00:00"};
    QTest::newRow("cook time equal to alarm 1") << p << asIs << "txtCookTime" << "000100"
                                                << QStringList{"txtCookTime=01:00", "txtSCTotalTime=01:00"};
    QTest::newRow("hold time 99:00") << p << asIs << "txtHoldTime" << "013900" << QStringList{"txtHoldTime=99:00"};
    QTest::newRow("instant on") << p << asIs << "txtInstantOn" << "000130" << QStringList{"txtInstantOn=01:30"};
    QTest::newRow("alarm 1 of 0") << p << asIs << "txtShake1Time" << "000000"
                                  << QStringList{"txtShake1Time=00:00", "txtSCShake1Time=00:00"};
    QTest::newRow("alarm 2 above alarm 1") << p << asIs << "txtShake2Time" << "000200"
                                           << QStringList{"txtShake2Time=02:00", "txtSCShake2Time=02:00"};
    // Multi set point on: the cook time is the total, step 1 keeps its time.
    QTest::newRow("cook time, multi set point on")
        << s << asIs << "txtCookTime" << "001500"
        << QStringList{"txtCookTime=15:00", "txtSCTotalTime=15:00", "txtSCCookTime[0]=00:05"};
    QTest::newRow("step 1 temp") << s << asIs << "txtSCCookTemp[0]" << "330"
                                 << QStringList{"txtSCCookTemp[0]=330°F", "txtCookTemp=330°F"};
    QTest::newRow("step 2 temp") << s << asIs << "txtSCCookTemp[1]" << "330"
                                 << QStringList{"txtSCCookTemp[1]=330°F", "txtCookTemp=340°F"};
    QTest::newRow("step 1 sensitivity") << s << asIs << "txtSCCookFlex[0]" << "4"
                                        << QStringList{"txtSCCookFlex[0]=4", "txtCookFlex=4"};
    QTest::newRow("step 1 time leaves the cook time")
        << s << asIs << "txtSCCookTime[0]" << "000010"
        << QStringList{"txtSCCookTime[0]=00:10", "txtCookTime=12:00", "txtSCTotalTime=12:00"};
    QTest::newRow("step 6 fills the total") << s << asIs << "txtSCCookTime[5]" << "000100"
                                            << QStringList{"txtSCCookTime[5]=01:00"};
    QTest::newRow("alarm 1 on the multi set point view")
        << s << asIs << "txtSCShake1Time" << "000500" << QStringList{"txtSCShake1Time=05:00", "txtShake1Time=05:00"};
    QTest::newRow("alarm 3") << s << asIs << "txtSCShake3Time" << "000700" << QStringList{"txtSCShake3Time=07:00"};
    // A time of 0 means no alarm: every alarm can be cleared on either view,
    // whatever the cook time and the other alarms.
    QTest::newRow("alarm 3 cleared, alarms 1 and 2 at 0")
        << s << QList<int>{720, 0, 0, 400} << "txtSCShake3Time" << "000000" << QStringList{"txtSCShake3Time=00:00"};
    QTest::newRow("alarm 2 cleared on the multi set point view")
        << s << QList<int>{720, 360, 500, 600} << "txtSCShake2Time" << "000000"
        << QStringList{"txtSCShake2Time=00:00", "txtShake2Time=00:00"};
    QTest::newRow("alarm 2 cleared, alarm 3 set")
        << p << QList<int>{180, 60, 90, 170} << "txtShake2Time" << "000000"
        << QStringList{"txtShake2Time=00:00", "txtSCShake2Time=00:00"};
    QTest::newRow("alarm 1 cleared with cook time 0")
        << p << QList<int>{0, 60, 0, 0} << "txtShake1Time" << "000000"
        << QStringList{"txtShake1Time=00:00", "txtSCShake1Time=00:00"};
    QTest::newRow("alarm 1 cleared with cook time 0, multi set point view")
        << s << QList<int>{0, 60, 0, 0} << "txtSCShake1Time" << "000000"
        << QStringList{"txtSCShake1Time=00:00", "txtShake1Time=00:00"};
}

void ValueEntryTest::acceptedEntriesReachEveryMirror() {
    QFETCH(int, product);
    QFETCH(QList<int>, set);
    QFETCH(QString, label);
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);

    Editing f;
    f.setTimes(product, set);
    f.showProduct(product);
    if (label.startsWith("txtSC")) {
        f.showMultiSetPointView();
    }
    f.open(label, typed);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);

    QCOMPARE(f.dialogs->messageTexts(), QStringList{});
    QVERIFY(f.openEditor() == nullptr);
    QCOMPARE(labelTexts(f, expected), expected);
    // The labels show what was stored: shown again from the record, every
    // value label of both views reads the same.
    const QStringList all = labelTexts(f, allValueLabels(f.w));
    multiSetPoint(f.w).linkLabel3->setFocus();  // leave the multi set point view as a user would
    f.showProduct(product);
    QCOMPARE(labelTexts(f, allValueLabels(f.w)), all);
}

// ----------------------------------------------------------------- refusing

void ValueEntryTest::refusalsWarnAndKeepEverything_data() {
    QTest::addColumn<int>("product");
    QTest::addColumn<int>("unit");        // temperatureUnit
    QTest::addColumn<QList<int>>("set");  // cook time and alarms 1..3 to set first, or empty
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");

    const QString range = QStringLiteral("Value is out of valid range! Valid range is from ");
    const QString below = QStringLiteral("Value is out of valid range! Value must be less than cook time");
    const int p = kPlain;
    const int s = kSegmented;
    const QList<int> asIs;

    QTest::newRow("cook temp 376°F") << p << 1 << asIs << "txtCookTemp" << "376" << range + "32°F to 375°F";
    QTest::newRow("cook temp 31°F") << p << 1 << asIs << "txtCookTemp" << "31" << range + "32°F to 375°F";
    // Typed beyond the editor's bound: checked as 500.
    QTest::newRow("cook temp 600 typed") << p << 1 << asIs << "txtCookTemp" << "600" << range + "32°F to 375°F";
    QTest::newRow("cook temp 191°C") << p << 0 << asIs << "txtCookTemp" << "191" << range + "0°C to 190°C";
    QTest::newRow("sensitivity 10") << p << 1 << asIs << "txtCookFlex" << "10" << range + "0 to 9";
    QTest::newRow("filter count 31") << p << 1 << asIs << "txtFilterCount" << "31" << range + "0 to 30";
    QTest::newRow("cook time below alarm 1")
        << p << 1 << asIs << "txtCookTime" << "000059"
        << "Value is out of valid range! cook time must not be less than\nshake 1, shake 2 & shake 3 time";
    QTest::newRow("cook time below alarm 3, over the hour too")
        << p << 1 << QList<int>{180, 60, 0, 4000} << "txtCookTime" << "010001"
        << "Value is out of valid range! cook time must not be less than\nshake 1, shake 2 & shake 3 time";
    QTest::newRow("cook time 01:00:01") << p << 1 << asIs << "txtCookTime" << "010001" << range + "00:00 to 01:00:00";
    // 18:13:56 would be 100 s in 16 bits, which the rules would accept.
    QTest::newRow("cook time beyond 18:12:15") << p << 1 << asIs << "txtCookTime" << "181356"
                                               << range + "00:00 to 01:00:00";
    QTest::newRow("hold time 99:01") << p << 1 << asIs << "txtHoldTime" << "013901" << range + "00:00 to 99:00";
    QTest::newRow("instant on 99:01") << p << 1 << asIs << "txtInstantOn" << "013901" << range + "00:00 to 99:00";
    QTest::newRow("alarm 1 at cook time") << p << 1 << asIs << "txtShake1Time" << "000300" << below;
    QTest::newRow("alarm 1 at alarm 2")
        << p << 1 << QList<int>{180, 60, 90, 0} << "txtShake1Time" << "000130"
        << "Value is out of valid range! Value must be less than cook time\nand less than shake 2 time";
    QTest::newRow("alarm 2 at alarm 1")
        << p << 1 << asIs << "txtShake2Time" << "000100"
        << "Value is out of valid range! Value must be less than cook time\nand more than shake 1 time";
    // Alarm 3 is not shown on the product view, but the alarms keep their
    // order there too.
    QTest::newRow("alarm 1 after alarm 3")
        << p << 1 << QList<int>{180, 0, 0, 170} << "txtShake1Time" << "000255"
        << "Value is out of valid range! Value must be less than cook time\nand less than shake 3 time";
    QTest::newRow("step temp 376") << s << 1 << asIs << "txtSCCookTemp[4]" << "376" << range + "32°F to 375°F";
    QTest::newRow("step sensitivity 10") << s << 1 << asIs << "txtSCCookFlex[4]" << "10" << range + "0 to 9";
    QTest::newRow("step 6 one second over the total")
        << s << 1 << asIs << "txtSCCookTime[5]" << "000101"
        << "Value is out of valid range! Addition of Segmented cook times should be less than or equal to "
           "Total Cook Time";
    QTest::newRow("step 1 of 01:00:01 with room left") << s << 1 << QList<int>{5000, 360, 0, 0}
                                                       << "txtSCCookTime[0]" << "010001" << range + "00:00 to 01:00:00";
    QTest::newRow("multi set point alarm 1 at cook time") << s << 1 << asIs << "txtSCShake1Time" << "001200" << below;
    QTest::newRow("multi set point alarm 1 at alarm 3")
        << s << 1 << QList<int>{720, 360, 0, 400} << "txtSCShake1Time" << "000640"
        << "Value is out of valid range! Value must be less than cook time\nand less than shake 3 time";
    QTest::newRow("multi set point alarm 1 at alarm 2, alarm 3 set")
        << s << 1 << QList<int>{720, 360, 500, 600} << "txtSCShake1Time" << "000820"
        << "Value is out of valid range! Value must be less than cook time\nand less than shake 2 and shake3 times";
    QTest::newRow("multi set point alarm 2 below alarm 1")
        << s << 1 << asIs << "txtSCShake2Time" << "000100"
        << "Value is out of valid range! Value must be less than cook time\nand more than shake 1 time";
    QTest::newRow("multi set point alarm 2 at alarm 3")
        << s << 1 << QList<int>{720, 360, 0, 400} << "txtSCShake2Time" << "000640"
        << "Value is out of valid range! Value must be less than cook time, less than shake 3 time and greater "
           "than shake1 time";
    QTest::newRow("multi set point alarm 3 below alarm 1")
        << s << 1 << asIs << "txtSCShake3Time" << "000100"
        << "Value is out of valid range! Value must be less than cook time\nand more than shake 1 time";
    QTest::newRow("multi set point alarm 3 at alarm 2, alarm 1 unset")
        << s << 1 << QList<int>{720, 0, 500, 0} << "txtSCShake3Time" << "000820"
        << "Value is out of valid range! Value must be less than cook time\nand more than shake 2 time";
    QTest::newRow("multi set point alarm 3 below alarm 2")
        << s << 1 << QList<int>{720, 360, 500, 0} << "txtSCShake3Time" << "000720"
        << "Value is out of valid range! Value must be less than cook time and greater than shake1 and shake2 times";
}

void ValueEntryTest::refusalsWarnAndKeepEverything() {
    QFETCH(int, product);
    QFETCH(int, unit);
    QFETCH(QList<int>, set);
    QFETCH(QString, label);
    QFETCH(QString, typed);
    QFETCH(QString, message);

    Editing f;
    ProductLibrary& library = f.library();
    library.config.temperatureUnit = static_cast<std::uint8_t>(unit);
    f.setTimes(product, set);
    f.showProduct(product);
    if (label.startsWith("txtSC")) {
        f.showMultiSetPointView();
    }
    f.click(f.widget(label));
    // Opening writes nothing; the refusal must not either.
    const auto before = std::make_unique<ProductLibrary>(library);
    const QStringList shown = labelTexts(f, allValueLabels(f.w));
    f.type(typed);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);

    QCOMPARE(f.dialogs->messageTexts(), QStringList{message});
    QCOMPARE(f.dialogs->messages.first().caption, QStringLiteral("Warning"));
    QCOMPARE(f.dialogs->messages.first().icon, QMessageBox::Warning);
    QCOMPARE(f.dialogs->messages.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(std::memcmp(before.get(), &library, sizeof library) == 0);
    QCOMPARE(labelTexts(f, allValueLabels(f.w)), shown);
    QVERIFY(f.openEditor() == nullptr);
}

// While multi set point is off, step 1 follows the main values only as part
// of an accepted change: opening an editor and leaving it unchanged, or with
// a refused entry, changes nothing at all.
void ValueEntryTest::step1FollowsOnlyAnAcceptedChangeWhileMultiSetPointIsOff() {
    Editing f;
    Product& plain = f.product(kPlain);
    plain.segments[0].temp = 300;
    plain.segments[0].time = 10;
    f.showProduct(kPlain);
    QCOMPARE(multiSetPoint(f.w).txtSCCookTemp[0]->text(), QStringLiteral("300°F"));

    // Opening copies nothing, and a refused entry changes nothing.
    f.open("txtCookTemp");
    QCOMPARE(plain.segments[0].temp, 300);
    QCOMPARE(multiSetPoint(f.w).txtSCCookTemp[0]->text(), QStringLiteral("300°F"));
    f.type("376");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(f.dialogs->messages.size(), 1);
    QCOMPARE(plain.segments[0].temp, 300);
    QCOMPARE(plain.cookTemp, 340);

    // Left unchanged: nothing either.
    f.open("txtCookTime");
    QCOMPARE(plain.segments[0].time, 10);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(plain.segments[0].time, 10);
    QCOMPARE(multiSetPoint(f.w).txtSCCookTime[0]->text(), QStringLiteral("00:10"));
    QCOMPARE(f.w.document().history().count(), 0);

    // An accepted new value takes step 1 along.
    f.open("txtCookTemp", "330");
    f.open("txtCookTime", "000400");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(plain.cookTemp, 330);
    QCOMPARE(plain.segments[0].temp, 330);
    QCOMPARE(plain.cookTime, 240);
    QCOMPARE(plain.segments[0].time, 240);
    QCOMPARE(multiSetPoint(f.w).txtSCCookTemp[0]->text(), QStringLiteral("330°F"));
    QCOMPARE(multiSetPoint(f.w).txtSCCookTime[0]->text(), QStringLiteral("04:00"));

    // Multi set point on: opening copies nothing; an accepted temperature
    // still goes into both, the cook time only into the total.
    Product& segmented = f.product(kSegmented);
    segmented.cookTemp = 350;
    f.showProduct(kSegmented);
    f.open("txtCookTemp", "345");
    QCOMPARE(segmented.segments[0].temp, 340);
    QCOMPARE(multiSetPoint(f.w).txtSCCookTemp[0]->text(), QStringLiteral("340°F"));
    f.open("txtCookTime", "001000");
    QCOMPARE(segmented.segments[0].temp, 345);
    QCOMPARE(segmented.segments[0].time, 5);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(segmented.cookTime, 600);
    QCOMPARE(segmented.segments[0].time, 5);
    QCOMPARE(multiSetPoint(f.w).txtSCCookTime[0]->text(), QStringLiteral("00:05"));
    QCOMPARE(f.dialogs->messages.size(), 1);
}

// Default product 1 with its multi set point switched off: looking at its
// cook time (click, Tab) and switching multi set point back on leaves step 1
// at its 00:05, so the steps still add up to the total.
void ValueEntryTest::lookingAtTheCookTimeLeavesStep1Alone() {
    Editing f;
    f.showProduct(kSegmented);
    f.click(products(f.w).rbSegmentDisabled);
    QCOMPARE(f.product(kSegmented).segmentEnabled, 0);
    f.open("txtCookTime");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(products(f.w).dtpTimeInput->isHidden());
    f.click(products(f.w).rbSegmentEnabled);
    QCOMPARE(f.product(kSegmented).segmentEnabled, 1);

    QCOMPARE(f.product(kSegmented).segments[0].time, 5);
    f.showMultiSetPointView();
    QCOMPARE(multiSetPoint(f.w).txtSCCookTime[0]->text(), QStringLiteral("00:05"));
    QVERIFY(f.dialogs->messages.isEmpty());
    // Only the two switches are on the history.
    QCOMPARE(f.w.document().history().count(), 2);
    QCOMPARE(f.w.document().history().undoText(), QStringLiteral("Multi Set Point Enabled"));
}

void ValueEntryTest::storedValuesBeyondTheBoundsStayUntilTheUserTypes_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("message");
    const QString range = QStringLiteral("Value is out of valid range! Valid range is from ");
    QTest::newRow("cook temp 600") << "txtCookTemp" << 600 << range + "32°F to 375°F";
    QTest::newRow("cook temp 65535") << "txtCookTemp" << 65535 << range + "32°F to 375°F";
    QTest::newRow("sensitivity 150") << "txtCookFlex" << 150 << range + "0 to 9";
    QTest::newRow("filter count 255") << "txtFilterCount" << 255 << range + "0 to 30";
    // Within the bounds but not accepted: an unchanged entry is checked too.
    QTest::newRow("cook temp 400") << "txtCookTemp" << 400 << range + "32°F to 375°F";
}

void ValueEntryTest::storedValuesBeyondTheBoundsStayUntilTheUserTypes() {
    QFETCH(QString, label);
    QFETCH(int, stored);
    QFETCH(QString, message);

    Editing f;
    Product& p = f.product(kPlain);
    p.cookTemp = static_cast<std::uint16_t>(stored);
    p.cookFlex = static_cast<std::uint8_t>(std::min(stored, 255));
    p.filterCount = static_cast<std::uint8_t>(std::min(stored, 255));
    f.showProduct(kPlain);

    // The editor shows the stored value as it is; leaving without typing
    // refuses it and changes nothing.
    f.open(label);
    const auto before = std::make_unique<ProductLibrary>(f.library());
    QCOMPARE(products(f.w).nudDecimalInput->value(), label == "txtCookTemp" ? stored : std::min(stored, 255));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(f.dialogs->messageTexts(), QStringList{message});
    QVERIFY(std::memcmp(before.get(), &f.library(), sizeof(ProductLibrary)) == 0);

    // Typing still brings a number to the bound the editor was opened with.
    f.open(label, "99999999999999999999");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(f.dialogs->messageTexts().size(), 2);
    QVERIFY(std::memcmp(before.get(), &f.library(), sizeof(ProductLibrary)) == 0);
}

void ValueEntryTest::textThatIsNoNumberKeepsThePreviousValue() {
    Editing f;
    f.showProduct(kPlain);
    f.open("txtCookTemp");
    // Letters are not taken; an emptied editor falls back to its value.
    f.type("abc");
    QCOMPARE(products(f.w).nudDecimalInput->text(), QStringLiteral("340"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    }
    QCOMPARE(products(f.w).nudDecimalInput->text(), QString());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(f.dialogs->messageTexts(), QStringList{});
    QCOMPARE(f.product(kPlain).cookTemp, 340);
    QCOMPARE(products(f.w).txtCookTemp->text(), QStringLiteral("340°F"));
}

// ------------------------------------------------------------ window-wide

void ValueEntryTest::closingCommitsTheOpenEditor() {
    Editing f;
    f.showProduct(kPlain);
    f.open("txtCookTime", "010001");
    // Refused: the warning, no save prompt, the window and the editor stay.
    QVERIFY(!f.w.close());
    QCOMPARE(f.dialogs->messageTexts(), QStringList{"Value is out of valid range! Valid range is from 00:00 to 01:00:00"});
    QVERIFY(f.w.isVisible());
    QVERIFY(products(f.w).dtpTimeInput->isVisible());
    QCOMPARE(f.product(kPlain).cookTime, 180);

    products(f.w).dtpTimeInput->hide();
    f.showProduct(kSegmented);
    f.showMultiSetPointView();
    f.open("txtSCCookTime[5]", "000040");
    f.dialogs->messages.clear();
    f.dialogs->answers.enqueue(QMessageBox::Cancel);
    QVERIFY(!f.w.close());
    // Accepted and stored, the editor closed, then the save prompt.
    QCOMPARE(f.dialogs->messageTexts(), QStringList{"Save menu file?"});
    QCOMPARE(f.product(kSegmented).segments[5].time, 40);
    QVERIFY(multiSetPoint(f.w).dtpSCTimeInput->isHidden());
    QCOMPARE(multiSetPoint(f.w).txtSCCookTime[5]->text(), QStringLiteral("00:40"));
}

void ValueEntryTest::escapeClosesTheEditorAndStoresNothing_data() {
    QTest::addColumn<int>("product");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("typed");
    QTest::addRow("number") << kPlain << "txtCookTemp" << "330";
    QTest::addRow("time") << kPlain << "txtHoldTime" << "000130";
    QTest::addRow("refused time") << kPlain << "txtCookTime" << "020000";
    QTest::addRow("step temperature") << kSegmented << "txtSCCookTemp[1]" << "200";
    QTest::addRow("alarm 3") << kSegmented << "txtSCShake3Time" << "000700";
}

void ValueEntryTest::escapeClosesTheEditorAndStoresNothing() {
    QFETCH(int, product);
    QFETCH(QString, label);
    QFETCH(QString, typed);

    Editing f;
    f.showProduct(product);
    if (label.startsWith(QLatin1String("txtSC"))) {
        f.showMultiSetPointView();
    }
    const QString shown = f.label(label)->text();
    const auto before = std::make_unique<ProductLibrary>(f.library());
    f.open(label, typed);
    QWidget* editor = f.openEditor();
    QVERIFY(editor != nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

    QVERIFY(editor->isHidden());
    QCOMPARE(QApplication::focusWidget(), f.widget(label));
    QCOMPARE(f.label(label)->text(), shown);
    QVERIFY(std::memcmp(before.get(), &f.library(), sizeof(ProductLibrary)) == 0);
    QCOMPARE(f.w.document().history().count(), 0);
    QCOMPARE(f.dialogs->messageTexts(), QStringList{});
    // Nor does leaving afterwards store anything, or closing ask more than to save.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(std::memcmp(before.get(), &f.library(), sizeof(ProductLibrary)) == 0);
}

// A refused entry keeps the window open on closing; the editor is still
// where the user was typing, with the focus and the caret where they were,
// although the warning took them away while it was shown and nothing (no
// window manager, say) hands them back when it closes.
void ValueEntryTest::aRefusedCloseLeavesTheTimeEditorReadyToType() {
    Editing f;
    f.showProduct(kPlain);
    f.open("txtCookTime", "02");  // 02:00:00, and on to the minutes
    auto* time = products(f.w).dtpTimeInput;
    auto* field = time->findChild<QLineEdit*>();
    QCOMPARE(time->currentSection(), QDateTimeEdit::MinuteSection);
    const int caret = field->cursorPosition();
    f.dialogs->whileMessageShown = [&f] {
        QDialog box(&f.w);
        box.setModal(true);
        box.show();
        box.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        box.hide();  // and nothing gives the window its activation back
    };

    QVERIFY(!f.w.close());
    QCOMPARE(f.dialogs->messageTexts(), QStringList{"Value is out of valid range! Valid range is from 00:00 to 01:00:00"});
    QVERIFY(time->isVisible());
    QTRY_VERIFY(brisa::hasFocusWithin(time, QApplication::focusWidget()));
    QCOMPARE(time->currentSection(), QDateTimeEdit::MinuteSection);
    QCOMPARE(field->cursorPosition(), caret);
    // Typed digits go on where they stopped.
    f.type("15");
    QCOMPARE(time->time(), QTime(2, 15, 0));
}

void ValueEntryTest::valueLabelsSayTheyCanBeClicked() {
    Editing f;
    QStringList clickable;
    for (const brisa::ValueEntry* entry : {&products(f.w).valueEntry(), &multiSetPoint(f.w).valueEntry()}) {
        for (const brisa::ValueEntry::Row& row : entry->rows()) {
            if (row.editor != nullptr) {
                clickable << row.label->objectName();
            }
        }
    }
    QCOMPARE(clickable.size(), 8 + 3 * 12 + 3);
    for (const QString& name : clickable) {
        QVERIFY2(f.widget(name)->cursor().shape() == Qt::PointingHandCursor, qPrintable(name));
        QCOMPARE(f.widget(name)->toolTip(), QLatin1String(brisa::kValueLabelToolTip));
    }
    // The name label opens the name editor, where Return and Escape are no
    // ways out: its tip promises neither.
    QWidget* name = f.widget("txtProductName");
    QVERIFY(name->cursor().shape() == Qt::PointingHandCursor);
    QCOMPARE(name->toolTip(), QLatin1String(brisa::kProductNameToolTip));
    brisa::Utility_storeTextField(f.product(kPlain).names[0], u"FRIES");
    f.showProduct(kPlain);
    f.click(name);
    auto* editor = products(f.w).txtNameInput;
    QTRY_VERIFY(editor->hasFocus());
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClick(editor, Qt::Key_Escape);
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClicks(editor, QStringLiteral("XL"));
    QVERIFY(editor->isVisible());
    QVERIFY(editor->hasFocus());
    QCOMPARE(editor->szGetText(), QStringLiteral("FRIES\nXL"));
    // Leaving stores it.
    QTest::keyClick(editor, Qt::Key_Tab);
    QTRY_VERIFY(editor->isHidden());
    QCOMPARE(f.label("txtProductName")->text(), QStringLiteral("FRIES\nXL"));
    // A value shown only offers nothing.
    QCOMPARE(f.widget("txtSCTotalTime")->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(f.widget("txtSCTotalTime")->toolTip().isEmpty());
}

void ValueEntryTest::aLongNameEndsInAnEllipsisOnTheMultiSetPointView() {
    Editing f;
    brisa::Utility_storeTextField(f.product(kSegmented).names[0], u"WWWWWWWWWW\nMMMMMM");
    f.showProduct(kSegmented);
    f.showMultiSetPointView();
    auto* name = qobject_cast<brisa::ValueLabel*>(f.widget("txtSCProductName"));
    QVERIFY(name != nullptr);
    const QStringList lines = name->displayedLines();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith(QLatin1String("WWW")) && lines.first().endsWith(QChar(0x2026)),
             qPrintable(lines.first()));
    QVERIFY(name->fontMetrics().horizontalAdvance(lines.first()) <= name->contentsRect().width());
    QCOMPARE(name->toolTip(), QStringLiteral("WWWWWWWWWW MMMMMM"));
}

void ValueEntryTest::saveAsFromTheMenuWritesTheCommittedValue() {
    Editing f;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("menu.cbr");
    f.showProduct(kPlain);
    f.open("txtCookTemp", "330");
    // Opening the File menu commits the editor before Save As can run.
    QTest::mouseClick(f.w.msMain, Qt::LeftButton, {}, f.w.msMain->actionGeometry(f.w.msiFile->menuAction()).center());
    QTRY_VERIFY(f.w.msiFile->isVisible());
    f.dialogs->files.enqueue(path);
    f.w.msiSaveAs->trigger();
    f.w.msiFile->hide();

    const brisa::ReadResult saved = brisa::readMenuFile(path.toStdString(), brisa::Menu());
    QVERIFY(saved.menu.has_value());
    QCOMPARE(saved.menu->library->products[kPlain].cookTemp, 330);
    QCOMPARE(saved.menu->library->products[kPlain].segments[0].temp, 330);
}

// A file whose alarms could not be cleared, and whose product view let
// alarm 1 pass alarm 3: the user clears them, is refused the out-of-order
// entry, chooses another one, and saves; the file holds exactly that.
void ValueEntryTest::clearedAndRefusedAlarmsAreSavedAsTheUserLeftThem() {
    Editing f;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    f.setTimes(kSegmented, {720, 0, 0, 300});
    f.setTimes(kPlain, {180, 0, 0, 170});
    f.setTimes(5, {0, 60, 0, 0});

    f.showProduct(kSegmented);
    f.showMultiSetPointView();
    f.open("txtSCShake3Time", "000000");
    f.clickLink(multiSetPoint(f.w).linkLabel3);  // back to the product view
    f.showProduct(kPlain);
    f.open("txtShake1Time", "000255");
    f.open("txtShake1Time", "000200");
    f.showProduct(5);
    f.open("txtShake1Time", "000000");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(f.dialogs->messageTexts(),
             QStringList{"Value is out of valid range! Value must be less than cook time\nand less than shake 3 time"});

    const QString path = dir.filePath("menu.cbr");
    f.dialogs->files.enqueue(path);
    f.w.msiSaveAs->trigger();
    const brisa::ReadResult saved = brisa::readMenuFile(path.toStdString(), brisa::Menu());
    QVERIFY(saved.menu.has_value());
    const auto alarms = [&](int product) {
        QList<int> times;
        for (const auto& shake : saved.menu->library->products[product].shakes) {
            times << shake.time;
        }
        return times;
    };
    QCOMPARE(alarms(kSegmented), (QList<int>{0, 0, 0}));
    QCOMPARE(alarms(kPlain), (QList<int>{120, 0, 170}));
    QCOMPARE(alarms(5), (QList<int>{0, 0, 0}));
    QCOMPARE(saved.menu->library->products[kPlain].cookTime, 180);
    QCOMPARE(saved.menu->library->products[5].cookTime, 0);
}

QTEST_MAIN(ValueEntryTest)
#include "value_entry_test.moc"
