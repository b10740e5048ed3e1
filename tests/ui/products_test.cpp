// The product list and the product display, driven through the window's
// widgets: names per language, selection, deleting a product by the Delete
// key and by the context menu, the radio buttons, the combo boxes and their
// change caches, the rendering of values and the repair of a bad image index.
#include <QMenu>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>

#include "menufile/menu_reader.h"
#include "menufile/menu_writer.h"
#include "model/utility.h"
#include "window_fixture.h"

using brisa::frmMain;
using brisa::Product;
using brisa::testing::Window;

namespace {

// Stores a UTF-16 name into the product's field for one language, as a file would hold it. The
// tests use it to plant names before the window loads or shows them.
void setName(Product& product, int language, const char16_t* name) {
    brisa::Utility_storeTextField(product.names[language], name);
}

// Presses the arrow key on a combo box the way a user steps through its entries.
void stepCombo(QComboBox* box, Qt::Key key) {
    // The box gets focus first so that the arrow key goes to it as keyboard input. The box then
    // steps its current entry as a user's key would, instead of being set from code.
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, key);
}

void clickRadio(QRadioButton* button) {
    // The click lands 8 pixels from the left edge at mid height, where the button's indicator is
    // drawn. A click at the centre of a button wider than its text could miss it.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

}  // namespace

// Each slot builds its own Window fixture. Products, the library and its config are reached
// through Window's static accessors and changed directly before the widgets are driven.
class ProductsTest : public QObject {
    Q_OBJECT
private slots:
    void listShowsNamesInTheCurrentLanguage_data();
    void listShowsNamesInTheCurrentLanguage();
    void clickingARowMakesItCurrentAndShowsIt();
    void deleteProduct_data();
    void deleteProduct();
    void contextMenuOpensWhereTheRowWasClicked();
    void contextMenuKeysOpenItAtTheSelectedRow_data();
    void contextMenuKeysOpenItAtTheSelectedRow();
    void longNameWrapsOntoTheSecondLine_data();
    void longNameWrapsOntoTheSecondLine();
    void radioButtonsStoreIntoTheProduct();
    void enablingRuleFollowsTheShownProduct();
    void valuesAreRendered_data();
    void valuesAreRendered();
    void cachedComboBoxStoresARealChangeAndShowsAgain_data();
    void cachedComboBoxStoresARealChangeAndShowsAgain();
    void comboValueBeyondItsEntriesIsShownAsNoChoice();
    void imageIndexIsRepaired_data();
    void imageIndexIsRepaired();
};

// ----------------------------------------------------------------- the list

void ProductsTest::listShowsNamesInTheCurrentLanguage_data() {
    // Language is the name-field index, row is the grid row and product index, cell is the name on
    // one line, and toolTip keeps its line breaks.
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("toolTip");

    QTest::newRow("English, line break") << 0 << 0 << "CHICKEN 1-5 DROP" << "CHICKEN\n1-5 DROP";
    QTest::newRow("English, one line") << 0 << 5 << "FRIES" << "FRIES";
    QTest::newRow("Spanish") << 3 << 6 << "DOS PATATAS" << "DOS\nPATATAS";
    QTest::newRow("French differs from English") << 1 << 2 << "CHICKEN 11-15 DROP" << "CHICKEN\n11-15 DROP";
    QTest::newRow("Russian, written here") << 7 << 20 << "ЩИ С ГРИБАМИ" << "ЩИ\nС\nГРИБАМИ";
    // Row 39 is the last of the 40 slots. A slot with no name shows an empty cell and an empty
    // tool tip.
    QTest::newRow("empty slot") << 0 << 39 << "" << "";
}

void ProductsTest::listShowsNamesInTheCurrentLanguage() {
    QFETCH(int, language);
    QFETCH(int, row);
    QFETCH(QString, cell);
    QFETCH(QString, toolTip);

    Window w;
    // A file may hold more than one line break; each shows as a space.
    setName(Window::product(20), 7, u"ЩИ\nС\nГРИБАМИ");
    // The language is set in the state and the list reloaded directly, with no language box
    // involved, so only the loader is under test.
    state(w.window).currentInputLanguage = language;
    products(w.window).loadProductNames();

    brisa::DataGrid* grid = products(w.window).dgvMenuItems;
    // There is one row per product slot, empty ones included. Column 0 numbers from 1, so row 5
    // shows "6".
    QCOMPARE(grid->rowCount(), 40);
    QCOMPARE(grid->item(row, 0)->text(), QString::number(row + 1));
    QCOMPARE(grid->item(row, 1)->text(), cell);
    QCOMPARE(grid->item(row, 1)->toolTip(), toolTip);
    // Reloading the names leaves row 0 selected and product 0 current.
    QCOMPARE(w.selectedRow(), 0);
    QCOMPARE(state(w.window).currentProduct, 0);
}

void ProductsTest::clickingARowMakesItCurrentAndShowsIt() {
    Window w;
    frmMain& f = w.window;

    // One click makes product 6 current and shows it in both views. The product view keeps the
    // name's line break, and the multi-setpoint label joins the lines with a space.
    w.clickRow(6);
    QCOMPARE(state(f).currentProduct, 6);
    QCOMPARE(w.selectedRow(), 6);
    QCOMPARE(products(f).txtProductName->text(), QStringLiteral("2 BASKET\nFRIES"));
    QCOMPARE(multiSetPoint(f).txtSCProductName->text(), QStringLiteral("2 BASKET FRIES"));
    QCOMPARE(products(f).txtCookTime->text(), QStringLiteral("03:10"));

    // The row that is current already is not shown again.
    Window::product(6).cookTime = 1;
    // The record was changed behind the window's back. Clicking the row that is already current
    // does not redisplay it, so the label still reads 03:10 and not 00:01.
    w.clickRow(6);
    QCOMPARE(products(f).txtCookTime->text(), QStringLiteral("03:10"));

    // An empty slot shows an empty name and a zero cook time.
    w.clickRow(39);
    QCOMPARE(state(f).currentProduct, 39);
    QCOMPARE(products(f).txtProductName->text(), QString());
    QCOMPARE(products(f).txtCookTime->text(), QStringLiteral("00:00"));

    // A grid that loses its selection gets the current product's row back.
    products(f).dgvMenuItems->clearSelection();
    // After clearSelection the grid selects the current product's row again, and the current
    // product stays 39.
    QCOMPARE(w.selectedRow(), 39);
    QCOMPARE(state(f).currentProduct, 39);
    QVERIFY(w.dialogs->messages.isEmpty());
}

// ----------------------------------------------------------------- deleting

void ProductsTest::deleteProduct_data() {
    // Each row chooses the path (Delete key or context menu), the answer to the confirmation, the
    // temperature unit, and the text a deleted product's temperature shows.
    QTest::addColumn<bool>("byContextMenu");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<int>("temperatureUnit");
    QTest::addColumn<QString>("deletedTemperature");

    // Unit 1 shows Fahrenheit and unit 0 shows Celsius. A deleted product's temperature is reset
    // to 32 and shown with the unit. With No, nothing is reset, so no text is expected.
    QTest::newRow("Delete key, Yes, Fahrenheit") << false << true << 1 << "32°F";
    QTest::newRow("Delete key, Yes, Celsius") << false << true << 0 << "32°C";
    QTest::newRow("Delete key, No") << false << false << 1 << "";
    QTest::newRow("context menu, Yes") << true << true << 1 << "32°F";
    QTest::newRow("context menu, No") << true << false << 1 << "";
}

void ProductsTest::deleteProduct() {
    QFETCH(bool, byContextMenu);
    QFETCH(bool, yes);
    QFETCH(int, temperatureUnit);
    QFETCH(QString, deletedTemperature);

    Window w;
    frmMain& f = w.window;
    brisa::ProductLibrary& library = Window::library();
    // The unit is set before the deletion so that the reset temperature is rendered with it.
    library.config.temperatureUnit = static_cast<std::uint8_t>(temperatureUnit);

    // Product 2 (index 1) offered in lanes of several blocks, carried
    // positions included, and a member of groups 1, 2 and 7.
    const int index = 1;
    Product& product = Window::product(index);
    // Lanes hold product numbers, so 2 here refers to index 1. Lane [7][1] holds product 3 and
    // must survive the deletion.
    library.lanes.laneProduct[3][17] = 2;
    library.lanes.laneProduct[7][0] = 2;
    library.lanes.laneProduct[7][1] = 3;
    product.groupMask = 0b1000'0111;
    // These fields get non-default values. Some must be reset by the deletion, while instantOn,
    // the pads, productNumber and crc must be kept.
    product.imageIndex = 5;
    product.instantOn = 77;
    product.holdTime = 600;
    product.filterCount = 12;
    product.afterCooking = 1;
    product.basketOption = 2;
    product.shakes[2] = {200, 1, 1, 4, 9};
    product.segments[3].pad = 9;
    product.namesPad = 0x5A;
    product.cookPad = 0x33;

    // Snapshots are taken for byte-by-byte comparison with memcmp, padding fields included.
    const auto productBefore = std::make_unique<Product>(product);
    const auto neighbourBefore = std::make_unique<Product>(Window::product(index + 1));
    const brisa::LaneProducts lanesBefore = library.lanes;

    // The answer is queued before the action, because the confirmation box is asked inside the
    // delete handler and the dialogs fixture answers it from this queue.
    w.dialogs->answers.enqueue(yes ? QMessageBox::Yes : QMessageBox::No);
    if (byContextMenu) {
        const QRect cell = products(f).dgvMenuItems->visualRect(products(f).dgvMenuItems->model()->index(index, 1));
        QTest::mouseClick(products(f).dgvMenuItems->viewport(), Qt::RightButton, {}, cell.center());
        QVERIFY(products(f).menuDeleteProduct->isVisible());
        QCOMPARE(state(f).currentProduct, index);
        const QRect item = products(f).menuDeleteProduct->actionGeometry(products(f).deleteProductToolStripMenuItem);
        QTest::mouseClick(products(f).menuDeleteProduct, Qt::LeftButton, {}, item.center());
    } else {
        w.clickRow(index);
        QTest::keyClick(products(f).dgvMenuItems, Qt::Key_Delete);
    }

    // Exactly one message is expected on either path: the confirmation, with Yes and No buttons.
    QCOMPARE(w.dialogs->messages.size(), 1);
    const brisa::testing::RecordedMessage& asked = w.dialogs->messages.first();
    QCOMPARE(asked.text, QStringLiteral("Delete selected product?"));
    QCOMPARE(asked.caption, QStringLiteral("Delete..."));
    QCOMPARE(asked.buttons, QMessageBox::Yes | QMessageBox::No);
    // The next product is compared byte for byte, so a deletion that wrote past its own record
    // would fail here whatever the answer was.
    QVERIFY(std::memcmp(neighbourBefore.get(), &Window::product(index + 1), sizeof(Product)) == 0);

    // With No, the product, the lanes and the list row are all as they were.
    if (!yes) {
        QVERIFY(std::memcmp(productBefore.get(), &product, sizeof(Product)) == 0);
        QVERIFY(std::memcmp(&lanesBefore, &library.lanes, sizeof lanesBefore) == 0);
        QCOMPARE(products(f).dgvMenuItems->item(index, 1)->text(), QStringLiteral("CHICKEN 6-10 DROP"));
        return;
    }

    // Every byte of every language's name must be zero, not only the first.
    for (const auto& name : product.names) {
        QVERIFY(std::all_of(std::begin(name), std::end(name), [](std::uint8_t b) { return b == 0; }));
    }
    QCOMPARE(product.productEnabled, 0);
    QCOMPARE(product.ostraEnabled, 0);
    QCOMPARE(product.segmentEnabled, 0);
    QCOMPARE(product.holdTime, 0);
    QCOMPARE(product.cookTime, 0);
    // Temperatures reset to 32 rather than 0, for the main cook step and for each segment.
    QCOMPARE(product.cookTemp, 32);
    QCOMPARE(product.cookFlex, 0);
    for (const brisa::CookSegment& s : product.segments) {
        QCOMPARE(s.time, 0);
        QCOMPARE(s.temp, 32);
        QCOMPARE(s.flex, 0);
    }
    for (const brisa::ShakeAlarm& s : product.shakes) {
        QCOMPARE(s.time, 0);
        QCOMPARE(s.mode, 0);
        QCOMPARE(s.alarmName, 0);
        QCOMPARE(s.tone, 0);
    }
    QCOMPARE(product.filterCount, 0);
    QCOMPARE(product.imageIndex, 0);
    QCOMPARE(product.afterCooking, 0);
    QCOMPARE(product.basketOption, 0);
    // Group membership falls to the lowest bit only, so 0b1000'0111 becomes 1.
    QCOMPARE(product.groupMask, 1);
    // Kept as they were.
    QCOMPARE(product.instantOn, 77);
    QCOMPARE(product.productNumber, productBefore->productNumber);
    QCOMPARE(product.crc, productBefore->crc);
    QCOMPARE(product.namesPad, 0x5A);
    QCOMPARE(product.cookPad, 0x33);
    QCOMPARE(product.segments[3].pad, 9);
    QCOMPARE(product.shakes[2].pad, 9);

    // Every lane that offered product 2 offers nothing; the others stay.
    for (int block = 0; block < brisa::kGroupSlots; ++block) {
        for (int lane = 0; lane < brisa::kLanesPerGroup; ++lane) {
            const std::uint8_t before = lanesBefore.laneProduct[block][lane];
            QCOMPARE(library.lanes.laneProduct[block][lane], before == 2 ? 0 : before);
        }
    }
    QCOMPARE(library.lanes.laneProduct[7][1], 3);

    QCOMPARE(products(f).dgvMenuItems->item(index, 1)->text(), QString());
    QCOMPARE(products(f).dgvMenuItems->item(index, 1)->toolTip(), QString());
    QCOMPARE(products(f).txtProductName->text(), QString());
    // The deleted temperature is shown in the product view and in every multi-setpoint temperature
    // label.
    QCOMPARE(products(f).txtCookTemp->text(), deletedTemperature);
    for (const brisa::ValueLabel* label : multiSetPoint(f).txtSCCookTemp) {
        QCOMPARE(label->text(), deletedTemperature);
    }
    // The three enable pairs show their disabled button checked, matching the zeroed fields.
    QVERIFY(products(f).rbProductDisabled->isChecked());
    QVERIFY(products(f).rbOstraDisabled->isChecked());
    QVERIFY(products(f).rbSegmentDisabled->isChecked());
}

void ProductsTest::contextMenuOpensWhereTheRowWasClicked() {
    Window w;
    frmMain& f = w.window;
    brisa::DataGrid* grid = products(f).dgvMenuItems;
    // Row 10 is scrolled to the top. With equal row heights, rowViewportPosition(0) is -10 ×
    // rowHeight, so the division gives 10.
    grid->scrollToItem(grid->item(10, 0), QAbstractItemView::PositionAtTop);
    const int rowHeight = grid->rowHeight(0);
    QCOMPARE(-grid->rowViewportPosition(0) / rowHeight, 10);

    const QRect cell = grid->visualRect(grid->model()->index(12, 1));
    const QPoint inCell(6, 4);
    // The right click lands 6 pixels right and 4 pixels down inside row 12's cell.
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, cell.topLeft() + inCell);

    QVERIFY(grid->hasFocus());
    QCOMPARE(state(f).currentProduct, 12);
    QCOMPARE(w.selectedRow(), 12);
    QVERIFY(products(f).menuDeleteProduct->isVisible());
    // Two rows below the first visible one, at the pointer's place in its cell.
    QCOMPARE(products(f).menuDeleteProduct->pos(), grid->mapToGlobal(QPoint(inCell.x(), inCell.y() + 2 * rowHeight)));
    // The popup is hidden so that it does not stay open when the fixture goes.
    products(f).menuDeleteProduct->hide();
    QVERIFY(w.dialogs->messages.isEmpty());
}

void ProductsTest::contextMenuKeysOpenItAtTheSelectedRow_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("opens");

    // Only the Menu key alone and Shift+F10 open the menu. F10 alone and Ctrl+Menu are checked to
    // do nothing.
    QTest::newRow("Menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier) << true;
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << true;
    QTest::newRow("F10 alone") << int(Qt::Key_F10) << int(Qt::NoModifier) << false;
    QTest::newRow("Ctrl+Menu") << int(Qt::Key_Menu) << int(Qt::ControlModifier) << false;
}

void ProductsTest::contextMenuKeysOpenItAtTheSelectedRow() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, opens);

    Window w;
    frmMain& f = w.window;
    brisa::DataGrid* grid = products(f).dgvMenuItems;
    w.clickRow(25);
    // The selected row scrolled out of sight: the menu brings it back.
    grid->scrollToTop();
    QTest::keyClick(grid, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(products(f).menuDeleteProduct->isVisible(), opens);
    if (!opens) {
        return;
    }
    const QRect cell = grid->visualRect(grid->model()->index(25, 1));
    // For a key, the menu opens at the centre of the row's name cell, mapped from the viewport
    // after the row has been scrolled back into view.
    QVERIFY(grid->viewport()->rect().contains(cell));
    QCOMPARE(products(f).menuDeleteProduct->pos(), grid->viewport()->mapToGlobal(cell.center()));

    // The menu works from the keyboard as well: Enter on its one item.
    w.dialogs->answers.enqueue(QMessageBox::No);
    QTest::keyClick(products(f).menuDeleteProduct, Qt::Key_Down);
    QTest::keyClick(products(f).menuDeleteProduct, Qt::Key_Return);
    QCOMPARE(w.dialogs->messageTexts(), QStringList{QStringLiteral("Delete selected product?")});
    // Declining leaves row 25 as the current product.
    QCOMPARE(state(f).currentProduct, 25);
    QVERIFY(w.dialogs->unexpected.isEmpty());
}

void ProductsTest::longNameWrapsOntoTheSecondLine_data() {
    // An empty list of lines means the name may break at any character, which is checked
    // separately below.
    QTest::addColumn<QString>("name");  // "\n" a line break of the name
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("fits") << "FRIES" << QStringList{"FRIES"};
    QTest::newRow("wraps at a blank") << "CHICKEN WINGS HOT" << QStringList{"CHICKEN WINGS", "HOT"};
    QTest::newRow("a word wider than the label")
        << "WWWWWWWWWWWWWWWWWWW" << QStringList{};  // broken anywhere: checked below
    QTest::newRow("two lines stay two") << "CRISPY\nWINGS" << QStringList{"CRISPY", "WINGS"};
}

// The two-line product name label: a one-line name too wide for it goes on
// the second line, as a two-line label shows it, not cut with an ellipsis.
void ProductsTest::longNameWrapsOntoTheSecondLine() {
    QFETCH(QString, name);
    QFETCH(QStringList, lines);

    Window w;
    frmMain& f = w.window;
    // The QString's UTF-16 buffer is passed as the name for product 3 in language 0.
    setName(Window::product(3), 0, reinterpret_cast<const char16_t*>(name.utf16()));
    w.clickRow(3);

    const QStringList shown = products(f).txtProductName->displayedLines();
    // A single word wider than the label must come out as exactly two lines that rejoin to the
    // whole name.
    if (lines.isEmpty()) {
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.join(QString()), name);
    } else {
        QCOMPARE(shown, lines);
    }
    // Each line must fit the contents width less 4 pixels and carry no ellipsis character
    // (U+2026).
    const int width = products(f).txtProductName->contentsRect().width() - 4;
    for (const QString& line : shown) {
        QVERIFY2(products(f).txtProductName->fontMetrics().horizontalAdvance(line) <= width, qPrintable(line));
        QVERIFY(!line.contains(QChar(0x2026)));
    }
}

// ------------------------------------------------------- the direct controls

void ProductsTest::radioButtonsStoreIntoTheProduct() {
    Window w;
    frmMain& f = w.window;
    w.clickRow(4);
    Product& product = Window::product(4);
    // The mask is 0b0110 | 1, which is 7.
    product.groupMask = 0b0000'0110 | 1;

    // Disabling drops the product from every group but the lowest bit, which leaves 1. Enabling it
    // again does not restore the groups.
    clickRadio(products(f).rbProductDisabled);
    QCOMPARE(product.productEnabled, 0);
    QCOMPARE(product.groupMask, 1);  // out of every user group
    clickRadio(products(f).rbProductEnabled);
    QCOMPARE(product.productEnabled, 1);
    QCOMPARE(product.groupMask, 1);  // and not back in

    clickRadio(products(f).rbOstraDisabled);
    QCOMPARE(product.ostraEnabled, 0);
    clickRadio(products(f).rbOstraEnabled);
    QCOMPARE(product.ostraEnabled, 1);

    // A segmented profile disables the single cook flex field and enables the Cooking Mode link.
    // Disabling the profile reverses both.
    clickRadio(products(f).rbSegmentEnabled);
    QCOMPARE(product.segmentEnabled, 1);
    QVERIFY(!products(f).txtCookFlex->isEnabled());
    QVERIFY(products(f).lblCookingMode->isEnabled());
    clickRadio(products(f).rbSegmentDisabled);
    QCOMPARE(product.segmentEnabled, 0);
    QVERIFY(products(f).txtCookFlex->isEnabled());
    QVERIFY(!products(f).lblCookingMode->isEnabled());

    // Only product 4 was written.
    QCOMPARE(Window::product(3).productEnabled, 1);
    QCOMPARE(Window::product(3).segmentEnabled, 0);
}

void ProductsTest::enablingRuleFollowsTheShownProduct() {
    Window w;
    frmMain& f = w.window;
    // The profile fields are enabled only when the shown product is not segmented. The fields in
    // alwaysEnabled stay enabled either way.
    const QList<QWidget*> profileFields = {products(f).txtCookFlex, products(f).lblCookFlex, products(f).txtShake1Time,
                                           products(f).lblShake1,   products(f).txtShake2Time, products(f).lblShake2};
    const QList<QWidget*> alwaysEnabled = {products(f).txtCookTime, products(f).txtCookTemp, products(f).txtFilterCount, products(f).cbBasketOption};

    // Rows 0, 3 and 1 are shown in turn (segmented, not segmented, segmented), so the rule is
    // checked in both directions when the shown product changes.
    for (const auto& [row, segmented] : {std::pair{0, true}, std::pair{3, false}, std::pair{1, true}}) {
        w.clickRow(row);
        QCOMPARE(products(f).rbSegmentEnabled->isChecked(), segmented);
        for (QWidget* widget : profileFields) {
            QVERIFY2(widget->isEnabled() != segmented, qPrintable(widget->objectName()));
        }
        QCOMPARE(products(f).lblCookingMode->isEnabled(), segmented);
        for (QWidget* widget : alwaysEnabled) {
            QVERIFY2(widget->isEnabled(), qPrintable(widget->objectName()));
        }
    }
}

void ProductsTest::valuesAreRendered_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("temperatureUnit");
    QTest::addColumn<QString>("expected");

    // Times are given in seconds. 3600 shows as hours (01:00:00), while 3599 stays in minutes
    // (59:59). Hold time 5940 shows 99:00 as total minutes, not as hours. Instant on 61 shows
    // 01:01.
    QTest::newRow("cook time of one hour") << "cookTime" << 3600 << 1 << "01:00:00";
    QTest::newRow("cook time just below an hour") << "cookTime" << 3599 << 1 << "59:59";
    QTest::newRow("cook time 0") << "cookTime" << 0 << 1 << "00:00";
    QTest::newRow("hold time in total minutes") << "holdTime" << 5940 << 1 << "99:00";
    QTest::newRow("instant on") << "instantOn" << 61 << 1 << "01:01";
    QTest::newRow("Celsius") << "cookTemp" << 190 << 0 << "190°C";
    // Any unit other than 0 renders as Fahrenheit, so 7 gives °F.
    QTest::newRow("any other unit is Fahrenheit") << "cookTemp" << 190 << 7 << "190°F";
    QTest::newRow("stored value beyond the editor's range") << "filterCount" << 250 << 1 << "250";
    QTest::newRow("alarm 2") << "shake2" << 75 << 1 << "01:15";
}

void ProductsTest::valuesAreRendered() {
    QFETCH(QString, field);
    QFETCH(int, value);
    QFETCH(int, temperatureUnit);
    QFETCH(QString, expected);

    Window w;
    frmMain& f = w.window;
    Window::library().config.temperatureUnit = static_cast<std::uint8_t>(temperatureUnit);
    Product& product = Window::product(15);
    // The value is narrowed to 16 bits for the time and temperature fields, and to 8 bits for the
    // filter count.
    const auto v16 = static_cast<std::uint16_t>(value);
    QList<QLabel*> labels;
    if (field == "cookTime") {
        product.cookTime = v16;
        labels = {products(f).txtCookTime, multiSetPoint(f).txtSCTotalTime};
    } else if (field == "holdTime") {
        product.holdTime = v16;
        labels = {products(f).txtHoldTime};
    } else if (field == "instantOn") {
        product.instantOn = v16;
        labels = {products(f).txtInstantOn};
    } else if (field == "cookTemp") {
        product.cookTemp = v16;
        // Segment 11 also gets the temperature, because the multi-setpoint view's twelfth label
        // reads it.
        product.segments[11].temp = v16;
        labels = {products(f).txtCookTemp, multiSetPoint(f).txtSCCookTemp[11]};
    } else if (field == "filterCount") {
        product.filterCount = static_cast<std::uint8_t>(value);
        labels = {products(f).txtFilterCount};
    } else if (field == "shake2") {
        product.shakes[1].time = v16;
        labels = {products(f).txtShake2Time, multiSetPoint(f).txtSCShake2Time};
    }
    // This guards against a field name no branch knows, which would otherwise pass with nothing
    // compared.
    QVERIFY(!labels.isEmpty());

    // Product 15 is not current before this click, so the click shows it with the planted values.
    w.clickRow(15);
    for (const QLabel* label : labels) {
        QCOMPARE(label->text(), expected);
    }
}

// The change-cached combo boxes, named with the product field each stores.
void ProductsTest::cachedComboBoxStoresARealChangeAndShowsAgain_data() {
    // Shake is the alarm index (n - 1) and field names which of the alarm's members the box
    // stores. The after-cooking box has no alarm.
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("shake");  // -1: not an alarm field
    QTest::addColumn<QString>("field");

    QTest::newRow("cbAfterCooking") << "cbAfterCooking" << -1 << "afterCooking";
    for (int n = 1; n <= 3; ++n) {
        for (const char* kind : {"Name", "Mode", "Tone"}) {
            // The loop makes nine rows, three kinds for each of three alarms, for example
            // "cbSCShake2Mode" with alarm 1 and field "Mode".
            const QString name = QStringLiteral("cbSCShake%1%2").arg(n).arg(QLatin1String(kind));
            QTest::newRow(qPrintable(name)) << name << n - 1 << QString::fromLatin1(kind);
        }
    }
}

void ProductsTest::cachedComboBoxStoresARealChangeAndShowsAgain() {
    QFETCH(QString, box);
    QFETCH(int, shake);
    QFETCH(QString, field);

    Window w;
    frmMain& f = w.window;
    if (shake >= 0) {
        // Product 0 has its profile on: "Cooking Mode" leads to the alarms.
        QTest::mouseClick(products(f).lblCookingMode, Qt::LeftButton, {}, products(f).lblCookingMode->textRect().center());
        QVERIFY(f.isSegmentedCookViewShown());
    }
    auto* combo = f.findChild<QComboBox*>(box);
    QVERIFY(combo != nullptr);
    Product& product = Window::product(0);
    // Reads back the product field that the chosen box stores.
    const auto stored = [&]() -> int {
        if (shake < 0) {
            return product.afterCooking;
        }
        const brisa::ShakeAlarm& s = product.shakes[shake];
        return field == "Name" ? s.alarmName : field == "Mode" ? s.mode : s.tone;
    };
    const int before = stored();
    QCOMPARE(combo->currentIndex(), before);

    // A changed record that only a new showing would reveal.
    product.cookTime = 1234;
    // The box steps down unless it is already on its last entry, in which case it steps up.
    const Qt::Key key = before + 1 < combo->count() ? Qt::Key_Down : Qt::Key_Up;
    stepCombo(combo, key);
    const int chosen = key == Qt::Key_Down ? before + 1 : before - 1;
    QCOMPARE(combo->currentIndex(), chosen);
    QCOMPARE(stored(), chosen);
    QCOMPARE(products(f).txtCookTime->text(), QStringLiteral("20:34"));  // shown again

    // Back to the entry before: a change again, stored again.
    stepCombo(combo, key == Qt::Key_Down ? Qt::Key_Up : Qt::Key_Down);
    QCOMPARE(stored(), before);
    QVERIFY(w.dialogs->messages.isEmpty());
}

void ProductsTest::comboValueBeyondItsEntriesIsShownAsNoChoice() {
    Window w;
    frmMain& f = w.window;
    Product& product = Window::product(5);
    // Each value is beyond its box's entries, so each box shows no choice (index -1).
    product.afterCooking = 7;
    product.basketOption = 3;
    product.shakes[0].alarmName = 2;
    product.shakes[2].tone = 200;

    w.clickRow(5);
    for (QComboBox* box : {products(f).cbAfterCooking, products(f).cbBasketOption, multiSetPoint(f).cbSCShake1Name, multiSetPoint(f).cbSCShake3Tone}) {
        QVERIFY2(box->currentIndex() == -1, qPrintable(box->objectName()));
    }
    // Showing another product and this one again leaves the values alone.
    w.clickRow(4);
    w.clickRow(5);
    QCOMPARE(product.afterCooking, 7);
    QCOMPARE(product.basketOption, 3);
    QCOMPARE(product.shakes[0].alarmName, 2);
    QCOMPARE(product.shakes[2].tone, 200);

    // The user's choice is stored, also the entry whose index the box last
    // held before it showed no choice.
    stepCombo(products(f).cbAfterCooking, Qt::Key_Down);
    QCOMPARE(products(f).cbAfterCooking->currentIndex(), 0);
    QCOMPARE(product.afterCooking, 0);
    stepCombo(products(f).cbBasketOption, Qt::Key_Down);
    QCOMPARE(product.basketOption, 0);
    stepCombo(products(f).cbBasketOption, Qt::Key_Down);
    QCOMPARE(product.basketOption, 1);
}

// ------------------------------------------------------------------ images

void ProductsTest::imageIndexIsRepaired_data() {
    QTest::addColumn<int>("imageIndex");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("repaired");

    // There are 17 images, indices 0 to 16. Index 16 is kept, while 17 and 255 are shown and
    // repaired as image 0.
    QTest::newRow("last image") << 16 << 16 << false;
    QTest::newRow("one past the list") << 17 << 0 << true;
    QTest::newRow("far beyond") << 255 << 0 << true;
}

// A picture index beyond the pictures (from a file) is repaired to the white
// image when the file is opened, with the message, so that what is saved is
// what is shown. Showing a product never writes it.
void ProductsTest::imageIndexIsRepaired() {
    QFETCH(int, imageIndex);
    QFETCH(int, shown);
    QFETCH(bool, repaired);

    Window w;
    frmMain& f = w.window;
    QCOMPARE(f.document().images().count(), 17);
    Window::product(2).imageIndex = static_cast<std::uint8_t>(imageIndex);
    const auto pictureShown = [&] {
        // The picture is 70 by 70, and three sampled pixels must match the image at index `shown`.
        const QImage picture = products(f).pbProductImage->pixmap().toImage();
        QCOMPARE(picture.size(), QSize(70, 70));
        for (const QPoint p : {QPoint(0, 0), QPoint(35, 35), QPoint(69, 20)}) {
            const brisa::Rgba expected = f.document().images().at(shown).pixel(p.x(), p.y());
            QCOMPARE(picture.pixelColor(p), QColor(expected.red, expected.green, expected.blue));
        }
    };

    // Looking at it changes nothing.
    w.clickRow(2);
    pictureShown();
    QVERIFY(w.dialogs->messages.isEmpty());
    // Showing a product with a bad index leaves the index unchanged and raises no message.
    QCOMPARE(Window::product(2).imageIndex, imageIndex);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("menu.cbr"));
    // The menu is written with the bad index so that opening it goes through the file loader.
    QVERIFY(brisa::writeMenuFile(file.toStdString(), f.document().menu()).ok);
    // Opening first asks whether to save the current menu. That is answered No, and the file
    // dialog then returns the written file.
    w.dialogs->answers.enqueue(QMessageBox::No);  // save the menu first?
    w.dialogs->files.enqueue(file);
    f.msiOpen->trigger();
    QCOMPARE(f.document().fileName(), file);
    QStringList expected{QStringLiteral("Save menu file?")};
    // Only a bad index adds the repair message, with no caption and only an Ok button.
    if (repaired) {
        expected << QStringLiteral("Image index is invalid");
        QCOMPARE(w.dialogs->messages.last().caption, QString());
        QCOMPARE(w.dialogs->messages.last().buttons, QMessageBox::Ok);
    }
    QCOMPARE(w.dialogs->messageTexts(), expected);
    // After the file is opened, the stored index is the one that was shown.
    QCOMPARE(Window::product(2).imageIndex, shown);

    w.clickRow(2);
    pictureShown();
    // Showing the repaired product raises no further message.
    QCOMPARE(w.dialogs->messageTexts(), expected);
    // Saved, the file holds the picture shown.
    w.dialogs->files.enqueue(file);
    // The menu is saved to the same path through the save dialog and read back, so the file holds
    // the repaired index.
    QVERIFY(f.saveAsNewMenuFile());
    const brisa::ReadResult reread = brisa::readMenuFile(file.toStdString(), brisa::Menu());
    QVERIFY(reread.menu.has_value());
    QCOMPARE(reread.menu->library->products[2].imageIndex, shown);
}

// Builds the test application and runs each slot in turn.
QTEST_MAIN(ProductsTest)
#include "products_test.moc"
