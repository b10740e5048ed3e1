// How the product editor shows a product's name and values. The product list, the
// product view and the multi set point view all show the same name, so its
// conversion and its place in the list live here once.
#pragma once

#include <QString>
#include <QTableWidgetItem>

#include "model/display_text.h"
#include "model/records.h"
#include "model/utility.h"
#include "model/value_rules.h"
#include "ui/widgets.h"

namespace brisa {

// The product's name in `language`, line breaks kept.
inline QString productName(const Product& product, int language) {
    return QString::fromStdU16String(productNameText(product, language));
}

// A name for a one-line place (a grid cell, a title): each line break as one space.
inline QString oneLineName(const QString& name) {
    return QString::fromStdU16String(oneLine(name.toStdU16String()));
}

// A temperature as stored, in the library's unit: never converted.
inline QString temperatureText(std::uint32_t degrees, std::uint8_t temperatureUnit) {
    return QString::fromStdString(temperatureTextUtf8(degrees, temperatureUnit));
}

// A stored count of seconds: "mm:ss", or "hh:mm:ss" from one hour on.
inline QString timeText(std::uint32_t seconds) {
    return QString::fromStdString(Utility_getTimeString(static_cast<std::uint16_t>(seconds)));
}

// A stored count of seconds as total minutes and seconds (hold time, instant on).
inline QString minutesText(std::uint32_t seconds) {
    return QString::fromStdString(Utility_getTimeString1(static_cast<std::uint16_t>(seconds)));
}

// The product list's column of names; column 0 holds the slot numbers.
inline constexpr int kProductNameColumn = 1;

// The name cell of `row` in the product list, created on first use.
inline QTableWidgetItem* productNameCell(DataGrid* grid, int row) {
    QTableWidgetItem* cell = grid->item(row, kProductNameColumn);
    if (cell == nullptr) {
        cell = new QTableWidgetItem;
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        cell->setTextAlignment(Qt::AlignCenter);
        grid->setItem(row, kProductNameColumn, cell);
    }
    return cell;
}

}  // namespace brisa
