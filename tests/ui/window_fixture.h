// A shown, active main window whose message boxes and file dialogs answer
// from a script, for the product and File command tests. Each test builds its
// own, with the default menu loaded at start-up; library(), groups() and
// product() reach the menu of the window built last.
#pragma once

#include <QTest>

#include <memory>

#include "scripted_dialogs.h"
#include "ui/frm_main.h"

namespace brisa::testing {

struct Window {
    frmMain window;
    ScriptedDialogs* dialogs = nullptr;

    Window() {
        current() = this;
        auto scripted = std::make_unique<ScriptedDialogs>();
        dialogs = scripted.get();
        window.setDialogs(std::move(scripted));
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    ~Window() { current() = nullptr; }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    static Window*& current() {
        static Window* window = nullptr;
        return window;
    }
    static ProductLibrary& library() { return *current()->window.workingMenu.library; }
    static ProductGroups_Tag& groups() { return *current()->window.workingMenu.groups; }
    static Product& product(int index) { return library().products[index]; }

    // A left click on the name cell of `row`, as the user selects a product.
    void clickRow(int row) {
        DataGrid* grid = window.dgvMenuItems;
        grid->scrollToItem(grid->item(row, 1));
        const QRect cell = grid->visualRect(grid->model()->index(row, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }

    int selectedRow() const {
        const QModelIndexList rows = window.dgvMenuItems->selectionModel()->selectedRows();
        return rows.size() == 1 ? rows.first().row() : -1;
    }
};

}  // namespace brisa::testing
