// A named pipe nobody writes to, for tests that a program refuses one at
// once. Should the code under test wait on it, writers come after a second
// to end the wait and waited() tells: the test fails instead of hanging.
#pragma once

#ifdef __unix__

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brisa::test {

class PipeWatchdog {
public:
    // Makes the pipe at `path`; made() says whether that worked.
    explicit PipeWatchdog(std::string path) : path_(std::move(path)) {
        made_ = ::mkfifo(path_.c_str(), 0600) == 0;
        if (made_) {
            watchdog_ = std::thread([this] { watch(); });
        }
    }
    ~PipeWatchdog() { finish(); }
    PipeWatchdog(const PipeWatchdog&) = delete;
    PipeWatchdog& operator=(const PipeWatchdog&) = delete;

    bool made() const { return made_; }

    // Call when the code under test came back. True when it came back only
    // because the watchdog opened the pipe for writing.
    bool waited() {
        finish();
        return waited_;
    }

private:
    void watch() {
        for (int i = 0; i < 100 && !done_; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // A writer opening and closing the pipe ends a reader's wait; it is
        // repeated for a reader that comes to the pipe later.
        while (!done_) {
            waited_ = true;
            const int writer = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) {
                ::close(writer);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    void finish() {
        done_ = true;
        if (watchdog_.joinable()) {
            watchdog_.join();
        }
    }

    std::string path_;
    bool made_ = false;
    std::atomic<bool> done_{false};
    std::atomic<bool> waited_{false};
    std::thread watchdog_;
};

}  // namespace brisa::test

#endif
