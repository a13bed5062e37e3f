// What the window, the terminal and the pipe have in common: each shows the machine to the user
// and hands it the user's keys.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/dos/boot.h"

namespace host {

// What is left to do once the monitor has been put away.
struct Parting {
    std::string text;            // for standard output
    std::optional<int> exitCode; // in place of the program's
};

class Monitor {
public:
    Monitor() = default;
    virtual ~Monitor() = default;
    Monitor(const Monitor&) = delete;
    Monitor& operator=(const Monitor&) = delete;

    // Until the program has ended or the machine is switched off.
    virtual Parting attend(const dos::BootedProgram& program) = 0;
};

// This host does not have that kind of monitor.
struct Unavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool isRunning(const dos::BootedProgram& program);

// What a program has left on the screen at its end, which would else vanish with the monitor.
Parting lastWords();

} // namespace host
