// The editor's start-up as ui/main.cpp does it, FILE opened when given, until
// the first idle moment after the first paint. See bench/startup_vs_windows.sh.
//   editor_startup [--close] [FILE]
// --close: at that moment the window is closed as a user closes it, "Save
// menu file?" answered No once it has painted, and the program ends as the
// editor ends (the window and the application destroyed, the start-up's
// thread waited for), with exit status 0; any other message box ends it with
// status 3. bench/startup_stress.sh starts it so, many times over.
#include <QApplication>
#include <QMessageBox>
#include <QAbstractButton>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "bench/first_idle.h"
#include "ui/application.h"
#include "ui/command_line.h"
#include "ui/frm_main.h"
#include "ui/messages.h"

namespace {

// Answers "Save menu file?" with No at its first paint.
class SaveQuestionAnswerer : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = event->type() == QEvent::Paint ? qobject_cast<QMessageBox*>(watched) : nullptr;
        if (box != nullptr && !answered_) {
            answered_ = true;
            QAbstractButton* no = box->button(QMessageBox::No);
            if (box->text() != QString::fromUtf8(brisa::kSavePrompt) || no == nullptr) {
                std::fprintf(stderr, "editor_startup: unexpected message: %s\n", qPrintable(box->text()));
                std::_Exit(3);
            }
            QTimer::singleShot(0, no, &QAbstractButton::click);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool answered_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    const bool close = argc > 1 && std::strcmp(argv[1], "--close") == 0;
    if (close) {
        --argc;
        std::memmove(argv + 1, argv + 2, sizeof(char*) * static_cast<std::size_t>(argc));
    }
    const brisa::CommandLine commandLine = brisa::parseCommandLine(brisa::argumentsOf(argc, argv));
    if (commandLine.action != brisa::CommandLine::Action::Run) {
        std::fputs(commandLine.output.toLocal8Bit().constData(), stderr);
        return commandLine.exitCode;
    }
    const brisa::WarmUp warmUp = brisa::startWarmingUp();
    QApplication application(argc, argv);
    // From here on Qt itself may load fontconfig's configuration (and drops
    // it with the application): never while the warm-up loads it.
    warmUp.fontsLoaded.wait();
    brisa::prepareApplication(application);
    brisa::frmMain window;
    SaveQuestionAnswerer answerer;
    std::function<void()> closing;
    if (close) {
        application.installEventFilter(&answerer);
        closing = [&window] { QTimer::singleShot(0, &window, &QWidget::close); };
    }
    brisa::bench::FirstIdleAfterPaint probe(closing);
    brisa::startEditor(window, commandLine);
    QApplication::exec();
    return 0;
}
