// The editor's start-up as ui/main.cpp does it, until the first idle moment
// after the first paint. See bench/startup_vs_empty.sh.
#include <QApplication>

#include "bench/first_idle.h"
#include "ui/application.h"
#include "ui/frm_main.h"

int main(int argc, char* argv[]) {
    const std::future<void> warmingUp = brisa::startWarmingUp();
    QApplication application(argc, argv);
    // Done while the application object was made; from here on Qt itself
    // may load fontconfig's configuration (and drops it with the
    // application), which must never race the warm-up's loading.
    warmingUp.wait();
    brisa::prepareApplication(application);
    brisa::frmMain window;
    window.show();
    brisa::bench::FirstIdleAfterPaint probe;
    return QApplication::exec();
}
