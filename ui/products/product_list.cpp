// The product list of the product view: one row per product slot, the
// selection that decides which product is edited, and deleting a product.

#include <QItemSelectionModel>

#include "model/product_rules.h"
#include "ui/frm_main.h"
#include "ui/messages.h"
#include "ui/products/product_text.h"

namespace brisa {

namespace {

// The selected row, or -1 when the grid has lost its selection.
int selectedRow(const DataGrid* grid) {
    const QModelIndexList rows = grid->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

}  // namespace

void frmMain::loadProductNames() {
    const ProductLibrary* library = workingMenu.library.get();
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
        brisa::deleteProduct(*workingMenu.library, index);
        productNameCell(dgvMenuItems, index)->setToolTip(QString());
    }
    loadSelectedProduct();
}

}  // namespace brisa
