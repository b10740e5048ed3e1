// A shown, active main window whose message boxes and file dialogs answer
// from a script, for the product and File command tests. Each test builds its
// own, with the default menu loaded at start-up; library(), groups() and
// product() reach the menu of the window built last.
#pragma once

#include <QStringList>
#include <QTest>

#include <memory>
#include <utility>

#include "scripted_dialogs.h"
#include "ui/frm_main.h"
#include "ui/groups/groups_view.h"
#include "ui/groups/lanes_view.h"
#include "ui/products/multi_set_point_view.h"
#include "ui/products/product_view.h"

namespace brisa {

// The window's views and the state they share, as the tests reach them: the
// product view by its name, the others through the window, which builds a
// view not shown yet as it would come up when shown. (Every test window is a
// modifiable object; the helpers take it as const for the tests' own const
// queries.)
inline ProductView& products(const frmMain& window) {
    return *window.findChild<ProductView*>(QStringLiteral("pnlMenuProducts"));
}
inline MultiSetPointView& multiSetPoint(const frmMain& window) {
    return const_cast<frmMain&>(window).multiSetPointView();
}
inline GroupsView& groupsView(const frmMain& window) { return const_cast<frmMain&>(window).groupsView(); }
inline LanesView& lanesView(const frmMain& window) { return const_cast<frmMain&>(window).lanesView(); }
inline EditingState& state(const frmMain& window) { return products(window).state(); }

// The names of the views shown, asking the window, which builds no view to
// answer.
inline QStringList shownViews(const frmMain& window) {
    QStringList shown;
    const std::pair<bool, QString> views[] = {{window.isProductViewShown(), QStringLiteral("pnlMenuProducts")},
                                              {window.isSegmentedCookViewShown(), QStringLiteral("pnlSegmentedCook")},
                                              {window.isGroupsViewShown(), QStringLiteral("pnlMenuGroups")},
                                              {window.isLanesViewShown(), QStringLiteral("pnllanes")}};
    for (const auto& [isShown, name] : views) {
        if (isShown) {
            shown << name;
        }
    }
    return shown;
}

}  // namespace brisa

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
    // The records themselves, outside the history: for a state no user
    // change makes. The views show it at their next showing.
    static ProductLibrary& library() { return *current()->window.document().menuForTesting().library; }
    static ProductGroups_Tag& groups() { return *current()->window.document().menuForTesting().groups; }
    static Product& product(int index) { return library().products[index]; }

    // A left click on the name cell of `row`, as the user selects a product.
    void clickRow(int row) {
        DataGrid* grid = products(window).dgvMenuItems;
        grid->scrollToItem(grid->item(row, 1));
        const QRect cell = grid->visualRect(grid->model()->index(row, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }

    int selectedRow() const {
        const QModelIndexList rows = products(window).dgvMenuItems->selectionModel()->selectedRows();
        return rows.size() == 1 ? rows.first().row() : -1;
    }
};

}  // namespace brisa::testing
