/*
 * Feeds a program from standard input, one byte for each key that it asks for. attend() waits
 * until the program wants a key, then reads. The watcher's thread wakes that read when the screen
 * changes, so the loop can look again whether the program still runs. Both ways out return the
 * screen's text, and only the end of the input adds an exit code.
 */
#include "host/pipe.h"

#include <unistd.h>

#include <utility>

#include "host/screen_text.h"
#include "host/screen_watcher.h"
#include "host/standard_input.h"
#include "host/user_input.h"
#include "platform/base/keys.h"
#include "platform/machine/machine.h"

namespace host {
namespace {

using namespace std::chrono_literals;

constexpr int OutOfKeys = 3;

class Pipe : public Monitor {
public:
    // A duplicate, so that closing the transcript leaves standard error itself open.
    Pipe() { machine_.transcript = dup(STDERR_FILENO); }
    ~Pipe() override { close(std::exchange(machine_.transcript, -1)); }

    Parting attend(const dos::BootedProgram& program) override {
        const ScreenWatcher watcher([this] { input_.wake(); });
        while (awaitRequest(program)) {
            const auto byte = input_.read(1);
            if (!byte) {
                return {screenText(machine_.screen), OutOfKeys};
            }
            // Empty means that the read was only woken, so the loop asks again.
            if (!byte->empty()) {
                press({byte->front() == '\n' ? Key::Enter : byte->front()});
            }
        }
        return {screenText(machine_.screen)};
    }

private:
    // A key that comes early would stop a sequence or be flushed by a number field. False when the
    // program will ask for no more.
    bool awaitRequest(const dos::BootedProgram& program) {
        machine::Signal& progress = machine_.input.progress();
        while (true) {
            // Counted before the checks, so that progress made during them shows as a count other
            // than `seen`.
            const machine::Signal::Count seen = progress.count();
            if (!isRunning(program)) {
                return false;
            }
            if (machine_.input.programWaits()) {
                return true;
            }
            progress.wait(seen, 1s);
        }
    }

    machine::Machine& machine_ = machine::current();
    StandardInput input_;
};

} // namespace

std::unique_ptr<Monitor> openPipe() { return std::make_unique<Pipe>(); }

} // namespace host
