// The printable menu sheet: every product with its settings and picture, the
// menu groups and the lanes, on A4 or Letter pages, for the editor's Print and
// Export PDF and for `brisa-cbr sheet`. QtGui only (QPainter on a paged
// device), no widgets.
#pragma once

#include <filesystem>

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "menufile/file_result.h"
#include "model/menu.h"
#include "sheet/paper.h"

class QPagedPaintDevice;

namespace brisa::sheet {

struct SheetOptions {
    int language = 0;          // 0..9: the language of the product and group names
    bool allProducts = false;  // also the switched-off product slots
    QString fileName;          // in every page's header; empty while the menu has none
    QDateTime printedAt;       // in every page's header; invalid: the moment of painting
};

// Paints the sheet on `device`, a QPdfWriter or QPrinter whose page layout is
// set, page after page. The menu is only read. Returns the number of pages, or
// 0 when the device could not be painted on.
int paintSheet(const Menu& menu, const SheetOptions& options, QPagedPaintDevice& device);

// The sheet as a PDF document, portrait on `paper`, its fonts embedded.
QByteArray sheetPdf(const Menu& menu, const SheetOptions& options, Paper paper);

// Writes that document to `path` the way a menu file is saved: the file is
// replaced only once the new one is complete, a symbolic link is written
// through and kept, and a folder, device or pipe of that name is refused.
FileResult writeSheetPdf(const std::filesystem::path& path, const Menu& menu, const SheetOptions& options,
                         Paper paper);

}  // namespace brisa::sheet
