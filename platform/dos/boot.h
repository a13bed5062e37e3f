// The first program of a machine, as the one who owns the machine sees it.
#pragma once

#include <atomic>
#include <chrono>
#include <string_view>
#include <thread>

#include "platform/dos/program.h"

namespace dos {

// For the other threads of the machine's owner: the signals that end or stop it, and the
// terminal's, go to its main thread alone. So one that came while the owner was stopped is handled
// before the main thread goes on from where it stopped.
void leaveSignalsToTheMainThread();

class BootedProgram {
public:
    // Starts the file `program` and returns at once. Throws Error when it cannot be started.
    BootedProgram(std::string_view program, std::string_view tail);
    ~BootedProgram() { stop(); }
    BootedProgram(const BootedProgram&) = delete;
    BootedProgram& operator=(const BootedProgram&) = delete;

    // True once the program, or the last that it chained to, has ended. That moment also moves on
    // the machine's signals for screen changes and for progress.
    bool ended() const { return ended_; }

    // Switches the machine off if anything still runs, gives it time to unwind, kills what is
    // left, and tells how the last program ended.
    ExitStatus stop();

private:
    int processGroup_ = 0;
    ExitStatus status_;
    std::atomic<bool> ended_ = false;
    std::thread watcher_;
};

} // namespace dos
