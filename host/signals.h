// The host's signals to talo.
#pragma once

#include <csignal>
#include <initializer_list>
#include <utility>
#include <vector>

namespace host {

// Handles the signals while it lives. Those that talo was told to ignore, as by nohup, stay so.
class SignalHandler {
public:
    SignalHandler(std::initializer_list<int> signals, void (*handler)(int));
    ~SignalHandler();
    SignalHandler(const SignalHandler&) = delete;
    SignalHandler& operator=(const SignalHandler&) = delete;

private:
    std::vector<std::pair<int, struct sigaction>> former_;
};

// Has the signal take the effect that it has without a handler. Safe in a signal handler.
void raiseUnhandled(int signal);

// From now on, a signal that asks talo to end switches the machine off instead.
SignalHandler switchOffOnSignals();

// Ends talo by such a signal if one has come, so that its parent sees what became of it.
void endIfSignalled();

} // namespace host
