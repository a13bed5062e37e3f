// A host file descriptor that closes itself, and host failures as DOS errors. For the platform.
#pragma once

#include <unistd.h>

#include <string_view>
#include <utility>

#include "platform/dos/error.h"

namespace dos {

class Descriptor {
public:
    explicit Descriptor(int number = -1) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }
    ~Descriptor() { close(); }

    int number() const { return number_; }
    bool isOpen() const { return number_ >= 0; }

    // False when the host reports a failure, which may be that of an earlier write.
    bool close() { return !isOpen() || ::close(std::exchange(number_, -1)) == 0; }

private:
    int number_;
};

// The error for the present errno; `otherwise` is for those that have no DOS code of their own.
Error hostError(std::string_view subject, Code otherwise = Code::AccessDenied);

} // namespace dos
