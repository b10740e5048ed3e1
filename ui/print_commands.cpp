// File, "Print..." and "Export PDF...": the printed menu sheet (../sheet/) of
// the menu the document holds, on a printer chosen in the system's print
// dialog or as a PDF file. The names are in the product view's input
// language, and what is being typed is committed first, so the paper shows
// what the screen shows.

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include <filesystem>

#include "sheet/menu_sheet.h"
#include "ui/frm_main.h"
#include "ui/messages.h"

namespace brisa {

namespace {

// US Letter where the system measures in inches, A4 elsewhere: the paper a
// PDF is made for, and what a printer starts with unless the user picks
// another in the print dialog.
sheet::Paper localPaper() {
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? sheet::Paper::Letter
                                                                               : sheet::Paper::A4;
}

}  // namespace

sheet::SheetOptions frmMain::sheetOptions() const {
    sheet::SheetOptions options;
    options.language = state_.currentInputLanguage;
    if (!document_->fileName().isEmpty()) {
        options.fileName = QFileInfo(document_->fileName()).fileName();
    }
    // One moment for the preview and the pages printed after it.
    options.printedAt = QDateTime::currentDateTime();
    return options;
}

bool frmMain::printMenu() {
    if (!commitOpenInputEditor()) {
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    const sheet::SheetOptions options = sheetOptions();
    printer.setDocName(options.fileName.isEmpty() ? QString::fromUtf8(kProgramName) : options.fileName);
    printer.setPageOrientation(QPageLayout::Portrait);
    if (localPaper() == sheet::Paper::Letter) {
        printer.setPageSize(QPageSize(QPageSize::Letter));
    }
    const Menu& menu = document_->menu();
    int pages = 0;
    const bool printed = dialogs().print(printer, [&](QPrinter& target) { pages = sheet::paintSheet(menu, options, target); });
    if (printed && pages == 0) {
        dialogs().message(QString::fromUtf8(kPrintFailed));
        return false;
    }
    return printed;
}

bool frmMain::exportMenuPdf() {
    if (!commitOpenInputEditor()) {
        return false;
    }
    // Beside the menu file, under its name.
    QString suggested;
    if (!document_->fileName().isEmpty()) {
        const QFileInfo menuFile(document_->fileName());
        suggested = menuFile.dir().filePath(menuFile.completeBaseName() + QStringLiteral(".pdf"));
    }
    const QString fileName = dialogs().saveFileName(QString::fromUtf8(kPdfFileFilter), suggested);
    if (fileName.isEmpty()) {
        return false;
    }
    const FileResult result = sheet::writeSheetPdf(std::filesystem::path(fileName.toStdU16String()),
                                                   document_->menu(), sheetOptions(), localPaper());
    if (!result.message.empty()) {
        dialogs().message(QString::fromStdString(result.message));
    }
    return result.ok;
}

}  // namespace brisa
