// Pictures on the graphics screen.
#pragma once

#include "platform/machine/screen.h"
#include "standins/pipeline/picture/picture.h"

namespace standins {

// The screen, if there is a machine and it is in a graphics mode; else null.
machine::Screen* findGraphicsScreen();

// The same for those that cannot do without. Throws when there is none.
machine::Screen& graphicsScreen();

inline constexpr int LastDisplayMode = 5;

// Enters the display mode of that number: 0 is the text screen, the others are graphics modes.
void setDisplayMode(int number);

void blank(machine::Screen& screen);

// Over black, in the middle and as large as fits. A screen of 256 colours gets a palette for it.
void show(Picture& picture, machine::Screen& screen);

// The same for a file, when there is a graphics screen to show it on.
void showIfPossible(std::string_view path);

} // namespace standins
