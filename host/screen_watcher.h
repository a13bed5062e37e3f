// A monitor sleeps on its own events, and the machine's signal is not one of them. This thread
// sleeps on the signal and wakes the monitor.
#pragma once

#include <functional>
#include <thread>

namespace host {

class ScreenWatcher {
public:
    // `wake` is called on the watcher's thread: once at the start, and soon after every change.
    explicit ScreenWatcher(std::function<void()> wake);
    ~ScreenWatcher();
    ScreenWatcher(const ScreenWatcher&) = delete;
    ScreenWatcher& operator=(const ScreenWatcher&) = delete;

private:
    std::jthread thread_;
};

} // namespace host
