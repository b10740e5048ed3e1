// Input-to-idle: the time from an input event to the moment the event loop
// next waits with nothing to do and every window opened since the input has
// painted. That is how long a user waits for the program to answer a click
// or a key, whatever the click started (a nested modal loop included).
#pragma once

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <utility>
#include <vector>

#include <dlfcn.h>
#include <time.h>

namespace brisa::bench {

// Whether the thread's GLib main loop has work ready. Qt's GLib event
// dispatcher announces aboutToBlock before every iteration, whether it will
// wait or not; GLib's own answer tells the two apart. GLib is reached through
// the process's symbols (Qt has loaded it), so the benchmark needs no GLib
// headers; without GLib (QT_NO_GLIB, or Qt built without it) the dispatcher
// is Qt's own, whose aboutToBlock already means nothing is pending.
class GlibPending {
public:
    GlibPending() {
        const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        if (dispatcher == nullptr || !dispatcher->inherits("QEventDispatcherGlib")) {
            return;
        }
        pending_ = reinterpret_cast<Pending>(dlsym(RTLD_DEFAULT, "g_main_context_pending"));
        threadContext_ = reinterpret_cast<ThreadContext>(dlsym(RTLD_DEFAULT, "g_main_context_get_thread_default"));
    }

    bool anyReady() const {
        return pending_ != nullptr && pending_(threadContext_ != nullptr ? threadContext_() : nullptr) != 0;
    }

private:
    using Pending = int (*)(void*);
    using ThreadContext = void* (*)();
    Pending pending_ = nullptr;
    ThreadContext threadContext_ = nullptr;
};

class InputToIdle : public QObject {
public:
    using Clock = std::chrono::steady_clock;

    InputToIdle() {
        QCoreApplication::instance()->installEventFilter(this);
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                [this] { checkIdle(); });
    }

    struct Wait {
        double ms;     // wall clock, input to idle
        double cpuMs;  // processor time of the whole process meanwhile (all its threads)
    };

    // Starts the clock: call right before delivering the input. `reached`
    // gets the wait at the next idle moment; it must not deliver input
    // itself (it runs just before the loop waits), only schedule it.
    void arm(std::function<void(Wait)> reached) {
        opened_.clear();
        reached_ = std::move(reached);
        startCpu_ = processCpuMs();
        start_ = Clock::now();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (reached_ && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (event->type() == QEvent::Show && widget->isWindow()) {
                opened_.push_back({widget, false});
            } else if (event->type() == QEvent::Paint) {
                for (Opened& window : opened_) {
                    if (window.widget == widget->window()) {
                        window.painted = true;
                    }
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    struct Opened {
        QPointer<QWidget> widget;
        bool painted;
    };

    void checkIdle() {
        if (!reached_) {
            return;
        }
        for (const Opened& window : opened_) {
            if (!window.painted && window.widget != nullptr && window.widget->isVisible()) {
                return;  // a window still waits for its first paint (an expose from the display)
            }
        }
        if (glib_.anyReady()) {
            return;
        }
        const Wait wait{std::chrono::duration<double, std::milli>(Clock::now() - start_).count(),
                        processCpuMs() - startCpu_};
        std::function<void(Wait)> reached = std::move(reached_);
        reached_ = nullptr;
        reached(wait);
    }

    static double processCpuMs() {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    }

    GlibPending glib_;
    std::function<void(Wait)> reached_;
    Clock::time_point start_;
    double startCpu_ = 0;
    std::vector<Opened> opened_;
};

}  // namespace brisa::bench
