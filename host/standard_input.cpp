/*
 * Waits for standard input and an eventfd in one poll(), so that wake() on another thread can end
 * the wait.
 */
#include "host/standard_input.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace host {

StandardInput::StandardInput() : wakeUps_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (wakeUps_ < 0) {
        throw std::system_error(errno, std::generic_category(), "eventfd");
    }
}

StandardInput::~StandardInput() { close(wakeUps_); }

std::optional<std::string> StandardInput::read(std::size_t most,
                                               std::chrono::milliseconds limit) const {
    std::array<pollfd, 2> sources{{{STDIN_FILENO, POLLIN}, {wakeUps_, POLLIN}}};
    // If a signal interrupts poll(), both revents keep their initial 0 and the result is an empty
    // string.
    poll(sources.data(), sources.size(), static_cast<int>(limit.count()));
    if (sources[1].revents != 0) {
        eventfd_t count = 0;
        // Sets the counter back to 0, so several wake-ups count as one and the next poll() can
        // sleep again.
        eventfd_read(wakeUps_, &count);
    }
    if (sources[0].revents == 0) {
        return "";
    }

    std::string bytes(most, '\0');
    const ssize_t count = ::read(STDIN_FILENO, bytes.data(), most);
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) {
        return "";
    }
    if (count <= 0) {
        return std::nullopt;
    }
    bytes.resize(count);
    return bytes;
}

void StandardInput::wake() const { eventfd_write(wakeUps_, 1); }

} // namespace host
