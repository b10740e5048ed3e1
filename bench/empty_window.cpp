// The reference for the editor's start-up: an empty Qt main window of the
// editor's size (588 x 700), shown, until its first idle moment after the
// first paint. See bench/startup_vs_windows.sh.
#include <QApplication>
#include <QMainWindow>

#include "bench/first_idle.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.resize(588, 700);
    window.show();
    brisa::bench::FirstIdleAfterPaint probe;
    return QApplication::exec();
}
