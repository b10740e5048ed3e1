// In-place value entry, shared by the product view and the multi set point
// view: a value label opens its input editor over itself, preset to the
// stored value; leaving the editor commits the entry through the document,
// which checks it with the core's value rules and either stores it with
// every field that mirrors it, or refuses it (the warning is shown here and
// nothing changes). One table of a view's value labels drives opening,
// committing and showing.
#pragma once

#include <QHash>
#include <QLabel>
#include <QWidget>

#include <cstdint>
#include <vector>

#include "model/records.h"
#include "model/value_rules.h"

namespace brisa {

class Dialogs;
class MenuDocument;

class ValueEntry {
public:
    // One value label: the editor it opens (nullptr: shown only), the value
    // it enters and shows, the upper bound of a numeric editor.
    struct Row {
        QLabel* label;
        QWidget* editor;
        ValueTarget target;
        int upperBound;
    };

    ValueEntry(MenuDocument& document, Dialogs& dialogs) : document_(document), dialogs_(dialogs) {}

    void setRows(std::vector<Row> rows) { rows_ = std::move(rows); }
    const std::vector<Row>& rows() const { return rows_; }
    // The row of a value label, or nullptr.
    const Row* rowOf(const QWidget* label) const;

    // Opens the row's editor over its label (one pixel down), preset to the
    // stored value of `product`, with the focus. Opening changes nothing.
    void open(const Row& row, int product);
    // Commits `editor` (without closing it) into `product`: false when the
    // entry was refused and its warning shown. An editor opened for nothing
    // counts as accepted.
    bool commit(QWidget* editor, int product);
    // Writes every label of the table from `product`.
    void show(const Product& product, std::uint8_t temperatureUnit) const;

private:
    MenuDocument& document_;
    Dialogs& dialogs_;
    std::vector<Row> rows_;
    // Each editor's target: the value label it was last opened for.
    QHash<const QWidget*, QWidget*> targets_;
};

}  // namespace brisa
