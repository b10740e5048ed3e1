// Ends a GUI benchmark program at its first idle moment after the first
// paint: once some widget has painted, the next time the event loop is about
// to wait for events, the process prints its peak memory and exits at once
// (no teardown, which the user never waits for). The caller times the whole
// process from the outside, start to exit.
// Given a function, the probe calls it at that moment instead of exiting
// (once), for a program that goes on to close as a user closes it.
#pragma once

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

#include <sys/resource.h>

namespace brisa::bench {

class FirstIdleAfterPaint : public QObject {
public:
    explicit FirstIdleAfterPaint(std::function<void()> reached = {}) : reached_(std::move(reached)) {
        QCoreApplication::instance()->installEventFilter(this);
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (!painted_ || done_) {
                return;
            }
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            std::printf("peak_rss_kb %ld\n", usage.ru_maxrss);
            std::fflush(stdout);
            if (!reached_) {
                std::_Exit(0);
            }
            done_ = true;
            reached_();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted_ = true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> reached_;
    bool painted_ = false;
    bool done_ = false;
};

}  // namespace brisa::bench
