// `brisa-plattor [FILE]`: the real program answers --help, --version and wrong
// calls with no display to connect to, and builds no window for them; a FILE
// given at start-up is opened as File, Open opens a chosen file, failures
// included.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include "ui/command_line.h"
#include "window_fixture.h"

using brisa::CommandLine;
using brisa::frmMain;
using brisa::testing::Window;

namespace {

const QString kProgram = QStringLiteral(BRISA_PLATTOR_PATH);
const QString kUsage = QStringLiteral("Usage: brisa-plattor [--help] [--version] [FILE]\n");

CommandLine parse(const QStringList& arguments) {
    return brisa::parseCommandLine(QStringList{QStringLiteral("brisa-plattor")} + arguments);
}

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void realProgram_data();
    void realProgram();
    void fileArgument_data();
    void fileArgument();
    void fileGivenAtStartUpIsOpened();
    void fileGivenAtStartUpThatFails_data();
    void fileGivenAtStartUpThatFails();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString path(const char* name) const { return dir_->filePath(QLatin1String(name)); }
    // Saves the default menu with product 5's cook time changed to 321 s.
    void saveChangedMenu(const QString& fileName);
};

void CommandLineTest::initTestCase() {
    QApplication::setQuitOnLastWindowClosed(false);
}

void CommandLineTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void CommandLineTest::saveChangedMenu(const QString& fileName) {
    Window w;
    Window::product(4).cookTime = 321;
    w.dialogs->files.enqueue(fileName);
    QVERIFY(w.window.saveAsNewMenuFile());
}

// The installed program as a user starts it in a terminal without a display
// (over ssh, say). Each of these calls must end by itself: had it connected to
// a display, it would abort; had it built the window, it would wait in the
// event loop and never finish. The toolkit's own options are accepted.
void CommandLineTest::realProgram_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");  // all of standard output
    QTest::addColumn<QString>("err");  // all of standard error

    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << 2 << ""
                                    << "brisa-plattor: Unknown option 'frobnicate'.\n" + kUsage;
    QTest::newRow("short option") << QStringList{"-x", "menu.cbr"} << 2 << ""
                                  << "brisa-plattor: Unknown option 'x'.\n" + kUsage;
    QTest::newRow("two files") << QStringList{"a.cbr", "b.cbr"} << 2 << ""
                               << "brisa-plattor: only one file can be opened\n" + kUsage;
    QTest::newRow("empty file name") << QStringList{""} << 2 << ""
                                     << "brisa-plattor: the file name is empty\n" + kUsage;
    QTest::newRow("version") << QStringList{"--version"} << 0 << "Brisa Plattor 16.00.003\n" << "";
    QTest::newRow("help before a file") << QStringList{"--help", "menu.cbr"} << 0 << "help" << "";
    QTest::newRow("help") << QStringList{"--help"} << 0 << "help" << "";
    QTest::newRow("toolkit options, then version")
        << QStringList{"-platform", "xcb", "-style=fusion", "--display", ":9", "-reverse", "--version"} << 0
        << "Brisa Plattor 16.00.003\n" << "";
    QTest::newRow("toolkit option, then two files") << QStringList{"-qwindowtitle", "a b", "a.cbr", "b.cbr"} << 2
                                                    << "" << "brisa-plattor: only one file can be opened\n" + kUsage;
    QTest::newRow("toolkit option without its value") << QStringList{"-style"} << 2 << ""
                                                      << "brisa-plattor: Missing value after '-style'.\n" + kUsage;
}

void CommandLineTest::realProgram() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QLatin1String(display));
    }
    program.setProcessEnvironment(environment);
    program.start(kProgram, arguments);
    QVERIFY(program.waitForStarted());
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        QFAIL("the program did not end by itself");
    }
    const QString standardOut = QString::fromLocal8Bit(program.readAllStandardOutput());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), err);
    if (out == "help") {
        QVERIFY2(standardOut.startsWith(kUsage), qPrintable(standardOut));
        QVERIFY(standardOut.contains(QStringLiteral("--version")));
    } else {
        QCOMPARE(standardOut, out);
    }
}

void CommandLineTest::fileArgument_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("fileName");  // relative to the working folder

    QTest::newRow("none") << QStringList{} << "";
    QTest::newRow("relative") << QStringList{"menus/fryer 1.cbr"} << "menus/fryer 1.cbr";
    QTest::newRow("after --") << QStringList{"--", "-odd.cbr"} << "-odd.cbr";
    // Qt takes these itself, values included, once the application is made.
    QTest::newRow("after toolkit options")
        << QStringList{"-style", "fusion", "-platform", "offscreen", "-widgetcount", "menu.cbr"} << "menu.cbr";
    QTest::newRow("before a toolkit option") << QStringList{"menu.cbr", "--qwindowgeometry", "800x600"} << "menu.cbr";
}

void CommandLineTest::fileArgument() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, fileName);

    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir_->path()));
    const CommandLine commandLine = parse(arguments);
    QVERIFY(QDir::setCurrent(before));

    QCOMPARE(commandLine.action, CommandLine::Action::Run);
    // The window keeps a full path, whatever the working folder is later.
    QCOMPARE(commandLine.fileName, fileName.isEmpty() ? QString() : QDir(dir_->path()).filePath(fileName));
}

void CommandLineTest::fileGivenAtStartUpIsOpened() {
    saveChangedMenu(path("fryer1.cbr"));

    Window w;
    frmMain& f = w.window;
    QCOMPARE(Window::product(4).cookTime, 420);
    brisa::startEditor(f, parse({path("fryer1.cbr")}));

    QCOMPARE(Window::product(4).cookTime, 321);
    QCOMPARE(f.document().fileName(), path("fryer1.cbr"));
    QCOMPARE(f.windowTitle(), QStringLiteral("Brisa Plattor - fryer1.cbr"));
    QVERIFY(f.isVisible());
    QVERIFY(f.isProductViewShown());
    QCOMPARE(state(f).currentProduct, 0);
    // No save prompt and no file dialog: the user already chose the file.
    QCOMPARE(w.dialogs->messageTexts(), QStringList{});
    QVERIFY(w.dialogs->unexpected.isEmpty());

    // Save writes back to it without asking for a name.
    Window::product(4).cookTime = 300;
    f.msiSave->trigger();
    QVERIFY(w.dialogs->unexpected.isEmpty());
    Window again;
    brisa::startEditor(again.window, parse({path("fryer1.cbr")}));
    QCOMPARE(Window::product(4).cookTime, 300);
}

void CommandLineTest::fileGivenAtStartUpThatFails_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");  // how the reader's message begins

    QTest::newRow("damaged header") << "damaged" << "File read failed. Header CRC error!";
    QTest::newRow("missing") << "missing" << "Could not open";
}

void CommandLineTest::fileGivenAtStartUpThatFails() {
    QFETCH(QString, kind);
    QFETCH(QString, message);

    const QString bad = path("bad.cbr");
    if (kind == "damaged") {
        saveChangedMenu(bad);
        QFile file(bad);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek(2));
        QVERIFY(file.putChar('\x07'));
    }

    Window w;
    frmMain& f = w.window;
    brisa::startEditor(f, parse({bad}));

    const QStringList texts = w.dialogs->messageTexts();
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts.first().startsWith(message), qPrintable(texts.first()));
    QCOMPARE(w.dialogs->messages.first().caption, QString());
    // The default menu, as after a failed File, Open: no lanes assigned.
    QCOMPARE(Window::product(4).cookTime, 420);
    const auto& lanes = Window::library().lanes.laneProduct;
    QVERIFY(std::all_of(&lanes[0][0], &lanes[0][0] + sizeof lanes, [](std::uint8_t lane) { return lane == 0; }));
    QVERIFY(f.document().fileName().isEmpty());
    QCOMPARE(f.windowTitle(), QStringLiteral("Brisa Plattor - "));
    QVERIFY(f.isProductViewShown());
    QVERIFY(w.dialogs->unexpected.isEmpty());
}

QTEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
