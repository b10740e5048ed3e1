// How long the editor keeps a user waiting: drives the editor as ui/main.cpp
// starts it (real message boxes and file dialogs) through a fixed script of
// clicks and keys, delivered as the platform delivers input, and times each
// from the input to the next idle moment (bench/input_to_idle.h). The script
// opens a menu file of 40 products with 40 pictures, shows the picture list,
// saves, asks and answers. Prints, per action, the median and 90th
// percentile of ROUNDS rounds, as a ratio to a click on a plain caption and
// in 60 Hz frames (16.7 ms), the processor time meanwhile, and the first
// round (run before them: nothing made or cached yet) on its own.
//   editor_latency [ROUNDS]          ROUNDS defaults to 11
// BRISA_LATENCY_TRACE=1 prints every action as it ends (with its end on the
// monotonic clock, to find it in a profile).
// Offscreen unless QT_QPA_PLATFORM (or -platform) says otherwise.
#include <QApplication>
#include <QFileDialog>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <time.h>

#include "bench/input_to_idle.h"
#include "menufile/menu_writer.h"
#include "tests/support/large_menu.h"
#include "ui/application.h"
#include "ui/command_line.h"
#include "ui/frm_main.h"
#include "ui/widgets.h"

namespace {

using brisa::bench::InputToIdle;

// A pause between actions, as between a user's clicks: what an action leaves
// for later (a file dialog's folder listing from its thread) is not charged
// to the next one.
constexpr int kPauseMs = 25;
constexpr double kFrameMs = 1000.0 / 60.0;
constexpr const char* kReference = "click on a caption (reference)";

QWidget* named(const char* name) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String(name)) {
            return top;
        }
        if (auto* found = top->findChild<QWidget*>(QLatin1String(name))) {
            return found;
        }
    }
    std::fprintf(stderr, "editor_latency: no control named %s\n", name);
    std::exit(1);
}

template <typename T>
T* modal() {
    auto* widget = qobject_cast<T*>(QApplication::activeModalWidget());
    if (widget == nullptr) {
        std::fprintf(stderr, "editor_latency: the expected dialog is not open\n");
        std::exit(1);
    }
    return widget;
}

// One input of the script: a left click at a place in a widget, a key
// pressed in a widget's window, or something done to the program directly
// (a file name filled in, as if typed), which is waited for but not timed.
struct Input {
    QWidget* widget = nullptr;
    QPoint at;
    Qt::Key key = Qt::Key_unknown;
    std::function<void()> direct;

    QWindow* window() const { return widget->window()->windowHandle(); }
    QPoint inWindow() const { return widget->mapTo(widget->window(), at); }
    bool isClick() const { return widget != nullptr && key == Qt::Key_unknown; }
};

Input clickAt(QWidget* widget, QPoint at) { return {widget, at, Qt::Key_unknown, {}}; }
Input clickOn(QWidget* widget) { return clickAt(widget, widget->rect().center()); }
Input keyIn(QWidget* widget, Qt::Key key) { return {widget, {}, key, {}}; }
Input doing(std::function<void()> action) { return {nullptr, {}, Qt::Key_unknown, std::move(action)}; }

// Delivered to the window as the platform delivers a mouse press and
// release, or a key press and release.
void deliver(const Input& input) {
    if (input.direct) {
        input.direct();
    } else if (input.isClick()) {
        QTest::mouseClick(input.window(), Qt::LeftButton, {}, input.inWindow());
    } else {
        QTest::keyClick(input.window(), input.key);
    }
}

// The menu bar's title of the menu `menuName`, which opens it.
Input menuTitle(const char* menuName) {
    auto* bar = qobject_cast<QMenuBar*>(named("msMain"));
    auto* menu = qobject_cast<QMenu*>(named(menuName));
    return clickAt(bar, bar->actionGeometry(menu->menuAction()).center());
}

// The item `actionName` of the open menu `menuName`.
Input menuItem(const char* menuName, const char* actionName) {
    auto* menu = qobject_cast<QMenu*>(named(menuName));
    auto* action = menu->findChild<QAction*>(QLatin1String(actionName));
    if (action == nullptr) {
        std::fprintf(stderr, "editor_latency: no menu item named %s\n", actionName);
        std::exit(1);
    }
    return clickAt(menu, menu->actionGeometry(action).center());
}

Input productRow(int row) {
    auto* grid = qobject_cast<QTableWidget*>(named("dgvMenuItems"));
    return clickAt(grid->viewport(), grid->visualRect(grid->model()->index(row, 1)).center());
}

Input link(const char* name) {
    auto* label = qobject_cast<brisa::LinkLabel*>(named(name));
    return clickAt(label, label->textRect().center());
}

Input boxButton(QMessageBox::StandardButton which) { return clickOn(modal<QMessageBox>()->button(which)); }

// The file dialog's name field filled in, as if typed, and focused.
Input fileName(const QString& path) {
    return doing([path] {
        auto* field = modal<QFileDialog>()->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        field->setText(path);
        field->setFocus();
    });
}

struct Step {
    std::string name;  // empty: done and waited for, not timed
    std::function<Input()> input;
};

std::vector<Step> script(const QString& fullMenuPath, const QString& folder) {
    auto saved = std::make_shared<int>(0);
    auto savedName = [folder, saved] { return folder + QStringLiteral("/saved-%1.cbr").arg(++*saved); };
    return {
        // A click on a caption moves the keyboard focus to the view (an open
        // editor is committed); the second one does nothing at all.
        {"", [] { return clickOn(named("lblProductList")); }},
        {kReference, [] { return clickOn(named("lblProductList")); }},
        {"product row", [] { return productRow(2); }},
        {"product row back", [] { return productRow(0); }},
        {"value editor opening", [] { return clickOn(named("txtCookTime")); }},
        {"value editor committed (Tab)", [] { return keyIn(named("txtCookTime"), Qt::Key_Tab); }},
        {"view: Menu Groups", [] { return link("lblMenuGroups"); }},
        {"view: Lane Products", [] { return link("linkLabel1"); }},
        {"view: Menu Products", [] { return link("lblMenuProducts"); }},
        {"File menu opening", [] { return menuTitle("msiFile"); }},
        {"\"Save menu file?\" appearing (Open)", [] { return menuItem("msiFile", "msiOpen"); }},
        {"open dialog appearing (No)", [] { return boxButton(QMessageBox::No); }},
        {"", [fullMenuPath] { return fileName(fullMenuPath); }},
        {"40-picture menu opened (Return)", [] { return keyIn(modal<QFileDialog>(), Qt::Key_Return); }},
        {"picture list, 40 pictures, opening", [] { return clickOn(named("btnImageList")); }},
        {"picture list closing", [] { return clickOn(named("btnClose")); }},
        {"picture choice, 40 pictures, opening", [] { return clickOn(named("pbProductImage")); }},
        {"picture choice cancelled", [] { return clickOn(named("btnCancel")); }},
        {"", [] { return menuTitle("msiFile"); }},
        {"save dialog appearing (Save As)", [] { return menuItem("msiFile", "msiSaveAs"); }},
        {"", [savedName] { return fileName(savedName()); }},
        {"40-picture menu saved (Return)", [] { return keyIn(modal<QFileDialog>(), Qt::Key_Return); }},
        {"", [] { return menuTitle("msiFile"); }},
        {"40-picture menu saved (File, Save)", [] { return menuItem("msiFile", "msiSave"); }},
        {"", [] { return productRow(1); }},
        {"\"Delete selected product?\" appearing (Delete)", [] { return keyIn(named("dgvMenuItems"), Qt::Key_Delete); }},
        {"question answered (No)", [] { return boxButton(QMessageBox::No); }},
        {"", [] { return menuTitle("msiHelp"); }},
        {"About box appearing", [] { return menuItem("msiHelp", "msiAbout"); }},
        {"About box closing", [] { return clickOn(named("btnAccept")); }},
    };
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    // Nearest rank: the smallest value with at least p of the values at or below it.
    const auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(values.size())));
    return values[std::max<std::size_t>(rank, 1) - 1];
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 != 0 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string loadAverage() {
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly)) {
        return "unknown";
    }
    return file.readLine().split(' ').mid(0, 3).join(' ').toStdString();
}

class Runner {
public:
    Runner(QWidget* window, std::vector<Step> steps, int rounds)
        : window_(window), steps_(std::move(steps)), rounds_(rounds) {}

    void start() { QTimer::singleShot(kPauseMs, [this] { next(); }); }

    void report() const {
        const double reference = median(times_.at(kReference));
        std::printf("%-48s %7s %7s %7s %8s %7s %7s %7s\n", "action", "first", "median", "p90", "x click", "frames",
                    "p90 fr", "cpu");
        for (const std::string& name : order_) {
            const std::vector<double>& all = times_.at(name);
            const std::vector<double> warm(all.begin() + 1, all.end());
            const std::vector<double>& cpu = cpuTimes_.at(name);
            const double mid = median(warm);
            const double p90 = percentile(warm, 0.9);
            const bool met = mid <= kFrameMs && p90 <= 2 * kFrameMs;
            std::printf("%-48s %7.2f %7.2f %7.2f %8.1f %7.2f %7.2f %7.2f%s\n", name.c_str(), all.front(), mid, p90,
                        mid / reference, mid / kFrameMs, p90 / kFrameMs,
                        median(std::vector<double>(cpu.begin() + 1, cpu.end())), met ? "" : "  over");
        }
        std::printf("ms, input to idle; median and p90 of rounds 2..%d, first: round 1; frames of %.1f ms;\n"
                    "cpu: median processor time of the process (all threads) meanwhile\n",
                    rounds_ + 1, kFrameMs);
    }

private:
    void next() {
        if (step_ == steps_.size()) {
            step_ = 0;
            if (++round_ > rounds_) {
                QApplication::exit(0);
                return;
            }
        }
        if (QApplication::activeWindow() == nullptr) {
            // What a window manager does when a dialog closes: the window
            // under it becomes active again. Not the user's wait, not timed.
            QWidget* modal = QApplication::activeModalWidget();
            untimed([modal, this] { (modal != nullptr ? modal : window_)->activateWindow(); });
            return;
        }
        if (!input_) {
            input_ = steps_[step_].input();
            if (input_->isClick()) {
                // The pointer goes to the place first, as a hand moves the
                // mouse before it clicks: what hovering changes is drawn then.
                untimed([input = *input_] { QTest::mouseMove(input.window(), input.inWindow()); });
                return;
            }
        }
        const Input input = *std::exchange(input_, std::nullopt);
        const std::string& name = steps_[step_++].name;
        if (name.empty()) {
            untimed([input] { deliver(input); });
            return;
        }
        probe_.arm([this, name](InputToIdle::Wait wait) {
            if (trace_) {
                // The end on the monotonic clock (seconds), to find the action in a profile.
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::fprintf(stderr, "round %d: %s %.2f ms (cpu %.2f) ends %ld.%09ld\n", round_, name.c_str(), wait.ms,
                             wait.cpuMs, static_cast<long>(now.tv_sec), now.tv_nsec);
            }
            if (times_.find(name) == times_.end()) {
                order_.push_back(name);
            }
            times_[name].push_back(wait.ms);
            cpuTimes_[name].push_back(wait.cpuMs);
            QTimer::singleShot(kPauseMs, [this] { next(); });
        });
        deliver(input);
    }

    // Does `action` and goes on at the next idle moment, untimed.
    void untimed(const std::function<void()>& action) {
        probe_.arm([this](InputToIdle::Wait) { QTimer::singleShot(kPauseMs, [this] { next(); }); });
        action();
    }

    std::optional<Input> input_;  // the step's input, once the pointer is on its place
    QWidget* window_;
    std::vector<Step> steps_;
    int rounds_;
    int round_ = 0;  // round 0 is the first, unmeasured by the medians
    std::size_t step_ = 0;
    InputToIdle probe_;
    std::map<std::string, std::vector<double>> times_;
    std::map<std::string, std::vector<double>> cpuTimes_;
    std::vector<std::string> order_;
    bool trace_ = !qEnvironmentVariableIsEmpty("BRISA_LATENCY_TRACE");
};

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const brisa::WarmUp warmUp = brisa::startWarmingUp();
    QApplication application(argc, argv);
    warmUp.fontsLoaded.wait();
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;

    QTemporaryDir folder;
    const QString fullMenuPath = folder.filePath(QStringLiteral("full.cbr"));
    {
        brisa::Menu menu = brisa::test::largeMenu();
        const brisa::FileResult written = brisa::writeMenuFile(fullMenuPath.toStdString(), *menu.library,
                                                               *menu.groups, menu.images);
        if (!written.ok) {
            std::fprintf(stderr, "editor_latency: %s\n", written.detail.c_str());
            return 1;
        }
    }

    brisa::prepareApplication(application);
    brisa::frmMain window;
    brisa::startEditor(window, brisa::CommandLine{});
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        std::fprintf(stderr, "editor_latency: the window never became active\n");
        return 1;
    }

    std::printf("platform %s, load average before: %s\n", qPrintable(QGuiApplication::platformName()),
                loadAverage().c_str());
    Runner runner(&window, script(fullMenuPath, folder.path()), rounds);
    runner.start();
    QApplication::exec();
    runner.report();
    std::printf("load average after: %s\n", loadAverage().c_str());
    std::fflush(stdout);
    std::_Exit(0);  // the window asks to save on closing; the figures are out
}
