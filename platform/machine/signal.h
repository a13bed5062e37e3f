// A counter in shared memory on which one process can sleep until another moves it on.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace machine {

class Signal {
public:
    using Count = std::uint32_t;

    Count count() const { return count_; }

    // Safe in a signal handler, and no system call unless somebody sleeps.
    void notify();

    // Sleeps while the count is `seen`. May return early.
    void wait(Count seen, std::chrono::milliseconds limit);

private:
    std::atomic<Count> count_ = 1;
    std::atomic<int> sleepers_ = 0;
};

} // namespace machine
