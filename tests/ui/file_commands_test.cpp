// The File commands on real files: Save and Save As with their checks and the
// window title, New and Open with the save prompt, a failed Open, a save
// that fails half way, and closing the window.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>
#include <memory>
#include <optional>
#include <utility>

#include "menufile/menu_reader.h"
#include "menufile/menu_writer.h"
#include "menufile/messages.h"
#include "tests/core/menu_fixture.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/pipe_watchdog.h"
#include "tests/support/small_disk.h"
#include "tests/support/file_bytes.h"
#include "model/korvo_menus.h"
#include "model/records.h"
#include "model/utility.h"
#include "window_fixture.h"

using brisa::frmMain;
using brisa::testing::Window;

namespace {

// Window title while no file is named; once a file is saved or opened its bare name is appended,
// as in "Brisa Plattor - fryer1.cbr", and tests compare the whole title exactly.
const QString kBareTitle = QStringLiteral("Brisa Plattor - ");
// The question New, Open and closing ask before the current menu is replaced; every test of those
// commands expects it as the first recorded message.
const QString kSavePrompt = QStringLiteral("Save menu file?");
// The refusal shown when an all-recipes lane holds no product; the trailing space is part of the
// expected text, since messages are compared exactly.
const QString kSelectAllLanes = QStringLiteral("Select Product In All Lanes ");

// Returns the whole file, or an empty array when it cannot be opened, so a file never written
// compares equal to an empty one; a test that took `before` while no file existed still passes
// when a refused save wrote nothing.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates or truncates the file and checks that every byte went in; a failed QVERIFY here returns
// only from this helper, and the failure is still recorded for the running test.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The menu a file holds, read into records of its own.
struct FileMenu : brisa::Menu {
    // Copies the reader's success flag; the inherited Menu members are replaced only when the
    // reader produced a menu, otherwise they stay default constructed.
    bool ok = false;

    explicit FileMenu(const QString& path) {
        // The path goes through UTF-16 into std::filesystem::path so that non-ASCII folder names
        // reach the reader unchanged.
        brisa::ReadResult read = brisa::readMenuFile(std::filesystem::path(path.toStdU16String()), brisa::Menu());
        ok = read.ok;
        if (read.menu) {
            // Move-assigns only the Menu base part, which leaves `ok` as set just above.
            static_cast<brisa::Menu&>(*this) = std::move(*read.menu);
        }
    }
};

// Leaves the window in a state that New and Open must undo: another product
// current, French, the multi set point view.
void wanderOff(Window& w) {
    frmMain& f = w.window;
    // Row 1 becomes the current product; tests that cancel check that it is still 1, tests that
    // start over check that it went back to 0.
    w.clickRow(1);
    // The language is set both in the state and in each view's combo box, so a reset must reach
    // the stored value and the widgets alike.
    state(f).currentInputLanguage = 1;
    products(f).cbInputLanguage->setCurrentIndex(1);
    multiSetPoint(f).SCcurrentInputLanguage = 1;
    multiSetPoint(f).cbSCInputLanguage->setCurrentIndex(1);
    // Clicking the centre of the cooking-mode label's text opens the segmented cook view; the
    // check after it guards the later "only the product view shown" comparisons against a click
    // that missed.
    QTest::mouseClick(products(f).lblCookingMode, Qt::LeftButton, {}, products(f).lblCookingMode->textRect().center());
    QVERIFY(f.isSegmentedCookViewShown());
}

// What a New or an Open leaves behind: product 0 current and selected, language 0 in the state and
// in all three language boxes, only the product panel shown, and product 0's name in the name box.
void verifyStartedOver(const Window& w) {
    const frmMain& f = w.window;
    QCOMPARE(state(f).currentProduct, 0);
    QCOMPARE(w.selectedRow(), 0);
    QCOMPARE(state(f).currentInputLanguage, 0);
    QCOMPARE(multiSetPoint(f).SCcurrentInputLanguage, 0);
    QCOMPARE(products(f).cbInputLanguage->currentIndex(), 0);
    QCOMPARE(multiSetPoint(f).cbSCInputLanguage->currentIndex(), 0);
    QCOMPARE(lanesView(f).languageselection->currentIndex(), 0);
    QCOMPARE(shownViews(f), QStringList{QStringLiteral("pnlMenuProducts")});
    QCOMPARE(products(f).txtProductName->text(), QStringLiteral("CHICKEN\n1-5 DROP"));
}

}  // namespace

// Each test builds its own Window and works in a fresh temporary directory, so no file or window
// state carries from one test or data row into the next.
class FileCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void saveAsksForAFileOnceThenWritesThere();
    void saveAsCancelledChangesNothing();
    void saveNeedsEveryAllRecipesLane_data();
    void saveNeedsEveryAllRecipesLane();
    void saveNeedsGroupNamesInTheCurrentLanguage_data();
    void saveNeedsGroupNamesInTheCurrentLanguage();
    void newAfterTheSavePrompt_data();
    void newAfterTheSavePrompt();
    void openReadsTheFileAndStartsOver();
    void openThatFailsLoadsTheDefaultMenuWithoutLanes_data();
    void openThatFailsLoadsTheDefaultMenuWithoutLanes();
    void openCancelledChangesNothing_data();
    void openCancelledChangesNothing();
    void failedWriteKeepsTheOldFileNameAndTitle();
    void saveAsksBeforeOverwritingAChangeMadeElsewhere_data();
    void saveAsksBeforeOverwritingAChangeMadeElsewhere();
    void saveOnANearlyFullDiskInAFolderTheUserCannotWrite();
    void closing_data();
    void closing();

private:
    // Replaced by init before every test function and data row; path() resolves a relative name
    // inside it, e.g. path("menus/fryer1.cbr").
    std::unique_ptr<QTemporaryDir> dir_;
    QString path(const char* name) const { return dir_->filePath(QLatin1String(name)); }
};

// Runs once before all tests; the closing tests really close the window, which by default would
// end the event loop of the test program.
void FileCommandsTest::initTestCase() {
    // A closed test window must not end the test program.
    QApplication::setQuitOnLastWindowClosed(false);
}

// Runs before each test and each data row: the previous directory is deleted with its files when
// the pointer is replaced.
void FileCommandsTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

// ------------------------------------------------------------------- saving

void FileCommandsTest::saveAsksForAFileOnceThenWritesThere() {
    Window w;
    frmMain& f = w.window;
    // The sub-folder has to exist, since the faked file dialog returns the name without creating
    // anything.
    QDir(dir_->path()).mkpath(QStringLiteral("menus"));
    const QString file = path("menus/fryer1.cbr");

    // Each file dialog takes the next queued name; an empty name stands for Cancel, as in the Save
    // As tests below.
    w.dialogs->files.enqueue(file);
    f.msiSave->trigger();
    // One entry is recorded per file dialog shown, which lets the second Save below prove that it
    // opened none.
    QCOMPARE(w.dialogs->fileDialogFilters, QStringList{QStringLiteral("Korvo CBR Files|*.cbr")});
    QCOMPARE(f.windowTitle(), QStringLiteral("Brisa Plattor - fryer1.cbr"));
    QCOMPARE(f.document().fileName(), file);
    // The size of the default menu as written; the failed-write test later relies on the same
    // total to stop a save half way.
    QCOMPARE(QFileInfo(file).size(), 197384);
    QVERIFY(w.dialogs->messages.isEmpty());

    // From now on Save writes to the same file without asking.
    Window::product(4).cookTime = 500;
    f.msiSave->trigger();
    // Still one dialog: with a file name set, Save writes straight to it.
    QCOMPARE(w.dialogs->fileDialogFilters.size(), 1);
    const FileMenu saved(file);
    QVERIFY(saved.ok);
    QCOMPARE(saved.library->products[4].cookTime, 500);
    QCOMPARE(f.windowTitle(), QStringLiteral("Brisa Plattor - fryer1.cbr"));

    // Save As always asks, starting at the current file, and the title
    // follows the new file.
    w.dialogs->files.enqueue(path("fryer2.cbr"));
    f.msiSaveAs->trigger();
    // One suggestion per dialog: none for the first Save, the current file for Save As.
    QCOMPARE(w.dialogs->saveSuggestions, (QStringList{QString(), file}));
    QCOMPARE(f.windowTitle(), QStringLiteral("Brisa Plattor - fryer2.cbr"));
    QCOMPARE(f.document().fileName(), path("fryer2.cbr"));
    // Nothing changed between the two saves, so the two files must be byte for byte the same.
    QCOMPARE(contents(path("fryer2.cbr")), contents(file));
    QVERIFY(w.dialogs->unexpected.isEmpty());
}

void FileCommandsTest::saveAsCancelledChangesNothing() {
    Window w;
    frmMain& f = w.window;
    // Empty name: the dialog is cancelled, and nothing may be written or renamed.
    w.dialogs->files.enqueue(QString());
    f.msiSaveAs->trigger();
    QCOMPARE(f.windowTitle(), kBareTitle);
    QVERIFY(f.document().fileName().isEmpty());
    // An empty temporary folder proves that no file, not even a partial one, was created.
    QVERIFY(QDir(dir_->path()).isEmpty());

    w.dialogs->files.enqueue(path("a.cbr"));
    QVERIFY(f.saveAsNewMenuFile());
    w.dialogs->files.enqueue(QString());
    // A cancelled Save As returns false and keeps the name and title of the file saved just
    // before.
    QVERIFY(!f.saveAsNewMenuFile());
    QCOMPARE(f.windowTitle(), QStringLiteral("Brisa Plattor - a.cbr"));
    QCOMPARE(f.document().fileName(), path("a.cbr"));
    QVERIFY(w.dialogs->messages.isEmpty());
}

// Lanes 0 and 11 are the first and the twelfth of the all-recipes group; rows with a file check
// that the old file is left untouched.
void FileCommandsTest::saveNeedsEveryAllRecipesLane_data() {
    QTest::addColumn<bool>("saveAs");
    QTest::addColumn<bool>("hasFile");
    QTest::addColumn<int>("emptyLane");

    QTest::newRow("Save, first lane") << false << false << 0;
    QTest::newRow("Save, twelfth lane") << false << false << 11;
    QTest::newRow("Save to the current file") << false << true << 6;
    QTest::newRow("Save As") << true << true << 3;
}

void FileCommandsTest::saveNeedsEveryAllRecipesLane() {
    QFETCH(bool, saveAs);
    QFETCH(bool, hasFile);
    QFETCH(int, emptyLane);

    Window w;
    frmMain& f = w.window;
    if (hasFile) {
        w.dialogs->files.enqueue(path("menu.cbr"));
        QVERIFY(f.saveAsNewMenuFile());
    }
    // Empty when no file exists yet, which still matches after a refused save.
    const QByteArray before = contents(path("menu.cbr"));
    // Group 0 holds the all-recipes lanes; 0 in a lane means no product.
    Window::library().lanes.laneProduct[0][emptyLane] = 0;
    // A user group's lanes may stay empty, and lanes 13..24 are never asked for.
    Window::library().lanes.laneProduct[2][0] = 0;

    (saveAs ? f.msiSaveAs : f.msiSave)->trigger();
    // The refusal comes before any file dialog: one message, no caption, only an Ok button.
    QCOMPARE(w.dialogs->messageTexts(), QStringList{kSelectAllLanes});
    QCOMPARE(w.dialogs->messages.first().caption, QString());
    QCOMPARE(w.dialogs->messages.first().buttons, QMessageBox::Ok);
    QVERIFY(w.dialogs->unexpected.isEmpty());  // no file dialog
    // The existing file keeps its old bytes when the save is refused.
    QCOMPARE(contents(path("menu.cbr")), before);

    // Filled again, the menu saves.
    Window::library().lanes.laneProduct[0][emptyLane] = 5;
    w.dialogs->messages.clear();
    // A name is queued only when a dialog will open: always for Save As, for Save only while no
    // file is set.
    if (saveAs || !hasFile) {
        w.dialogs->files.enqueue(path("menu.cbr"));
    }
    (saveAs ? f.msiSaveAs : f.msiSave)->trigger();
    QVERIFY(w.dialogs->messages.isEmpty());
    // The refilled lane value is found in the written file, so the save really went through.
    QCOMPARE(FileMenu(path("menu.cbr")).library->lanes.laneProduct[0][emptyLane], 5);
}

void FileCommandsTest::saveNeedsGroupNamesInTheCurrentLanguage_data() {
    // The row number is used as it stands as the group index into groupNames.
    QTest::addColumn<int>("group");            // 1-based row of the group whose name is emptied
    QTest::addColumn<int>("emptiedLanguage");
    QTest::addColumn<int>("currentLanguage");
    QTest::addColumn<bool>("hasFile");
    QTest::addColumn<QString>("message");      // "" when the menu saves

    QTest::newRow("group 2, English") << 2 << 0 << 0 << false << "Can not save file. Group 2 name is empty!";
    QTest::newRow("group 3, current file") << 3 << 0 << 0 << true << "Can not save file. Group 3 name is empty!";
    QTest::newRow("only another language empty") << 1 << 5 << 0 << false << "";
    QTest::newRow("German current, German empty") << 1 << 5 << 5 << false
                                                   << "Can not save file. Group 1 name is empty!";
}

void FileCommandsTest::saveNeedsGroupNamesInTheCurrentLanguage() {
    QFETCH(int, group);
    QFETCH(int, emptiedLanguage);
    QFETCH(int, currentLanguage);
    QFETCH(bool, hasFile);
    QFETCH(QString, message);

    Window w;
    frmMain& f = w.window;
    if (hasFile) {
        w.dialogs->files.enqueue(path("menu.cbr"));
        QVERIFY(f.saveAsNewMenuFile());
    }
    const QByteArray before = contents(path("menu.cbr"));
    // groupNames is indexed by language first and group second; zeroing all the name bytes leaves
    // an empty name in that one language.
    std::memset(Window::groups().groupNames[emptiedLanguage][group], 0, brisa::kGroupNameBytes);
    // Only the current input language is checked, so an empty German name passes while English is
    // current and is refused once German is current.
    state(f).currentInputLanguage = currentLanguage;

    // A file is queued only when the save gets as far as asking for a name: a menu that saves and
    // has no file yet.
    if (message.isEmpty() && !hasFile) {
        w.dialogs->files.enqueue(path("menu.cbr"));
    }
    f.msiSave->trigger();
    QVERIFY(w.dialogs->unexpected.isEmpty());
    // Saved: no message shown and the file now exists.
    if (message.isEmpty()) {
        QVERIFY(w.dialogs->messages.isEmpty());
        QVERIFY(QFileInfo::exists(path("menu.cbr")));
        return;
    }
    // Refused: exactly one warning with its caption, icon and single Ok button, and the file left
    // as it was.
    QCOMPARE(w.dialogs->messages.size(), 1);
    const brisa::testing::RecordedMessage& shown = w.dialogs->messages.first();
    QCOMPARE(shown.text, message);
    QCOMPARE(shown.caption, QStringLiteral("Warning..."));
    QCOMPARE(shown.icon, QMessageBox::Warning);
    QCOMPARE(shown.buttons, QMessageBox::Ok);
    QCOMPARE(contents(path("menu.cbr")), before);
}

// ---------------------------------------------------------------------- New

void FileCommandsTest::newAfterTheSavePrompt_data() {
    QTest::addColumn<int>("answer");
    // An empty first lane makes the save behind Yes refused, and with it the New.
    QTest::addColumn<bool>("laneEmpty");  // makes the save of a Yes fail
    QTest::addColumn<bool>("carriedOut");

    QTest::newRow("Cancel") << int(QMessageBox::Cancel) << false << false;
    QTest::newRow("No") << int(QMessageBox::No) << false << true;
    QTest::newRow("Yes, saved") << int(QMessageBox::Yes) << false << true;
    QTest::newRow("Yes, save refused") << int(QMessageBox::Yes) << true << false;
}

void FileCommandsTest::newAfterTheSavePrompt() {
    QFETCH(int, answer);
    QFETCH(bool, laneEmpty);
    QFETCH(bool, carriedOut);

    Window w;
    frmMain& f = w.window;
    // Saved once first, so a file name and a title exist that a New must clear or a cancelled New
    // must keep.
    w.dialogs->files.enqueue(path("menu.cbr"));
    QVERIFY(f.saveAsNewMenuFile());

    // Three changes a carried-out New must discard: a cook time, the first lane (9 is not the
    // default there) and a lane of a user group.
    Window::product(7).cookTime = 999;
    Window::library().lanes.laneProduct[0][0] = laneEmpty ? 0 : 9;
    Window::library().lanes.laneProduct[4][20] = 33;  // a user group's carried lane
    wanderOff(w);

    w.dialogs->answers.enqueue(static_cast<QMessageBox::StandardButton>(answer));
    f.msiNew->trigger();

    // The prompt is always the first message, with Yes, No and Cancel.
    const brisa::testing::RecordedMessage& prompt = w.dialogs->messages.first();
    QCOMPARE(prompt.text, kSavePrompt);
    QCOMPARE(prompt.caption, QStringLiteral("Save..."));
    QCOMPARE(prompt.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Only a refused save adds a message after the prompt.
    QCOMPARE(w.dialogs->messageTexts().mid(1),
             laneEmpty ? QStringList{kSelectAllLanes} : QStringList{});
    if (answer == QMessageBox::Yes && !laneEmpty) {
        // Yes saved the change of cook time into the existing file before the menu was replaced.
        QCOMPARE(FileMenu(path("menu.cbr")).library->products[7].cookTime, 999);
    }

    // Not carried out: the changed menu, the current product, the shown view, the title and the
    // file name all stay.
    if (!carriedOut) {
        QCOMPARE(Window::product(7).cookTime, 999);
        QCOMPARE(state(f).currentProduct, 1);
        QVERIFY(f.isSegmentedCookViewShown());
        QCOMPARE(f.windowTitle(), QStringLiteral("Brisa Plattor - menu.cbr"));
        QCOMPARE(f.document().fileName(), path("menu.cbr"));
        return;
    }
    // Carried out: product 7 has its default cook time of 180 again, and the window starts over
    // with no file name.
    QCOMPARE(Window::product(7).cookTime, 180);
    verifyStartedOver(w);
    QCOMPARE(f.windowTitle(), kBareTitle);
    QVERIFY(f.document().fileName().isEmpty());
    // New loads 17 images.
    QCOMPARE(f.document().menuForTesting().images.count(), 17);
    // The default lanes again, and nothing else of the lane record survives.
    const std::uint8_t expected[] = {1, 1, 2, 2, 3, 3, 1, 1, 2, 2, 3, 3};
    QVERIFY(std::memcmp(Window::library().lanes.laneProduct[0], expected, sizeof expected) == 0);
    QCOMPARE(Window::library().lanes.laneProduct[4][20], 0);
}

// --------------------------------------------------------------------- Open

void FileCommandsTest::openReadsTheFileAndStartsOver() {
    Window w;
    frmMain& f = w.window;
    // Values that differ from the defaults, so that each one read back proves it came from the
    // file.
    Window::product(4).cookTime = 321;
    // An image index past the images is kept in the file and caught when Open shows product 0.
    Window::product(0).imageIndex = 30;  // beyond the file's 17 images
    Window::library().lanes.laneProduct[0][5] = 10;
    Window::library().lanes.laneProduct[6][23] = 40;
    // With a group count of 2, the emptied name of group 3 does not stop the save below.
    Window::groups().groupCount = 2;
    std::memset(Window::groups().groupNames[0][3], 0, brisa::kGroupNameBytes);
    w.dialogs->files.enqueue(path("menu.cbr"));
    QVERIFY(f.saveAsNewMenuFile());

    w.dialogs->answers.enqueue(QMessageBox::No);
    // New first, so the window holds defaults (product 4's cook time 420) that Open must
    // overwrite.
    f.newMenuFile();
    QCOMPARE(Window::product(4).cookTime, 420);
    wanderOff(w);
    // Drops New's prompt, so the messages checked below start at Open's prompt.
    w.dialogs->messages.clear();

    w.dialogs->answers.enqueue(QMessageBox::No);
    w.dialogs->files.enqueue(path("menu.cbr"));
    f.msiOpen->trigger();

    // The last dialog shown was Open's, with the same filter as Save.
    QCOMPARE(w.dialogs->fileDialogFilters.last(), QStringLiteral("Korvo CBR Files|*.cbr"));
    QCOMPARE(Window::product(4).cookTime, 321);
    QCOMPARE(Window::library().lanes.laneProduct[0][5], 10);
    QCOMPARE(Window::library().lanes.laneProduct[6][23], 40);
    QCOMPARE(Window::groups().groupCount, 2);
    QCOMPARE(f.document().fileName(), path("menu.cbr"));
    QCOMPARE(f.windowTitle(), QStringLiteral("Brisa Plattor - menu.cbr"));
    // The first product is shown, and its image index is repaired on the way.
    QCOMPARE(w.dialogs->messageTexts(), (QStringList{kSavePrompt, QStringLiteral("Image index is invalid")}));
    QCOMPARE(Window::product(0).imageIndex, 0);
    verifyStartedOver(w);
    QVERIFY(w.dialogs->unexpected.isEmpty());
}

void FileCommandsTest::openThatFailsLoadsTheDefaultMenuWithoutLanes_data() {
    QTest::addColumn<QString>("kind");
    // Compared with startsWith, since the messages may go on after these words.
    QTest::addColumn<QString>("message");  // how the message begins

    QTest::newRow("header damaged") << "damaged" << "File read failed. Header CRC error!";
    QTest::newRow("cut short")
        << "short" << "File read failed. The file ends after 197284 bytes, inside the groups record!";
    QTest::newRow("empty") << "empty" << "File read failed. The file is empty!";
    QTest::newRow("shorter than the header")
        << "header" << "File read failed. The file ends after 300 bytes, inside the header!";
    QTest::newRow("record beyond the end")
        << "beyond" << "File read failed. The file ends after 197384 bytes, before Image# 1 at byte 500000!";
    QTest::newRow("missing") << "missing" << "Could not open";
#ifdef __unix__
    // Refused at once: nothing waits for a writer to come to the pipe.
    QTest::newRow("named pipe") << "pipe" << "Could not open \"%1\": it is a named pipe, not a file";
#endif
}

void FileCommandsTest::openThatFailsLoadsTheDefaultMenuWithoutLanes() {
    QFETCH(QString, kind);
    QFETCH(QString, message);

    Window w;
    frmMain& f = w.window;
    w.dialogs->files.enqueue(path("good.cbr"));
    QVERIFY(f.saveAsNewMenuFile());
    QByteArray bytes = contents(path("good.cbr"));
    const QString bad = path("bad.cbr");
    if (kind == "damaged") {
        // Flips one bit of byte 2, inside the part of the header the CRC covers, so the header
        // check fails.
        bytes[2] = static_cast<char>(bytes[2] ^ 0x01);
        writeBytes(bad, bytes);
    } else if (kind == "short") {
        // 100 bytes short of the full size: 197384 - 100 = 197284, which the expected message
        // names.
        writeBytes(bad, bytes.left(bytes.size() - 100));
    } else if (kind == "header") {
        // 300 bytes is less than the header, so the read stops inside it.
        writeBytes(bad, bytes.left(300));
    } else if (kind == "empty") {
        writeBytes(bad, {});
    } else if (kind == "beyond") {
        // The whole file, its header intact to its CRC, but the header puts
        // the first picture past the end.
        const std::int32_t offset = 500000;
        // Places the offset where the library record's icon offsets lie in the file, then
        // recomputes the CRC over bytes 2 onward of the header and stores it in the first two
        // bytes, so the header passes and the reader reaches the bad offset.
        std::memcpy(bytes.data() + offsetof(brisa::ProductLibrary, iconOffsets), &offset, sizeof offset);
        const std::uint16_t crc = brisa::Utility_getCRC16(bytes.constData() + 2, brisa::kHeaderBytes - 2);
        std::memcpy(bytes.data(), &crc, sizeof crc);
        writeBytes(bad, bytes);
    }
#ifdef __unix__
    // Should Open wait on the pipe, a writer comes after a second to end the
    // wait, and the test fails.
    std::optional<brisa::test::PipeWatchdog> watchdog;
    // The watchdog makes the named pipe at the file's path; the expected message gets that path
    // through arg.
    if (kind == "pipe") {
        watchdog.emplace(QFile::encodeName(bad).toStdString());
        QVERIFY(watchdog->made());
        message = message.arg(bad);
    }
#endif
    // Changes and wandering that a failed Open must discard, just like a successful one.
    Window::product(7).cookTime = 999;
    wanderOff(w);

    w.dialogs->answers.enqueue(QMessageBox::No);
    w.dialogs->files.enqueue(bad);
    // No to the prompt, then the bad file: Open reports failure.
    QVERIFY(!f.openMenuFile());
#ifdef __unix__
    if (watchdog) {
        // Set when the watchdog had to come to the pipe, meaning Open blocked on it.
        QVERIFY2(!watchdog->waited(), "Open waited on the pipe");
    }
#endif

    const QStringList texts = w.dialogs->messageTexts();
    // Exactly two messages: the save prompt and the read failure, the latter with no caption and
    // only Ok.
    QCOMPARE(texts.size(), 2);
    QVERIFY2(texts[1].startsWith(message), qPrintable(texts[1]));
    QCOMPARE(w.dialogs->messages[1].caption, QString());
    QCOMPARE(w.dialogs->messages[1].buttons, QMessageBox::Ok);
    // After a failed Open the default menu is loaded, with its 17 images, no file name and a bare
    // title.
    QCOMPARE(Window::product(7).cookTime, 180);
    QCOMPARE(f.document().menuForTesting().images.count(), 17);
    QCOMPARE(f.windowTitle(), kBareTitle);
    QVERIFY(f.document().fileName().isEmpty());
    verifyStartedOver(w);
    const auto& lanes = Window::library().lanes.laneProduct;
    // sizeof gives the byte size of the whole two-dimensional array and each element is one byte,
    // so every lane of every group must be 0.
    QVERIFY(std::all_of(&lanes[0][0], &lanes[0][0] + sizeof lanes, [](std::uint8_t lane) { return lane == 0; }));

    // Without lanes the menu cannot be saved, not even by a prompt's Yes.
    w.dialogs->messages.clear();
    // All lanes empty: Save is refused before any file dialog opens.
    f.msiSave->trigger();
    QCOMPARE(w.dialogs->messageTexts(), QStringList{kSelectAllLanes});
    QVERIFY(w.dialogs->unexpected.isEmpty());
}

void FileCommandsTest::openCancelledChangesNothing_data() {
    QTest::addColumn<int>("answer");
    // Cancel at the prompt ends Open at once; No and Yes go on to a file dialog that is cancelled
    // here.
    QTest::addColumn<bool>("dialogShown");

    QTest::newRow("Cancel at the prompt") << int(QMessageBox::Cancel) << false;
    QTest::newRow("No, then the dialog cancelled") << int(QMessageBox::No) << true;
    QTest::newRow("Yes, saved, then the dialog cancelled") << int(QMessageBox::Yes) << true;
}

void FileCommandsTest::openCancelledChangesNothing() {
    QFETCH(int, answer);
    QFETCH(bool, dialogShown);

    Window w;
    frmMain& f = w.window;
    w.dialogs->files.enqueue(path("menu.cbr"));
    QVERIFY(f.saveAsNewMenuFile());
    Window::product(7).cookTime = 999;
    wanderOff(w);
    // Counted beforehand, so the check below can tell whether Open showed its file dialog.
    const int filtersBefore = static_cast<int>(w.dialogs->fileDialogFilters.size());

    w.dialogs->answers.enqueue(static_cast<QMessageBox::StandardButton>(answer));
    if (dialogShown) {
        w.dialogs->files.enqueue(QString());
    }
    // Every row ends with Open cancelled, so it returns false.
    QVERIFY(!f.openMenuFile());

    QCOMPARE(static_cast<int>(w.dialogs->fileDialogFilters.size()), filtersBefore + (dialogShown ? 1 : 0));
    QCOMPARE(Window::product(7).cookTime, 999);
    // The wandering from before is kept: product 1 current, French, segmented view.
    QCOMPARE(state(f).currentProduct, 1);
    QCOMPARE(state(f).currentInputLanguage, 1);
    QVERIFY(f.isSegmentedCookViewShown());
    QCOMPARE(f.document().fileName(), path("menu.cbr"));
    QCOMPARE(f.windowTitle(), QStringLiteral("Brisa Plattor - menu.cbr"));
    // Yes saved 999 into the file before the dialog; otherwise the file still holds the default
    // 180.
    QCOMPARE(FileMenu(path("menu.cbr")).library->products[7].cookTime, answer == QMessageBox::Yes ? 999 : 180);
    QVERIFY(w.dialogs->unexpected.isEmpty());
}

// ------------------------------------------------------------ failed writes

void FileCommandsTest::failedWriteKeepsTheOldFileNameAndTitle() {
#ifndef __linux__
    QSKIP("needs a file size limit to make a write fail half way");
#else
    Window w;
    frmMain& f = w.window;
    const QString file = path("fryer1.cbr");
    w.dialogs->files.enqueue(file);
    QVERIFY(f.saveAsNewMenuFile());
    const QByteArray before = contents(file);
    Window::product(4).cookTime = 500;

    // The save stops half way through its 197384 bytes.
    std::optional<brisa::test::FileSizeLimit> limit(std::in_place, 100000);
    QVERIFY(limit->active());
    // Save, Save As and closing with Yes are all tried under the limit; their results are only
    // checked after the limit is lifted.
    const bool saveOk = f.saveMenuFile();
    w.dialogs->files.enqueue(path("fryer2.cbr"));
    const bool saveAsOk = f.saveAsNewMenuFile();
    // Queues Yes for the prompt, then closes; close returns false while the window stays open.
    const bool closed = [&] {
        w.dialogs->answers.enqueue(QMessageBox::Yes);
        return f.close();
    }();
    limit.reset();

    QVERIFY(!saveOk);
    QVERIFY(!saveAsOk);
    QVERIFY(!closed);
    QVERIFY(f.isVisible());
    const QStringList texts = w.dialogs->messageTexts();
    // Three write failures with no caption and only Ok, around the prompt in third place.
    QCOMPARE(texts.size(), 4);  // Save, Save As, then the prompt and its Save
    for (const int i : {0, 1, 3}) {
        QVERIFY2(texts[i].startsWith(QStringLiteral("Could not write")), qPrintable(texts[i]));
        QCOMPARE(w.dialogs->messages[i].caption, QString());
        QCOMPARE(w.dialogs->messages[i].buttons, QMessageBox::Ok);
    }
    QCOMPARE(texts[2], kSavePrompt);
    // The old file keeps its bytes, fryer2.cbr was never left behind, and no other file, hidden
    // ones included, remains in the folder.
    QCOMPARE(contents(file), before);
    QVERIFY(!QFileInfo::exists(path("fryer2.cbr")));
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("fryer1.cbr")});
    // A failed write keeps the old file name and title.
    QCOMPARE(f.document().fileName(), file);
    QCOMPARE(f.windowTitle(), QStringLiteral("Brisa Plattor - fryer1.cbr"));
#endif
}

// A disk too full for the larger menu, in a folder the user cannot write:
// Save As over the file there keeps the old file whole and says so; with room
// for just the growth, the new file is whole. The save runs in this test
// program started again without any privilege, on a small disk of its own
// (tests/support/small_disk.h); the environment tells it what to do.
void FileCommandsTest::saveOnANearlyFullDiskInAFolderTheUserCannotWrite() {
#ifndef __linux__
    QSKIP("needs Linux mount namespaces for a small disk");
#else
    // Set only in the re-executed child: that run opens the larger menu, saves it over the target
    // and compares its messages and title, then returns.
    const QString target = qEnvironmentVariable("BRISA_SMALL_DISK_TARGET");
    if (!target.isEmpty()) {
        Window w;
        frmMain& f = w.window;
        w.dialogs->answers.enqueue(QMessageBox::No);
        w.dialogs->files.enqueue(qEnvironmentVariable("BRISA_SMALL_DISK_SOURCE"));
        // No to the prompt, then the larger menu, with 29 images.
        QVERIFY(f.openMenuFile());
        QCOMPARE(f.document().menuForTesting().images.count(), 29);
        w.dialogs->files.enqueue(target);
        f.msiSaveAs->trigger();
        const QString expected = qEnvironmentVariable("BRISA_SMALL_DISK_MESSAGE");
        // No expected message means the save had room: only the prompt, and the title follows the
        // target, menu.cbr; otherwise the error follows the prompt and the title stays with
        // larger.cbr.
        if (expected.isEmpty()) {
            QCOMPARE(w.dialogs->messageTexts(), QStringList{kSavePrompt});
            QCOMPARE(f.windowTitle(), QStringLiteral("Brisa Plattor - menu.cbr"));
        } else {
            QCOMPARE(w.dialogs->messageTexts(), (QStringList{kSavePrompt, expected}));
            QCOMPARE(f.windowTitle(), QStringLiteral("Brisa Plattor - larger.cbr"));
        }
        return;
    }

    // The parent run: writes the larger menu, and builds the bytes of a smaller menu to stand in
    // the target file.
    const std::string larger = path("larger.cbr").toStdString();
    brisa::Menu menu = brisa::test::defaultMenu(28);
    QVERIFY(brisa::writeMenuFile(larger, *menu.library, *menu.groups, menu.images).ok);
    menu = brisa::test::defaultMenu(16);
    const std::vector<std::uint8_t> old = brisa::buildMenuFile(*menu.library, *menu.groups, menu.images);
    const std::filesystem::path disk = path("disk").toStdString();
    const std::filesystem::path file = disk / "menus" / "menu.cbr";
    const std::string program = QCoreApplication::applicationFilePath().toStdString();
    // Two runs: first without room for the larger file, then with room for just its growth.
    for (const bool room : {false, true}) {
        std::filesystem::create_directory(disk);
        const brisa::test::SmallDiskOutcome outcome = brisa::test::runOnSmallDisk({
            disk,
            1024 * 1024,
            [&] {
                // The old file is put in place, then the folder made read and execute only for its
                // owner, so no new entry can be created in it.
                std::filesystem::create_directory(disk / "menus");
                brisa::test::writeFile(file, old);
                std::filesystem::permissions(disk / "menus", std::filesystem::perms::owner_read |
                                                                 std::filesystem::perms::owner_exec);
                // With room: the growth from the old size to a 29-image file, plus 16 KiB; without
                // room: only 16 KiB.
                brisa::test::leaveFree(disk, room ? brisa::menuFileSize(29) - old.size() + 16 * 1024 : 16 * 1024);
            },
            [&] {
                // The expected failure text, built from the same message parts the program uses,
                // with the text for ENOSPC.
                const std::string message = brisa::messages::couldNot("write", file.string(), std::strerror(ENOSPC)) +
                                            brisa::messages::kFileUnchanged;
                ::setenv("BRISA_SMALL_DISK_TARGET", file.c_str(), 1);
                ::setenv("BRISA_SMALL_DISK_SOURCE", larger.c_str(), 1);
                ::setenv("BRISA_SMALL_DISK_MESSAGE", room ? "" : message.c_str(), 1);
                ::execl(program.c_str(), program.c_str(), "saveOnANearlyFullDiskInAFolderTheUserCannotWrite",
                        static_cast<char*>(nullptr));
                return 126;
            },
            [&] {
                // Prints "old" when the file bytes are unchanged, the image count when the file
                // reads back whole, and "damaged" otherwise; the last printed line is what the
                // check below compares.
                FileMenu saved(QString::fromStdString(file.string()));
                std::printf("%s\n", brisa::test::readFile(file) == old ? "old"
                                     : saved.ok ? (std::to_string(saved.images.count()) + " images").c_str()
                                                : "damaged");
            },
        });
        // Removes the now empty mount point before the next run makes it again.
        std::filesystem::remove(disk);
        // No mount namespace here: the test is skipped, not failed.
        if (!outcome.available) {
            QSKIP(qPrintable(QStringLiteral("no mount namespace for a small disk here: ") +
                             QString::fromStdString(outcome.why)));
        }
        // The child's exit code must be 0; its output is shown on failure.
        QVERIFY2(outcome.status == 0, outcome.output.c_str());
        // The run without room must leave the old file; the run with room must give a whole
        // 29-image file.
        QVERIFY2(outcome.output.ends_with(room ? "29 images\n" : "old\n"), outcome.output.c_str());
    }
#endif
}

// ------------------------------------------------------------------ closing

// Two editors and one file: this one opened fryer1.cbr (cook temperature 340
// for product 4) and changed nothing; another program then wrote 330 there.
// Saving here asks before that is overwritten, for Save and for closing's
// save alike; a file only touched, or gone, is saved without a question.
void FileCommandsTest::saveAsksBeforeOverwritingAChangeMadeElsewhere_data() {
    QTest::addColumn<QString>("elsewhere");  // what the other program does to the file
    QTest::addColumn<QString>("command");    // "save" or "close"
    // 0 Overwrite, 1 Save As..., 2 Cancel, as listed in the question's choices.
    QTest::addColumn<int>("choice");         // the button chosen; -1: no question expected
    QTest::addColumn<int>("fileHolds");      // product 4's temperature in fryer1.cbr afterwards

    QTest::newRow("changed, Overwrite") << "rewrite" << "save" << 0 << 340;
    QTest::newRow("changed, Save As...") << "rewrite" << "save" << 1 << 330;
    QTest::newRow("changed, Cancel") << "rewrite" << "save" << 2 << 330;
    QTest::newRow("changed, closing, Overwrite") << "rewrite" << "close" << 0 << 340;
    QTest::newRow("changed, closing, Cancel") << "rewrite" << "close" << 2 << 330;
    QTest::newRow("only touched") << "touch" << "save" << -1 << 340;
    QTest::newRow("removed") << "remove" << "save" << -1 << 340;
}

void FileCommandsTest::saveAsksBeforeOverwritingAChangeMadeElsewhere() {
    QFETCH(QString, elsewhere);
    QFETCH(QString, command);
    QFETCH(int, choice);
    QFETCH(int, fileHolds);

    const QString file = path("fryer1.cbr");
    const std::filesystem::path filePath(file.toStdU16String());
    // Written first and then opened in the window, so the window knows the file as opened here.
    brisa::Menu menu = brisa::test::defaultMenu(0);
    QVERIFY(brisa::writeMenuFile(filePath, menu).ok);
    Window w;
    frmMain& f = w.window;
    w.dialogs->answers.enqueue(QMessageBox::No);
    w.dialogs->files.enqueue(file);
    f.msiOpen->trigger();
    QCOMPARE(f.document().fileName(), file);
    QCOMPARE(Window::product(3).cookTemp, 340);

    if (elsewhere == "rewrite") {
        // Same length, other bytes: only a comparison of the contents can notice the change.
        menu.library->products[3].cookTemp = 330;  // the same length, other bytes
        QVERIFY(brisa::writeMenuFile(filePath, menu).ok);
    } else if (elsewhere == "touch") {
        // Only the modification time moves, by one hour; the contents stay, and no question is
        // expected.
        std::filesystem::last_write_time(filePath,
                                         std::filesystem::last_write_time(filePath) + std::chrono::hours(1));
    } else {
        QVERIFY(QFile::remove(file));
    }
    w.dialogs->messages.clear();
    // Queued even when no question is expected; it is cleared afterwards so it cannot answer a
    // later one.
    w.dialogs->choices.enqueue(choice);
    if (choice == 1) {
        w.dialogs->files.enqueue(path("fryer2.cbr"));
    }
    if (command == "save") {
        f.msiSave->trigger();
    } else {
        // Closing: Yes at the save prompt leads to the save, and then to the question; only
        // Overwrite lets the window close.
        w.dialogs->answers.enqueue(QMessageBox::Yes);
        f.msiExit->trigger();
        QCOMPARE(f.isVisible(), choice != 0);
        // Takes the save prompt off the list, so only the overwrite question is left to check.
        QCOMPARE(w.dialogs->messages.takeFirst().text, kSavePrompt);
    }

    if (choice < 0) {
        QVERIFY(w.dialogs->messages.isEmpty());
        w.dialogs->choices.clear();
    } else {
        QCOMPARE(w.dialogs->messages.size(), 1);
        const brisa::testing::RecordedMessage& question = w.dialogs->messages.first();
        QCOMPARE(question.text, QStringLiteral("\"fryer1.cbr\" was changed on disk by another program since it was "
                                               "opened or saved here. Overwrite it?"));
        QCOMPARE(question.caption, QStringLiteral("Save..."));
        QCOMPARE(question.icon, QMessageBox::Warning);
        QCOMPARE(question.choices, (QStringList{"Overwrite", "Save As...", "Cancel"}));
    }
    QVERIFY(w.dialogs->unexpected.isEmpty());
    // Overwrite writes 340 back; Save As and Cancel leave the other program's 330.
    QCOMPARE(FileMenu(file).library->products[3].cookTemp, fileHolds);
    // Save As makes fryer2.cbr the current file, and the title follows it.
    const QString current = choice == 1 ? path("fryer2.cbr") : file;
    QCOMPARE(f.document().fileName(), current);
    QCOMPARE(f.windowTitle(), QStringLiteral("Brisa Plattor - ") + QFileInfo(current).fileName());
    if (choice == 1) {
        // The new file holds this window's menu, with 340.
        QCOMPARE(FileMenu(current).library->products[3].cookTemp, 340);
    }

    // The next Save asks again only while the other program's change is
    // still on disk.
    if (command == "save") {
        w.dialogs->messages.clear();
        w.dialogs->choices.enqueue(2);
        f.msiSave->trigger();
        // Only after Cancel is the other program's change still on disk; after Overwrite or Save
        // As, or once a touched or removed file has been saved, Save asks nothing.
        QCOMPARE(w.dialogs->messages.size(), choice == 2 ? 1 : 0);
        w.dialogs->choices.clear();
        QVERIFY(w.dialogs->unexpected.isEmpty());
    }
}

void FileCommandsTest::closing_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("hasFile");
    // "" opens no dialog, "-" cancels the dialog, any other value is the name chosen in it.
    QTest::addColumn<QString>("saveDialog");  // answer of the save dialog, when one opens
    QTest::addColumn<bool>("laneEmpty");
    QTest::addColumn<bool>("closes");

    QTest::newRow("Cancel") << int(QMessageBox::Cancel) << true << "" << false << false;
    QTest::newRow("No") << int(QMessageBox::No) << true << "" << false << true;
    QTest::newRow("Yes, saved to the current file") << int(QMessageBox::Yes) << true << "" << false << true;
    QTest::newRow("Yes, saved as a new file") << int(QMessageBox::Yes) << false << "new.cbr" << false << true;
    QTest::newRow("Yes, save dialog cancelled") << int(QMessageBox::Yes) << false << "-" << false << false;
    QTest::newRow("Yes, save refused") << int(QMessageBox::Yes) << true << "" << true << false;
}

void FileCommandsTest::closing() {
    QFETCH(int, answer);
    QFETCH(bool, hasFile);
    QFETCH(QString, saveDialog);
    QFETCH(bool, laneEmpty);
    QFETCH(bool, closes);

    Window w;
    frmMain& f = w.window;
    if (hasFile) {
        w.dialogs->files.enqueue(path("menu.cbr"));
        QVERIFY(f.saveAsNewMenuFile());
    }
    Window::product(7).cookTime = 999;
    if (laneEmpty) {
        // The twelfth all-recipes lane emptied: the save behind Yes is refused and the window
        // stays.
        Window::library().lanes.laneProduct[0][11] = 0;
    }
    w.dialogs->answers.enqueue(static_cast<QMessageBox::StandardButton>(answer));
    if (!saveDialog.isEmpty()) {
        // qPrintable turns the name into a temporary char string that path() uses at once.
        w.dialogs->files.enqueue(saveDialog == "-" ? QString() : path(qPrintable(saveDialog)));
    }

    f.msiExit->trigger();

    // The window closed when it is no longer visible.
    QCOMPARE(!f.isVisible(), closes);
    QCOMPARE(w.dialogs->messages.first().text, kSavePrompt);
    // Only a refused save adds a message after the prompt.
    QCOMPARE(w.dialogs->messageTexts().mid(1), laneEmpty ? QStringList{kSelectAllLanes} : QStringList{});
    QVERIFY(w.dialogs->unexpected.isEmpty());
    // The file to inspect: the current file, or new.cbr when it was chosen in the dialog, or none.
    const QString written = hasFile ? path("menu.cbr") : saveDialog == "new.cbr" ? path("new.cbr") : QString();
    if (!written.isEmpty()) {
        // Only Yes with every lane filled writes 999; otherwise the file keeps the default 180.
        const bool saved = answer == QMessageBox::Yes && !laneEmpty;
        QCOMPARE(FileMenu(written).library->products[7].cookTime, saved ? 999 : 180);
    }
}

// Creates the QApplication and runs every private slot, each data function row by row with init
// before each.
QTEST_MAIN(FileCommandsTest)
#include "file_commands_test.moc"
