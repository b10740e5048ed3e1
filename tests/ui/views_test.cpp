// Each view alone over a document, without the main window: it shows the
// document, hands the user's changes to it as commands, shows again what the
// history takes back, and never writes by showing.
#include <QApplication>
#include <QTest>

#include <memory>
#include <type_traits>
#include <vector>

#include "menufile/menu_writer.h"
#include "model/product_rules.h"
#include "model/utility.h"
#include "scripted_dialogs.h"
#include "tests/core/menu_fixture.h"
#include "ui/document/menu_document.h"
#include "ui/groups/groups_view.h"
#include "ui/groups/lanes_view.h"
#include "ui/products/multi_set_point_view.h"
#include "ui/products/product_view.h"

using namespace brisa;
using brisa::testing::ScriptedDialogs;

namespace {

using Bytes = std::vector<std::uint8_t>;

// A document, the state the views share, scripted dialogs, and one view of
// kind V shown in a window of its own. Like the main window, the fixture
// runs an input editor's leave handling when the focus leaves it.
template <typename V>
struct Alone {
    MenuDocument document{test::defaultMenu(16)};
    EditingState state;
    ScriptedDialogs dialogs;
    std::unique_ptr<V> view;

    Alone() {
        if constexpr (std::is_constructible_v<V, MenuDocument&, EditingState&, Dialogs&>) {
            view = std::make_unique<V>(document, state, dialogs);
        } else {
            view = std::make_unique<V>(document, state);
        }
        leaving_ = QObject::connect(qApp, &QApplication::focusChanged, view.get(), [this](QWidget* old, QWidget* now) {
            for (const InputEditor& e : editors()) {
                if (hasFocusWithin(e.widget, old) && !hasFocusWithin(e.widget, now) && !e.widget->isHidden()) {
                    e.leave();
                }
            }
        });
        view->resize(ViewPanel::kDesignWidth, ViewPanel::kDesignHeight);
        view->show();
        view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(view.get()));
    }
    std::vector<InputEditor> editors() {
        if constexpr (std::is_same_v<V, GroupsView>) {
            return {{view->txtGroupName, [this] { view->txtGroupName_Leave(); }, {}, false}};
        } else if constexpr (std::is_same_v<V, LanesView>) {
            return {};
        } else {
            return view->inputEditors();
        }
    }
    ~Alone() {
        // The view's destructor still moves the focus; by then it is no
        // longer a V, so the leave handling must not reach it.
        QObject::disconnect(leaving_);
    }
    Alone(const Alone&) = delete;
    Alone& operator=(const Alone&) = delete;
    Bytes saved() const { return buildMenuFile(document.menu()); }
    Product& product(int index) { return document.menuForTesting().library->products[index]; }

private:
    QMetaObject::Connection leaving_;
};

void click(QWidget* target) { QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center()); }

void leaveWithTab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }

}  // namespace

class ViewsTest : public QObject {
    Q_OBJECT
private slots:
    void productViewShowsEveryProductWithoutWriting();
    void productViewEditsThroughTheDocument();
    void multiSetPointViewEditsThroughTheDocument();
    void groupsViewEditsThroughTheDocument();
    void lanesViewEditsThroughTheDocument();
};

// Every product in every language, some with values no editor accepts, a
// picture index beyond the list, choices beyond their lists: shown, and not
// one byte of the menu written.
void ViewsTest::productViewShowsEveryProductWithoutWriting() {
    Alone<ProductView> a;
    a.product(3).imageIndex = 200;
    a.product(4).basketOption = 9;
    a.product(5).afterCooking = 7;
    a.product(6).productEnabled = 3;
    a.product(7).cookTemp = 900;
    a.product(8).shakes[2].tone = 11;
    const Bytes before = a.saved();
    for (int language = 0; language < kLanguageCount; ++language) {
        a.view->cbInputLanguage->setCurrentIndex(language);
        for (int row = 0; row < kProductCount; ++row) {
            a.view->dgvMenuItems->selectRow(row);
            QCOMPARE(a.state.currentProduct, row);
        }
    }
    QVERIFY(a.saved() == before);
    QCOMPARE(a.document.history().count(), 0);
    QVERIFY(a.dialogs.messages.isEmpty());
    // Shown as stored, or as no choice.
    a.view->dgvMenuItems->selectRow(4);
    QCOMPARE(a.view->cbBasketOption->currentIndex(), -1);
    a.view->dgvMenuItems->selectRow(6);
    QVERIFY(a.view->rbProductEnabled->isChecked());
    a.view->dgvMenuItems->selectRow(7);
    QCOMPARE(a.view->txtCookTemp->text(), QStringLiteral("900°F"));
}

void ViewsTest::productViewEditsThroughTheDocument() {
    Alone<ProductView> a;
    ProductView& v = *a.view;
    a.view->dgvMenuItems->selectRow(3);

    click(v.txtCookTemp);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("330"));
    leaveWithTab();
    QCOMPARE(a.product(3).cookTemp, 330);
    QCOMPARE(a.document.history().undoText(), QStringLiteral("Cook Temp"));

    QTest::mouseClick(v.rbProductDisabled, Qt::LeftButton, {}, QPoint(8, v.rbProductDisabled->height() / 2));
    QCOMPARE(a.product(3).productEnabled, 0);
    QCOMPARE(a.document.history().undoText(), QStringLiteral("Product Disabled"));

    // Changes the document takes back are shown: the switch, then the value.
    a.document.history().undo();
    QVERIFY(v.rbProductEnabled->isChecked());
    a.document.history().undo();
    QCOMPARE(v.txtCookTemp->text(), QStringLiteral("340°F"));

    // A product deleted, then given back, its name in the list again.
    a.view->dgvMenuItems->selectRow(6);
    a.dialogs.answers.enqueue(QMessageBox::Yes);
    v.deleteProductToolStripMenuItem->trigger();
    QCOMPARE(v.dgvMenuItems->item(6, 1)->text(), QString());
    QCOMPARE(v.dgvMenuItems->item(6, 1)->toolTip(), QString());
    a.view->dgvMenuItems->selectRow(2);
    a.document.history().undo();
    QCOMPARE(a.state.currentProduct, 6);
    QCOMPARE(v.dgvMenuItems->item(6, 1)->text(), QStringLiteral("2 BASKET FRIES"));
    QCOMPARE(v.txtProductName->text(), QStringLiteral("2 BASKET\nFRIES"));
}

void ViewsTest::multiSetPointViewEditsThroughTheDocument() {
    Alone<MultiSetPointView> a;
    MultiSetPointView& v = *a.view;
    v.loadSelectedProduct();  // product 1, six steps
    QCOMPARE(v.txtSCCookTime[1]->text(), QStringLiteral("02:55"));

    click(v.txtSCCookTime[1]);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("000300"));
    leaveWithTab();
    QCOMPARE(a.product(0).segments[1].time, 180);
    QCOMPARE(a.document.history().undoText(), QStringLiteral("Cook Mode 2 Cook Time"));

    v.cbSCShake2Tone->setFocus();
    QTest::keyClick(v.cbSCShake2Tone, Qt::Key_Down);
    QCOMPARE(a.product(0).shakes[1].tone, 1);
    QCOMPARE(a.document.history().undoText(), QStringLiteral("Alarm 2 Tone"));

    a.document.history().undo();
    QCOMPARE(v.cbSCShake2Tone->currentIndex(), 0);
    QCOMPARE(v.SCcurrenttoneshake2, 0);
    a.document.history().undo();
    QCOMPARE(v.txtSCCookTime[1]->text(), QStringLiteral("02:55"));
    a.document.history().redo();
    QCOMPARE(v.txtSCCookTime[1]->text(), QStringLiteral("03:00"));
}

void ViewsTest::groupsViewEditsThroughTheDocument() {
    Alone<GroupsView> a;
    GroupsView& v = *a.view;
    v.setGroupsView();
    QCOMPARE(v.dgvMenuGroups->rowCount(), 3);

    click(v.btnAddGroup);
    QTest::keyClicks(v.txtGroupName, QStringLiteral("DINNER"));
    QTest::keyClick(v.txtGroupName, Qt::Key_Return);  // leaves the box: committed
    QCOMPARE(v.dgvMenuGroups->rowCount(), 4);
    QCOMPARE(v.dgvMenuGroups->item(3, 1)->text(), QStringLiteral("DINNER"));
    QCOMPARE(a.document.history().undoText(), QStringLiteral("Group Name"));

    a.document.history().undo();  // the name
    QCOMPARE(v.dgvMenuGroups->item(3, 1)->text(), QString());
    QCOMPARE(v.txtGroupName->szGetText(), QString());
    a.document.history().undo();  // the group
    QCOMPARE(v.dgvMenuGroups->rowCount(), 3);
    QCOMPARE(a.state.currentGroup, 2);
    QCOMPARE(v.txtGroupName->szGetText(), QStringLiteral("CHANGEOVER"));
    QCOMPARE(a.document.groups().groupCount, 3);
}

void ViewsTest::lanesViewEditsThroughTheDocument() {
    Alone<LanesView> a;
    LanesView& v = *a.view;
    v.openFromLink();
    QCOMPARE(v.lanegroup->currentIndex(), 3);  // ALL RECIPE
    QCOMPARE(v.lane5->currentIndex(), 2);      // product 3

    v.lane5->setFocus();
    QTest::keyClick(v.lane5, Qt::Key_Down);
    QCOMPARE(a.document.library().lanes.laneProduct[0][4], 4);
    QCOMPARE(a.document.history().undoText(), QStringLiteral("Lane 5"));

    a.document.history().undo();
    QCOMPARE(a.document.library().lanes.laneProduct[0][4], 3);
    QCOMPARE(v.lane5->currentIndex(), 2);
    a.document.history().redo();
    QCOMPARE(v.lane5->currentIndex(), 3);
}

QTEST_MAIN(ViewsTest)
#include "views_test.moc"
