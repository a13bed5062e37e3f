// What a monitor would show of the screen, in true colour.
#pragma once

#include <vector>

#include "platform/base/colour.h"
#include "platform/machine/screen.h"

namespace machine {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<base::Rgb> pixels; // top line first, intensities 0..255
};

// While the blink is off, blinking text and the cursor are not drawn.
Picture photograph(const Screen& screen, bool blinkOn = true);

} // namespace machine
