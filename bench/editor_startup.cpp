// The editor's start-up as ui/main.cpp does it, until the first idle moment
// after the first paint. See bench/startup_vs_empty.sh.
#include <QApplication>

#include "bench/first_idle.h"
#include "ui/application.h"
#include "ui/frm_main.h"

int main(int argc, char* argv[]) {
    const brisa::WarmUp warmUp = brisa::startWarmingUp();
    QApplication application(argc, argv);
    // From here on Qt itself may load fontconfig's configuration (and drops
    // it with the application): never while the warm-up loads it.
    warmUp.fontsLoaded.wait();
    brisa::prepareApplication(application);
    brisa::frmMain window;
    window.show();
    brisa::bench::FirstIdleAfterPaint probe;
    return QApplication::exec();
}
