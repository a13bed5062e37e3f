#include "host/terminal/tty.h"

#include <curses.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <clocale>
#include <string_view>
#include <utility>

#include "host/monitor.h"
#include "platform/dos/program.h"
#include "platform/machine/machine.h"

namespace host {
namespace {

// Clicks, dragging, all movement, and decimal coordinates: a terminal takes the ones it knows.
constexpr std::string_view MouseOn = "\x1B[?1000h\x1B[?1002h\x1B[?1003h\x1B[?1006h";
constexpr std::string_view MouseOff = "\x1B[?1006l\x1B[?1003l\x1B[?1002l\x1B[?1000l";

// What the signal handlers need.
std::atomic<bool> suspensionWanted = false;
std::atomic<bool> resized = false;
termios usersModes{};
std::string wayBack; // what endwin() would send, which is not safe to call in a crash

void send(std::string_view sequence) {
    [[maybe_unused]] const auto written = write(STDOUT_FILENO, sequence.data(), sequence.size());
}

void noteRequest(int signal) {
    (signal == SIGTSTP ? suspensionWanted : resized) = true;
    machine::current().screen.touch();
}

void restoreAndCrash(int signal) {
    send(wayBack);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &usersModes);
    raiseUnhandled(signal);
}

// Empty when the terminal lacks it.
std::string capability(const char* name) {
    const char* const sequence = tigetstr(name);
    return sequence != nullptr ? sequence : "";
}

// Over ssh and in containers the locale is often unset, though the terminal knows UTF-8.
void chooseUtf8() {
    std::setlocale(LC_CTYPE, "");
    if (std::string_view(nl_langinfo(CODESET)) != "UTF-8") {
        std::setlocale(LC_CTYPE, "C.UTF-8");
    }
}

// Many terminals that have 256 colours go by an older name with 8, on whose light grey the yellow
// of prompts and hot letters cannot be read.
SCREEN* openWithMostColours() {
    const std::string name = dos::hostVariable("TERM").value_or("");
    if (name == "xterm" || name == "screen" || name == "tmux") {
        if (SCREEN* const curses = newterm((name + "-256color").c_str(), stdout, stdin)) {
            return curses;
        }
    }
    return newterm(nullptr, stdout, stdin);
}

SCREEN* startCurses() {
    if (isatty(STDOUT_FILENO) == 0 || tcgetattr(STDIN_FILENO, &usersModes) != 0) {
        throw Unavailable("standard input and output are not a terminal");
    }
    chooseUtf8();
    SCREEN* const curses = openWithMostColours();
    if (curses != nullptr && !capability("cup").empty()) {
        return curses;
    }
    if (curses != nullptr) {
        endwin();
        delscreen(curses);
    }
    throw Unavailable("TERM names no terminal that can show a screen");
}

void adoptSize() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
        resize_term(size.ws_row, size.ws_col);
    }
    clearok(curscr, true);
}

} // namespace

Tty::Tty()
    : requests_({SIGTSTP, SIGWINCH}, noteRequest),
      crashes_({SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGSEGV}, restoreAndCrash),
      curses_(startCurses()) {
    wayBack = std::string(MouseOff) + "\x1B[m" + capability("cnorm") + capability("rmcup");
    noecho();
    nonl();
    typeahead(-1); // the input is the Decoder's
    start_color();
    borrow();
}

Tty::~Tty() {
    giveBack();
    delscreen(curses_);
}

Size Tty::size() { return {COLS, LINES}; }

void Tty::requestSuspension() { kill(0, SIGTSTP); }

bool Tty::obeySignals() {
    const bool suspended = suspensionWanted.exchange(false);
    if (suspended) {
        suspend();
    }
    if (resized.exchange(false) || suspended) {
        adoptSize();
        return true;
    }
    return false;
}

void Tty::suspend() {
    giveBack();
    raiseUnhandled(SIGTSTP);

    // A job that is woken only to be killed would stop again if it touched the terminal.
    if (!machine::current().switchedOff) {
        borrow();
    }
}

void Tty::borrow() {
    borrowed_ = true;
    raw();
    send(MouseOn);
}

void Tty::giveBack() {
    if (std::exchange(borrowed_, false)) {
        send(MouseOff);
        flushinp(); // or reports that are on their way would be typed at the shell
        endwin();
    }
}

} // namespace host
