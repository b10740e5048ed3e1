// brisa-sheet-one MENU.cbr OUT.pdf: reads a menu file and writes its printed
// sheet (English, A4), as a whole process for bench/sheet_vs_dump.sh.
#include <QGuiApplication>

#include <cstdio>

#include "menufile/menu_reader.h"
#include "model/menu.h"
#include "sheet/menu_sheet.h"

// Exits with 2 on a wrong argument count, 1 when the menu cannot be read or the PDF cannot be
// written, and 0 otherwise.
int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: brisa-sheet-one MENU.cbr OUT.pdf\n");
        return 2;
    }
    // This must come before the QGuiApplication is built. Without a platform in the environment
    // the offscreen one is chosen, so the process runs with no display. A platform the caller set
    // is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const brisa::ReadResult read = brisa::readMenuFile(argv[1], brisa::Menu());
    if (!read.menu) {
        std::fprintf(stderr, "brisa-sheet-one: %s\n", read.detail.c_str());
        return 1;
    }
    brisa::sheet::SheetOptions options;
    // The sheet names the file by the whole path as given, folder included.
    options.fileName = QString::fromLocal8Bit(argv[1]);
    const brisa::FileResult written = brisa::sheet::writeSheetPdf(argv[2], *read.menu, options, brisa::sheet::Paper::A4);
    if (!written.ok) {
        std::fprintf(stderr, "brisa-sheet-one: %s\n", written.detail.c_str());
        return 1;
    }
    return 0;
}
