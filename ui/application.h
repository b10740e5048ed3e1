// What the editor starts before its window exists: work that runs beside
// Qt's own start-up, and the style, the window icon and the desktop entry's
// name of the application object. ui/main.cpp and the start-up benchmark
// share it, so the benchmark starts what users start.
#pragma once

#include <QIcon>
#include <QProxyStyle>

#include <future>
#include <unordered_map>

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
// which may end the program at once), on the thread that runs main(): it
// makes that thread Qt's main thread whatever the warm-up thread does first.
[[nodiscard]] WarmUp startWarmingUp();

// Qt looks for many of its icons in the desktop's icon themes first: some
// thousands of file look-ups whenever a message box or file dialog opens.
// After this no icon theme is searched and Qt shows its own pictures, as it
// does where no theme has the icon (the editor's style already answers most
// of them from those pictures).
void searchNoIconThemes();

// The style (EditorStyle, no icon themes), the window icon and the desktop
// entry's name.
void prepareApplication(QApplication& application);

// The platform's style, drawn from the same pictures but read differently.
// Qt's Fusion style takes its pictures by file name: the menu bar's overflow
// arrow (when the bar is built), a group box's frame (when one is first
// painted), and the standard icons of message boxes and file dialogs. To
// learn a picture's format from its file Qt loads every image format plugin
// it has and the libraries those need (some milliseconds and a megabyte), and
// before it takes a standard icon from its own pictures it searches the
// desktop's icon themes for one (thousands of file look-ups for each box or
// dialog that opens). This style reads Qt's pictures as PNGs straight away,
// makes each standard icon once, and searches no icon theme: every box and
// dialog shows the icons Fusion shows where no theme has them. The message
// boxes' four symbols (which Qt draws, not reads) are kept once made.
// Fusion draws a scroll bar's groove and handle with gradients, which Qt
// splits among its thread pool once a bar is more than some ninety pixels
// long: every repaint of a list's scroll bar (a dialog opening over the
// window, the focus moving) waited for other threads, for milliseconds on a
// busy machine. This style keeps each scroll bar's picture, drawn by Fusion,
// for as long as nothing it shows changes. Over any other style, or where a
// picture is not found, it changes nothing.
class EditorStyle : public QProxyStyle {
    Q_OBJECT
public:
    EditorStyle();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;

private:
    bool overFusion() const;

    // Standard icons made so far, by icon and direction.
    mutable std::unordered_map<int, QIcon> icons_;
};

}  // namespace brisa
