#include "platform/machine/signal.h"

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <climits>
#include <ctime>

namespace machine {

// std::atomic::wait would do, but it is private to one process and has no time limit.
void Signal::notify() {
    ++count_;
    if (sleepers_ > 0) {
        syscall(SYS_futex, &count_, FUTEX_WAKE, INT_MAX, nullptr, nullptr, 0);
    }
}

void Signal::wait(Count seen, std::chrono::milliseconds limit) {
    const timespec timeout{limit.count() / 1000, limit.count() % 1000 * 1'000'000};
    ++sleepers_;
    syscall(SYS_futex, &count_, FUTEX_WAIT, seen, &timeout, nullptr, 0);
    --sleepers_;
}

} // namespace machine
