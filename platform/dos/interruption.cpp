// Ctrl-C and switching off arrive as signals, and become exceptions where the program waits.
#include <atomic>
#include <csignal>

#include "platform/dos/channel.h"
#include "platform/dos/program.h"
#include "platform/machine/machine.h"

namespace dos {
namespace {

std::atomic<bool> breakDue = false;

// Without SA_RESTART, so that a blocked read returns. A handler, unlike SIG_IGN, ends at a chain.
void handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigaction(signal, &action, nullptr);
}

} // namespace

void setBreakMode(BreakMode mode) {
    breakDue = false;
    if (mode == BreakMode::Unwind) {
        handle(SIGINT, [](int) { breakDue = true; });
    } else {
        handle(SIGINT, [](int) {});
    }
}

void unwindOnShutdown() {
    if (hasMachine()) {
        handle(SIGTERM, [](int) {
            if (machine::Machine* pc = machine::find()) {
                pc->switchOff();
            }
        });
    }
}

void checkBreak() {
    if (breakDue && breakDue.exchange(false)) {
        throw Break();
    }
}

void checkInterruption() {
    if (hasMachine() && machine::current().switchedOff) {
        throw Shutdown();
    }
    checkBreak();
}

bool keyWaiting() { return machine::current().input.keyWaiting(); }

char readKey() {
    std::optional<char> key;
    do {
        checkInterruption();
        key = machine::current().input.pollKey();
    } while (!key);
    checkInterruption(); // the key may be the one that switching off types
    return *key;
}

} // namespace dos
