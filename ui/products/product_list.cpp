// The product list of the product view: one row per product slot, the
// selection that decides which product is edited, and deleting a product.

#include <QItemSelectionModel>

#include <cstring>

#include "model/korvo_menus.h"
#include "ui/frm_main.h"
#include "ui/messages.h"
#include "ui/products/product_text.h"

namespace brisa {

namespace {

// A deleted product's temperatures, written whatever the temperature unit.
constexpr std::uint16_t kDeletedTemperature = 32;

// The selected row, or -1 when the grid has lost its selection.
int selectedRow(const DataGrid* grid) {
    const QModelIndexList rows = grid->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

// Empties a product slot in place. instantOn, crc, productNumber and the
// padding bytes are left alone: the controller keys on productNumber, and the
// pads are never ours to write.
void resetProduct(Product& product) {
    std::memset(product.names, 0, sizeof product.names);
    product.productEnabled = 0;
    product.ostraEnabled = 0;
    product.segmentEnabled = 0;
    product.holdTime = 0;
    product.cookTime = 0;
    product.cookTemp = kDeletedTemperature;
    product.cookFlex = 0;
    for (CookSegment& segment : product.segments) {
        segment.time = 0;
        segment.temp = kDeletedTemperature;
        segment.flex = 0;
    }
    for (ShakeAlarm& shake : product.shakes) {
        shake.time = 0;
        shake.mode = 0;
        shake.alarmName = 0;
        shake.tone = 0;
    }
    product.filterCount = 0;
    product.imageIndex = 0;
    product.afterCooking = 0;
    product.basketOption = 0;
    // Only the all-recipes bit stays: the product leaves every user group.
    product.groupMask = 1;
}

// Every lane of every group block, the carried positions 13..24 included,
// that offers `productNumber` offers nothing afterwards.
void clearFromLanes(LaneProducts& lanes, int productNumber) {
    for (auto& block : lanes.laneProduct) {
        for (std::uint8_t& lane : block) {
            if (lane == productNumber) {
                lane = 0;
            }
        }
    }
}

}  // namespace

void frmMain::loadProductNames() {
    const ProductLibrary* library = KorvoMenus_getProductsMenu();
    for (int row = 0; row < kProductCount && row < dgvMenuItems->rowCount(); ++row) {
        const QString name = productName(library->products[row], currentInputLanguage);
        QTableWidgetItem* cell = productNameCell(dgvMenuItems, row);
        cell->setText(oneLineName(name));
        cell->setToolTip(name);
    }
    dgvMenuItems->selectRow(currentProduct);
}

void frmMain::dgvMenuItems_SelectionChanged() {
    const int row = selectedRow(dgvMenuItems);
    if (row < 0) {
        // The grid lost its selection: the current product stays and is
        // selected again.
        dgvMenuItems->selectRow(currentProduct);
        return;
    }
    if (row != currentProduct) {
        currentProduct = row;
        loadSelectedProduct();
    }
}

void frmMain::dgvMenuItems_CellMouseClick(int row, int column, Qt::MouseButton button, QPoint positionInCell) {
    Q_UNUSED(column);
    if (button != Qt::RightButton || row < 0) {
        return;
    }
    // The menu opens where the pointer is, reckoned from the rows: rows above
    // the first visible one do not count.
    const int rowHeight = dgvMenuItems->rowHeight(0);
    const int scrolledBy = -dgvMenuItems->rowViewportPosition(0);
    const int firstVisibleRow = rowHeight > 0 ? scrolledBy / rowHeight : 0;
    const QPoint place(positionInCell.x(), positionInCell.y() + rowHeight * (row - firstVisibleRow));

    // Taking the focus first commits an open input editor to the product it
    // was opened for, before the clicked row becomes current.
    dgvMenuItems->setFocus(Qt::MouseFocusReason);
    dgvMenuItems->selectRow(row);
    menuDeleteProduct->popup(dgvMenuItems->mapToGlobal(place));
}

void frmMain::dgvMenuItems_ContextMenuKeyPressed() {
    const int row = selectedRow(dgvMenuItems);
    if (row < 0) {
        return;
    }
    // From the keyboard the menu opens on the selected row, brought into sight.
    dgvMenuItems->scrollToItem(dgvMenuItems->item(row, 1));
    const QRect cell = dgvMenuItems->visualRect(dgvMenuItems->model()->index(row, 1));
    menuDeleteProduct->popup(dgvMenuItems->viewport()->mapToGlobal(cell.center()));
}

void frmMain::deleteProductToolStripMenuItem_Click() {
    deleteSelectedProduct();
}

void frmMain::deleteSelectedProduct() {
    const int index = selectedRow(dgvMenuItems);
    if (index < 0) {
        return;
    }
    const QMessageBox::StandardButton answer =
        dialogs().message(QString::fromUtf8(kDeleteProductQuestion), QString::fromUtf8(kDeleteCaption),
                          QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes) {
        ProductLibrary* library = KorvoMenus_getProductsMenu();
        resetProduct(library->products[index]);
        clearFromLanes(library->lanes, index + 1);
        productNameCell(dgvMenuItems, index)->setToolTip(QString());
    }
    loadSelectedProduct();
}

}  // namespace brisa
