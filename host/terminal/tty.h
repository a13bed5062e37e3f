// The user's terminal, borrowed: it is given back as it was at the end, during a suspension and
// when talo crashes.
#pragma once

#include "host/signals.h"
#include "host/size.h"

struct screen; // of ncurses

namespace host {

class Tty {
public:
    // Throws Unavailable when there is no terminal, or one that cannot place its cursor.
    Tty();
    ~Tty();
    Tty(const Tty&) = delete;
    Tty& operator=(const Tty&) = delete;

    static Size size();

    // As Ctrl-Z does to a program that leaves the keyboard to the host.
    static void requestSuspension();

    // Carries out what signals have asked for: a suspension, or a new size. They touch the
    // machine's screen, so that the monitor wakes. True when everything has to be drawn again.
    bool obeySignals();

private:
    void borrow();
    void giveBack();
    void suspend();

    // Made before ncurses starts, which then installs no handlers of its own.
    SignalHandler requests_;
    SignalHandler crashes_;
    screen* curses_ = nullptr;
    bool borrowed_ = false;
};

} // namespace host
