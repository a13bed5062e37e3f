/*
 * Gives a program a text console on the current machine's screen, speaker and keyboard. Window and
 * colours are kept here, the cursor in the machine, so positions are translated between window and
 * screen on each call. Output functions ask window() and attribute() at the time of the call, and
 * so follow a change of screen mode. Waiting goes through the dos functions or checks for
 * interruption, so it can end in an exception.
 */
#include "platform/console/console.h"

#include "platform/dos/program.h"
#include "platform/machine/machine.h"

namespace console {
namespace {

// The cursor belongs to the machine, but each program has its own window and colours.
machine::CellArea textWindow;
base::Attribute textAttribute;

machine::Screen& screen() { return machine::current().screen; }

// In a graphics mode the stored window is passed over, not lost: it applies again once the screen
// is back in a text mode.
machine::CellArea window() {
    return screen().mode().isText() ? textWindow : machine::wholeScreen(screen());
}

base::Attribute attribute() {
    return screen().mode().isText() ? textAttribute : base::Attribute{Colour::White};
}

} // namespace

void initialise() {
    if (!screen().mode().isText()) {
        screen().setMode(machine::TextMode);
    }
    textWindow = {};
    textAttribute = {};
    setBreakCheck(true);
    dos::unwindOnShutdown();
}

void setBreakCheck(bool on) {
    dos::setBreakMode(on ? dos::BreakMode::Unwind : dos::BreakMode::Ignore);
}

void setTextColour(Colour colour, bool blinking) {
    textAttribute.text = colour;
    textAttribute.blinking = blinking;
}

void setBackground(Colour colour) { textAttribute.background = colour; }

void setWindow(int left, int top, int right, int bottom) {
    // A rectangle that is inverted or leaves the 80 x 25 screen is ignored as a whole: window and
    // cursor stay as they were.
    if (1 <= left && left <= right && right <= Columns && 1 <= top && top <= bottom &&
        bottom <= Rows) {
        textWindow = {left, top, right, bottom};
        moveTo(1, 1);
    }
}

void moveTo(int column, int row) {
    const machine::CellArea area = window();
    // Both counts start at 1, hence the 1 taken off: in a window whose left is 10, column 3 is
    // screen column 12. cursorColumn() reverses this.
    column += area.left - 1;
    row += area.top - 1;
    if (column >= area.left && column <= area.right && row >= area.top && row <= area.bottom) {
        screen().moveCursor(column, row);
    }
}

int cursorColumn() { return screen().cursor().column - window().left + 1; }
int cursorRow() { return screen().cursor().row - window().top + 1; }
void showCursor(bool visible) { screen().showCursor(visible); }

void write(char character) {
    machine::typeCharacter(screen(), machine::current().speaker, window(),
                           {character, attribute()});
}

void write(std::string_view text) {
    for (const char c : text) {
        write(c);
    }
}

void writeLine(std::string_view text) {
    write(text);
    write('\n');
}

void clear() {
    screen().clear(window(), attribute());
    moveTo(1, 1);
}

void insertLine() {
    machine::CellArea below = window();
    // Only the rows from the cursor's to the window's bottom scroll, so the text above the cursor
    // stays.
    below.top = screen().cursor().row;
    screen().scrollDown(below, attribute());
}

void putCell(int column, int row, base::Cell cell) {
    if (screen().mode().isText()) {
        screen().putCell(column, row, cell);
    }
}

bool keyWaiting() { return dos::keyWaiting(); }
char readKey() { return dos::readKey(); }

void delay(std::chrono::milliseconds time) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + time;
    // The time left is worked out anew in each round, so a pause that ends early does not shorten
    // the delay.
    for (Clock::time_point now = Clock::now(); now < end; now = Clock::now()) {
        dos::checkInterruption();
        // Rounded up, since a remainder below a millisecond would otherwise become a pause of 0
        // and the loop would spin.
        machine::current().input.pause(std::chrono::ceil<std::chrono::milliseconds>(end - now));
    }
}

void playTone(int hertz, std::chrono::milliseconds length) {
    // The tone is started first and the delay then waits out its length, so an interruption can
    // end the wait early.
    machine::current().speaker.play({hertz, length});
    screen().touch();
    delay(length);
}

} // namespace console
