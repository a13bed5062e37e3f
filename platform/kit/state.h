// What the kit's source files share. Each program has a kit of its own, over the one screen.
#pragma once

#include "platform/machine/machine.h"

namespace kit {

inline machine::Screen& screen() { return machine::current().screen; }

// The video mode of a display type, if the kit knows the type.
std::optional<machine::VideoMode> modeOf(int displayType);

void resetDrawingState();

} // namespace kit
