/*
 * Runs a COM port over a host terminal device. The constructor opens and configures the device
 * without blocking; send() and receive() therefore wait for readiness first, in short naps between
 * which an interruption can get through. A port without a variable keeps its descriptor closed,
 * and each method tests for that. Failures to open, send or receive become the same NotReady
 * error.
 */
#include "platform/devices/serial.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>

#include <cerrno>

#include "platform/dos/program.h"

namespace serial {
namespace {

std::string variableOf(int port) { return "TALO_COM" + std::to_string(port); }

dos::Error notReady(int port) {
    return {dos::Code::NotReady,
            "COM" + std::to_string(port) + " (" + variableOf(port) + " must name its device)"};
}

bool configure(int device) {
    termios settings{};
    if (tcgetattr(device, &settings) != 0) {
        return false;
    }
    cfmakeraw(&settings);
    cfsetspeed(&settings, B9600);
    // This must follow cfmakeraw, which sets 8 data bits but clears the parity. CLOCAL ignores the
    // modem lines, and CREAD turns the receiver on.
    settings.c_cflag = (settings.c_cflag & ~(CSTOPB | CRTSCTS)) | PARENB | PARODD | CLOCAL | CREAD;
    // A pseudo-terminal takes everything but the parity, and the C library calls that invalid.
    return tcsetattr(device, TCSANOW, &settings) == 0 || errno == EINVAL;
}

// A timeout gives 0 and a signal -1, and both go round again. A hang-up counts as ready, so the
// caller's read or write has to discover it.
void awaitReadiness(const dos::Descriptor& device, short event) {
    constexpr int NapMilliseconds = 100;
    pollfd request{device.number(), event, 0};
    do {
        dos::checkInterruption();
    } while (poll(&request, 1, NapMilliseconds) <= 0);
}

} // namespace

Port::Port(int number) : number_(number) {
    if (const auto path = dos::hostVariable(variableOf(number))) {
        // O_NONBLOCK keeps the open from waiting for a carrier, and O_NOCTTY keeps the device from
        // becoming the process's controlling terminal.
        device_ = dos::Descriptor(open(path->c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
        if (!device_.isOpen() || !configure(device_.number())) {
            throw notReady(number);
        }
    }
}

void Port::send(base::ByteView bytes) const {
    while (device_.isOpen() && !bytes.empty()) {
        awaitReadiness(device_, POLLOUT);
        const ssize_t count = write(device_.number(), bytes.data(), bytes.size());
        if (count <= 0) {
            throw notReady(number_);
        }
        // The device may take only part of the bytes; the rest goes out in the next rounds.
        bytes = bytes.subspan(count);
    }
}

std::uint8_t Port::receive() const {
    std::uint8_t byte = 0;
    if (device_.isOpen()) {
        awaitReadiness(device_, POLLIN);
        if (read(device_.number(), &byte, 1) == 1) {
            return byte;
        }
    }
    throw notReady(number_);
}

std::size_t Port::backlog() const {
    int count = 0;
    return device_.isOpen() && ioctl(device_.number(), FIONREAD, &count) == 0 ? count : 0;
}

} // namespace serial
