// The cube on which the perspective picker tries a perspective out.
#pragma once

#include <array>

#include "apps/sequor/arithmetic.h"
#include "frontend/common/workstation.h"

namespace sequor {

// A perspective value is the eye's distance in units of 16384. At this one there is no perspective.
inline constexpr Extended NoPerspectiveValue = 6;

// In world units: the front face from its bottom left corner clockwise, and then the back face.
using CubeCorners = std::array<frontend::Point, 8>;

CubeCorners BuildPerspectiveCube(Real48 perspective, frontend::Point centre);

// In the current colour, with the world's origin at the centre of the screen.
void DrawPerspectiveCube(frontend::Workstation& station, const CubeCorners& corners);

} // namespace sequor
