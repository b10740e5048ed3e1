// Brisa Plattor: the menu file editor. `brisa-plattor [FILE]` opens FILE after
// start-up; see ui/command_line.h.
#include <QApplication>
#include <QIcon>

#include <cstdio>

#include "resources/app_icon.h"
#include "ui/command_line.h"
#include "ui/frm_main.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const brisa::CommandLine commandLine = brisa::parseCommandLine(QApplication::arguments());
    if (commandLine.action != brisa::CommandLine::Action::Run) {
        const bool refused = commandLine.action == brisa::CommandLine::Action::Refuse;
        std::fputs(commandLine.output.toLocal8Bit().constData(), refused ? stderr : stdout);
        return commandLine.exitCode;
    }
    application.setWindowIcon(brisa::appIcon());
    // Ties the window to the installed desktop entry (task bar, icon).
    QGuiApplication::setDesktopFileName(QStringLiteral("brisa-plattor"));

    brisa::frmMain window;
    brisa::startEditor(window, commandLine);
    application.exec();
    return 0;
}
