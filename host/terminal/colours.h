// The terminal's numbers for colours.
#pragma once

#include "platform/base/colour.h"

namespace host {

// Among the entries 16 to 255 of a 256-colour terminal. The first sixteen are the user's to change.
int nearestOf256(base::Rgb colour);

// In the order of ANSI: bit 0 is red, bit 1 green, bit 2 blue and bit 3 brightness.
int nearestOf16(base::Rgb colour);

} // namespace host
