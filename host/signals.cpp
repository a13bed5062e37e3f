/*
 * Turns the signals that would end talo into an orderly end. The handler notes the signal,
 * switches the machine off and wakes the monitor; endIfSignalled() later raises the noted signal
 * with its default action.
 */
#include "host/signals.h"

#include <atomic>

#include "platform/machine/machine.h"

namespace host {
namespace {

std::atomic<int> endingSignal = 0;

void switchOff(int signal) {
    endingSignal = signal;
    machine::current().switchOff();
    machine::current().screen.touch(); // which wakes the monitor
}

} // namespace

SignalHandler::SignalHandler(std::initializer_list<int> signals, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    // Without SA_NODEFER the signal would be blocked while its handler runs, and a raise() in
    // there would wait until the handler returns.
    action.sa_flags = SA_RESTART | SA_NODEFER;
    for (const int signal : signals) {
        struct sigaction former {};
        sigaction(signal, nullptr, &former);
        if (former.sa_handler != SIG_IGN) {
            sigaction(signal, &action, nullptr);
            former_.emplace_back(signal, former);
        }
    }
}

SignalHandler::~SignalHandler() {
    for (const auto& [signal, former] : former_) {
        sigaction(signal, &former, nullptr);
    }
}

void raiseUnhandled(int signal) {
    struct sigaction byDefault {};
    struct sigaction former {};
    byDefault.sa_handler = SIG_DFL;
    sigaction(signal, &byDefault, &former);
    raise(signal);
    // Reached when the default action does not end the process, as after a stop and a continue.
    sigaction(signal, &former, nullptr);
}

SignalHandler switchOffOnSignals() {
    return {{SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGTERM}, switchOff};
}

void endIfSignalled() {
    if (endingSignal != 0) {
        raiseUnhandled(endingSignal);
    }
}

} // namespace host
