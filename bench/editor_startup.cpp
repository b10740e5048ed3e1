// The editor's start-up as ui/main.cpp does it, until the first idle moment
// after the first paint. See bench/startup_vs_empty.sh.
#include <QApplication>
#include <QIcon>

#include "bench/first_idle.h"
#include "resources/default_images.h"
#include "ui/frm_main.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    application.setWindowIcon(QIcon(QLatin1String(brisa::kAppIconResource)));
    brisa::frmMain window;
    window.show();
    brisa::bench::FirstIdleAfterPaint probe;
    return QApplication::exec();
}
