// File, "Print..." and "Export PDF..." through the window: chosen from the
// File menu with the keyboard, their dialogs answered by the script (the
// print dialog by a PDF file the pages go to), and the pages read back with
// poppler-utils. The sheet's own content is tested in tests/sheet/; here it
// is what the window hands it: the menu as the screen shows it, the file's
// name, the input language, the start of the save dialog, and a failure
// shown as a failed save is.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <string>

#include "sheet/menu_sheet.h"
#include "tests/support/pdf_text.h"
#include "window_fixture.h"

using brisa::frmMain;
using brisa::testing::Window;

namespace {

struct Printing : Window {
    frmMain& w = window;
    QTemporaryDir folder;

    QString path(const QString& name) const { return folder.filePath(name); }
    static std::filesystem::path fsPath(const QString& name) { return std::filesystem::path(name.toStdU16String()); }

    // Alt+F, then the item's underlined letter, as a user picks it.
    void chooseFromFileMenu(Qt::Key letter) {
        QTest::keyClick(&w, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget() == w.msiFile);
        QTest::keyClick(w.msiFile, letter);
    }
    // The menu saved under `name` in the folder, so that it has a file name.
    void saveAs(const QString& name) {
        dialogs->files << path(name);
        w.msiSaveAs->trigger();
        QCOMPARE(dialogs->messageTexts(), QStringList());
    }
    // The input language box set by typing the language's first letters.
    void chooseInputLanguage(const QString& name) {
        QComboBox* box = brisa::products(w).cbInputLanguage;
        box->setFocus();
        QTest::keyClicks(box, name);
        QCOMPARE(box->currentText(), name);
    }
};

}  // namespace

class PrintTest : public QObject {
    Q_OBJECT
private slots:
    void exportPdfStartsBesideTheMenuAndWritesTheSheetInTheInputLanguage();
    void exportPdfCancelledOrRefusedLeavesEverythingAsItWas();
    void printShowsThePagesAndPrintsWhatIsBeingTyped();
    void thePreviewPaintsEveryPage();
};

void PrintTest::exportPdfStartsBesideTheMenuAndWritesTheSheetInTheInputLanguage() {
    Printing p;
    p.saveAs(QStringLiteral("spring menu.cbr"));
    p.chooseInputLanguage(QStringLiteral("Russian"));
    p.dialogs->files << p.path(QStringLiteral("sheet.pdf"));
    p.chooseFromFileMenu(Qt::Key_T);
    QCOMPARE(p.dialogs->saveSuggestions.last(), p.path(QStringLiteral("spring menu.pdf")));
    QCOMPARE(p.dialogs->fileDialogFilters.last(), QString::fromUtf8(brisa::kPdfFileFilter));
    QCOMPARE(p.dialogs->messageTexts(), QStringList());

    const brisa::test::PdfText pdf = brisa::test::readPdfText(Printing::fsPath(p.path(QStringLiteral("sheet.pdf"))));
    QCOMPARE(pdf.failed, std::string());
    QVERIFY(pdf.pageCount() >= 1);
    QVERIFY2(pdf.pages[0].rfind(" spring menu.cbr Page 1 of ", 0) == 0, pdf.pages[0].substr(0, 100).c_str());
    QVERIFY(pdf.pages[0].find(" Names: Russian ") != std::string::npos);
    QVERIFY(pdf.all().find(" 1 CHICKEN 1-5 DROP Product Enabled Cook Time 12:00 Cook Temp 340°F ") != std::string::npos);
}

void PrintTest::exportPdfCancelledOrRefusedLeavesEverythingAsItWas() {
    Printing p;
    // A menu never saved: the dialog starts where the platform likes.
    p.dialogs->files << QString();
    p.chooseFromFileMenu(Qt::Key_T);
    QCOMPARE(p.dialogs->saveSuggestions.last(), QString());
    QCOMPARE(p.dialogs->messageTexts(), QStringList());

    // A folder of that name: the message a failed save shows, the folder kept.
    QVERIFY(QDir(p.folder.path()).mkdir(QStringLiteral("sheet.pdf")));
    p.dialogs->files << p.path(QStringLiteral("sheet.pdf"));
    p.chooseFromFileMenu(Qt::Key_T);
    QCOMPARE(p.dialogs->messageTexts(),
             QStringList{QStringLiteral("Could not write \"%1\": it is a folder, not a file")
                             .arg(QDir::toNativeSeparators(p.path(QStringLiteral("sheet.pdf"))))});
    QVERIFY(QDir(p.path(QStringLiteral("sheet.pdf"))).isEmpty());
    QCOMPARE(p.dialogs->unexpected, QStringList());
}

void PrintTest::printShowsThePagesAndPrintsWhatIsBeingTyped() {
    Printing p;
    p.saveAs(QStringLiteral("menu.cbr"));
    // A cook temperature typed and not yet entered: printing commits it, as
    // leaving the box would.
    QTest::mouseClick(brisa::products(p.w).txtCookTemp, Qt::LeftButton);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("330"));
    p.dialogs->printouts << p.path(QStringLiteral("printed.pdf"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(p.dialogs->printedDocuments, QStringList{QStringLiteral("menu.cbr")});
    QCOMPARE(p.dialogs->messageTexts(), QStringList());
    const brisa::test::PdfText pdf = brisa::test::readPdfText(Printing::fsPath(p.path(QStringLiteral("printed.pdf"))));
    QCOMPARE(pdf.failed, std::string());
    QVERIFY2(pdf.all().find(" 1 CHICKEN 1-5 DROP Product Enabled Cook Time 12:00 Cook Temp 330°F ") != std::string::npos,
             pdf.all().substr(0, 300).c_str());
    QCOMPARE(brisa::testing::Window::product(0).cookTemp, 330);

    // Cancelled: nothing printed, nothing said.
    p.dialogs->printouts << QString();
    p.chooseFromFileMenu(Qt::Key_P);
    QCOMPARE(p.dialogs->printedDocuments.size(), 2);
    QCOMPARE(p.dialogs->messageTexts(), QStringList());
    QCOMPARE(p.dialogs->unexpected, QStringList());
}

// The real preview of the dialog seam: it asks for the pages and shows them all.
void PrintTest::thePreviewPaintsEveryPage() {
    Printing p;
    QPrinter printer(QPrinter::HighResolution);
    int paints = 0;
    int pages = 0;
    const auto preview = brisa::makePrintPreview(&p.w, printer, [&](QPrinter& target) {
        ++paints;
        pages = brisa::sheet::paintSheet(p.w.document().menu(), {}, target);
    });
    preview->show();
    QTRY_VERIFY(paints > 0);
    QVERIFY(pages >= 2);
    QCOMPARE(preview->findChild<QPrintPreviewWidget*>()->pageCount(), pages);
    preview->close();
}

QTEST_MAIN(PrintTest)
#include "print_test.moc"
