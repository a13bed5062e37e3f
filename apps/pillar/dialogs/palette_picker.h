// Picking colours with the pointer from a screen of 252 swatches. Both dialogs begin and end on the
// text screen.
#pragma once

#include <vector>

#include "frontend/common/workstation.h"
#include "platform/base/colour.h"

namespace pillar {

// A colour for each bar, or fewer when button 2 ends the picking.
std::vector<base::Rgb> SelectBarColours(frontend::Workstation& station, int barCount);

base::Rgb SelectBaseColour(frontend::Workstation& station);

} // namespace pillar
