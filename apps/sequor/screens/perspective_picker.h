// Choosing the perspective: a round of the named ones, and then a slider for all the others.
#pragma once

#include "frontend/common/workstation.h"

namespace sequor {

// The code that follows `code`. The display is in text mode afterwards.
int PickPerspective(frontend::Workstation& station, int defaultCode, int code);

// The user sees a number that grows with the strength of the perspective.
constexpr int PerspectiveStrength(int code) { return 120 - code; }

} // namespace sequor
