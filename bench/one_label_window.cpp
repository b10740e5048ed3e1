// The reference for the editor's start-up that shows text: a Qt 6 main
// window of the editor's size (588 x 700) holding one label, shown, until its
// first idle moment after the first paint. Unlike the empty window it loads
// the system's fonts and shapes and draws a line of text, as any window with
// text must. See bench/startup_vs_windows.sh.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "bench/first_idle.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.resize(588, 700);
    window.setCentralWidget(new QLabel(QStringLiteral("Menu Products")));
    window.show();
    brisa::bench::FirstIdleAfterPaint probe;
    return QApplication::exec();
}
