// What the editor starts before its window exists: work that runs beside
// Qt's own start-up, and the style, the window icon and the desktop entry's
// name of the application object. ui/main.cpp and the start-up benchmark
// share it, so the benchmark starts what users start.
#pragma once

#include <QIcon>
#include <QProxyStyle>

#include <future>

class QApplication;

namespace brisa {

// Start-up work that needs nothing of Qt, run on a thread of its own while
// the application object is made: loading the system's font configuration
// (where Qt takes its fonts from fontconfig: some sixty files to parse, which
// Qt would otherwise do on the main thread when the window first measures a
// text), then decoding the start-up menu's pictures.
struct WarmUp {
    // Wait for this before anything of Qt may touch fontconfig: Qt loads
    // fontconfig's configuration itself when it first needs it and destroys
    // it with the application, and neither may overlap the loading here.
    std::future<void> fontsLoaded;
    // The whole work; destroying it waits for it, so it never outlives the
    // statics it uses.
    std::future<void> finished;
};

// Called in main() before the application object (after the command line,
// which may end the program at once).
[[nodiscard]] WarmUp startWarmingUp();

void prepareApplication(QApplication& application);

// The platform's style, drawn from the same pictures but read differently.
// Qt's Fusion style takes two pictures by file name, the menu bar's overflow
// arrow (when the bar is built) and a group box's frame (when one is first
// painted), and Qt, to learn a picture's format from its file, loads every
// image format plugin it has and the libraries those need: some milliseconds
// and a megabyte of memory at every start-up, for two PNGs of Qt's own. This
// style reads those pictures as PNGs straight away and draws them as Fusion
// does. Over any other style, or where a picture is not found, it changes
// nothing.
class EditorStyle : public QProxyStyle {
    Q_OBJECT
public:
    EditorStyle();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    bool overFusion() const;
};

}  // namespace brisa
