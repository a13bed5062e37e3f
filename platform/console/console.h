// The text console of the menu-driven programs: coloured output in a window, the keyboard, time
// and sound. In a graphics mode its output is still readable, white on black.
#pragma once

#include <chrono>
#include <string_view>

#include "platform/base/colour.h"
#include "platform/base/keys.h"

namespace console {

inline constexpr int Columns = 80;
inline constexpr int Rows = 25;

// Replaces a graphics mode by the text screen, resets window and colours, turns the break check
// on, and has the program unwound when the machine is switched off.
void initialise();

// While it is on, Ctrl-C makes the next wait throw dos::Break; while off, Ctrl-C does nothing.
void setBreakCheck(bool on);

// Setting the text colour also sets whether the text blinks.
void setTextColour(Colour colour, bool blinking = false);
void setBackground(Colour colour);

// Confines output to these cells of the screen and homes the cursor there.
void setWindow(int left, int top, int right, int bottom);

// Relative to the window and from 1. A place outside the window is ignored.
void moveTo(int column, int row);
int cursorColumn();
int cursorRow();
void showCursor(bool visible);

// Wraps and scrolls within the window. Obeys BEL, BS, CR and LF; LF also returns to the left.
void write(std::string_view text);
void write(char character);
void writeLine(std::string_view text = {});

// On the window, with the current background. clear() homes the cursor.
void clear();
void insertLine();

// Straight into the text page, by screen position: no window, no cursor, no scrolling.
void putCell(int column, int row, base::Cell cell);

// One memory load; never sleeps.
bool keyWaiting();

// Waits for the next code. An extended key is two: Key::Extended and its scan code.
char readKey();

void delay(std::chrono::milliseconds time);

// Returns when the tone is over.
void playTone(int hertz, std::chrono::milliseconds length);

} // namespace console
