// Brisa Plattor: the menu file editor. `brisa-plattor [FILE]` opens FILE after
// start-up; see ui/command_line.h.
#include <QApplication>

#include <cstdio>

#include "ui/application.h"
#include "ui/command_line.h"
#include "ui/frm_main.h"

int main(int argc, char* argv[]) {
    // Read before anything starts: --help, --version and a wrong call need no
    // display, and none of the start-up work below.
    const brisa::CommandLine commandLine = brisa::parseCommandLine(brisa::argumentsOf(argc, argv));
    if (commandLine.action != brisa::CommandLine::Action::Run) {
        const bool refused = commandLine.action == brisa::CommandLine::Action::Refuse;
        std::fputs(commandLine.output.toLocal8Bit().constData(), refused ? stderr : stdout);
        return commandLine.exitCode;
    }

    const brisa::WarmUp warmUp = brisa::startWarmingUp();
    QApplication application(argc, argv);
    // From here on Qt itself may load fontconfig's configuration (and drops
    // it with the application): never while the warm-up loads it.
    warmUp.fontsLoaded.wait();
    brisa::prepareApplication(application);

    brisa::frmMain window;
    brisa::startEditor(window, commandLine);
    application.exec();
    return 0;
}
