// The editor's command line: `brisa-plattor [FILE]`, plus --help and
// --version. It is read first thing in main(), before the application object
// connects to the display: --help, --version and a wrong call are answered
// without one (in a terminal over ssh, say), and no window ever appears for
// them. The toolkit's own options (-platform, -style, -display, ...) are
// accepted and left to the application object.
#pragma once

#include <QString>
#include <QStringList>

namespace brisa {

struct CommandLine {
    enum class Action {
        Run,      // build the window; open `fileName` when it is not empty
        Exit,     // print `output` to standard output and end with `exitCode` 0
        Refuse,   // print `output` (a usage line) to standard error, end with 2
    };
    Action action = Action::Run;
    QString fileName;  // absolute path of FILE, or "" without one
    QString output;
    int exitCode = 0;
};

// Exit status of a refused command line, as most command-line programs use it.
inline constexpr int kUsageExitCode = 2;

// `arguments`: the program first, then what the user typed, the toolkit's
// options included.
CommandLine parseCommandLine(const QStringList& arguments);

// main()'s arguments as text, as QCoreApplication::arguments() reads them;
// needs no application object.
QStringList argumentsOf(int argc, const char* const* argv);

class frmMain;

// Shows the started window and, when the command line names a file, opens it
// as File, Open does once its dialog is confirmed: a file that cannot be read
// leaves the default menu, its message shown over the window.
void startEditor(frmMain& window, const CommandLine& commandLine);

}  // namespace brisa
