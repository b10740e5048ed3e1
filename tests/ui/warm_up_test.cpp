// The start-up's warm-up thread reads the default pictures through Qt
// (QFile), and Qt takes the first thread that touches it as its main thread.
// On a busy machine the warm-up can get there before main() has made the
// application object: the window then never came, or froze. startWarmingUp()
// must leave the thread that runs main() Qt's main thread whatever another
// thread touches first. Here another thread touches Qt first, for certain,
// and stays alive while the application is made, as main() makes it.
// A plain program, not a QtTest one: QtTest makes the application object
// before any test runs.
#include <QApplication>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <future>
#include <thread>

#include "ui/application.h"

namespace {

// Qt's own word that the application object was made on a thread other than
// the one it takes as the main thread.
bool notOnMainThread = false;

void noteMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    std::fprintf(stderr, "%s\n", qPrintable(message));
    notOnMainThread = notOnMainThread || message.contains(QStringLiteral("not created in the main() thread"));
}

}  // namespace

int main(int argc, char* argv[]) {
    qInstallMessageHandler(noteMessage);
    const brisa::WarmUp warmUp = brisa::startWarmingUp();
    std::promise<void> touched;
    std::promise<void> applicationMade;
    std::thread early([&touched, made = applicationMade.get_future()] {
        { QFile file(QStringLiteral(":/icons/app_icon.png")); }
        touched.set_value();
        made.wait();
    });
    touched.get_future().wait();
    warmUp.fontsLoaded.wait();
    int status = 0;
    {
        QApplication application(argc, argv);
        applicationMade.set_value();
        early.join();
        if (notOnMainThread || application.thread() != QThread::currentThread()) {
            std::fputs("FAIL: another thread became the application's main thread\n", stderr);
            return 1;
        }
        bool ran = false;
        QTimer::singleShot(0, &application, [&ran] {
            ran = true;
            QApplication::quit();
        });
        QTimer::singleShot(5000, &application, [] { QApplication::exit(2); });
        status = QApplication::exec();
        if (!ran || status != 0) {
            std::fputs("FAIL: the event loop of main() does not run\n", stderr);
            return 1;
        }
    }
    std::puts("PASS");
    return 0;
}
