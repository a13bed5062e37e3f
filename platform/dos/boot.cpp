/*
 * Runs a machine's first program as a host process, with one thread that waits for it. The
 * constructor starts the child and moves it into that thread, which stores the exit status before
 * it raises the atomic flag and wakes the others. The status is read only after the thread has
 * been joined.
 */
#include "platform/dos/boot.h"

#include <csignal>

#include "platform/dos/child.h"
#include "platform/machine/machine.h"

namespace dos {
namespace {

constexpr std::chrono::seconds TimeToUnwind(5);

} // namespace

void leaveSignalsToTheMainThread() {
    sigset_t signals{};
    sigemptyset(&signals);
    for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGTSTP, SIGWINCH}) {
        sigaddset(&signals, signal);
    }
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

BootedProgram::BootedProgram(std::string_view program, std::string_view tail) {
    Child first(Launch(program, tail, inheritance().depth + 1), nullptr, Child::Rank::First);
    processGroup_ = first.process();
    watcher_ = std::thread([this, child = std::move(first)]() mutable {
        leaveSignalsToTheMainThread();
        status_ = child.wait();
        ended_ = true;
        machine::current().input.progress().notify();
        machine::current().screen.touch();
    });
}

ExitStatus BootedProgram::stop() {
    if (!watcher_.joinable()) {
        return status_;
    }
    machine::Machine& pc = machine::current();
    if (!ended_) {
        pc.switchOff();
    }
    const auto deadline = std::chrono::steady_clock::now() + TimeToUnwind;
    machine::Signal& progress = pc.input.progress();
    for (auto seen = progress.count(); !ended_ && std::chrono::steady_clock::now() < deadline;
         seen = progress.count()) {
        progress.wait(seen, std::chrono::milliseconds(100));
    }
    // The negative number addresses the whole process group, inner programs included. The watcher
    // returns only when the child's streams are closed and it has been reaped, so the kill has to
    // come before the join.
    kill(-processGroup_, SIGKILL);
    watcher_.join();
    return status_;
}

} // namespace dos
