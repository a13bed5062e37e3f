/*
 * Shows the running program's screen in a text terminal and passes keys and mouse back to the
 * machine until the program ends. attend() is one loop: draw when stale_ is set, wait in
 * readInput(), then obey signals. The screen watcher's callback sets stale_ before it wakes the
 * input, so the loop finds the flag as soon as the wait ends. stale_ starts out true, so view_ is
 * filled before any mouse report is mapped through it.
 */
#include "host/terminal/terminal.h"

#include <utility>

#include "host/screen_watcher.h"
#include "host/standard_input.h"
#include "host/terminal/decoder.h"
#include "host/terminal/painter.h"
#include "host/terminal/tty.h"
#include "platform/base/keys.h"
#include "platform/machine/machine.h"

namespace host {
namespace {

using Clock = std::chrono::steady_clock;

constexpr char CtrlQ = 17;
constexpr std::string_view Footnote = "Ctrl-Q leaves talo.";
constexpr std::size_t LargestRead = 4096;

class Terminal : public Monitor {
public:
    Parting attend(const dos::BootedProgram& program) override {
        const ScreenWatcher watcher([this] {
            stale_ = true;
            input_.wake();
        });
        while (isRunning(program)) {
            // The flag is cleared before the drawing: a change that comes during draw() sets it
            // again and leads to another round.
            if (stale_.exchange(false)) {
                draw();
            }
            readInput();
            if (tty_.obeySignals()) {
                stale_ = true;
            }
        }
        return lastWords();
    }

private:
    void draw() {
        const machine::Screen& screen = machine_.screen;
        view_ = screen.mode().isText() ? viewOfText(screen, Tty::size())
                                       : viewOfPicture(screen, Tty::size());
        paint(view_, Footnote);
        const int played = machine_.speaker.tonesPlayed();
        // Several tones since the last drawing ring the bell once.
        if (played != std::exchange(tonesHeard_, played)) {
            ringBell();
        }
    }

    void readInput() {
        const auto patience = decoder_.patience();
        const auto bytes = input_.read(LargestRead, patience.value_or(StandardInput::Forever));
        if (!bytes) {
            machine_.switchOff(); // the line has dropped
        } else if (!bytes->empty()) {
            lastInput_ = Clock::now();
            for (const TerminalEvent& event : decoder_.feed(*bytes)) {
                std::visit([this](const auto& happening) { handle(happening); }, event);
            }
        } else if (patience && Clock::now() >= lastInput_ + *patience) {
            if (const auto key = decoder_.giveUp()) {
                handle(*key);
            }
        }
    }

    void handle(Keystroke key) {
        if (key == Keystroke{CtrlQ}) {
            machine_.switchOff();
        } else if (key == Keystroke{Key::CtrlZ}) {
            Tty::requestSuspension();
        } else {
            press(key);
        }
    }

    void handle(const MouseReport& report) {
        using Action = MouseReport::Action;
        // The pointer moves first, so that a press or release counts at the place where it
        // happened.
        machine_.input.moveMouse(view_.placeOf({report.column, report.row}));
        if (report.action == Action::ReleaseAll) {
            buttons_.releaseAll();
        } else if (report.action != Action::Move) {
            buttons_.set(report.button, report.action == Action::Press);
        }
    }

    machine::Machine& machine_ = machine::current();
    Tty tty_;
    StandardInput input_;
    Decoder decoder_;
    Clock::time_point lastInput_;
    MouseButtons buttons_;
    View view_;
    std::atomic<bool> stale_ = true;
    int tonesHeard_ = 0;
};

} // namespace

std::unique_ptr<Monitor> openTerminal() { return std::make_unique<Terminal>(); }

} // namespace host
