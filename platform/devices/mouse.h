// The mouse driver. The host's pointer is absolute, so there is no speed or threshold to set.
#pragma once

namespace mouse {

struct State {
    int x = 0; // within the ranges, y downward
    int y = 0;
    int buttons = 0; // bit 0 the left one, bit 1 the right
};

// False when no driver answers.
bool reset();

// Positions run from 0 to these across the screen, in every mode.
void setRanges(int maxX, int maxY);

// Meant to be polled: it sleeps when nothing is new, and may throw dos::Break or dos::Shutdown.
// However short a click was, many polls in a row see it.
State read();

// Holds until the user moves the mouse.
void moveTo(int x, int y);

} // namespace mouse
