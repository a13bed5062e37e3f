// The natural cubic spline through a path's key positions, with chord length as its parameter.
#pragma once

#include <span>
#include <vector>

#include "apps/sequor/arithmetic.h"

namespace sequor {

// `frameCount` positions at equal distances along the curve, from the first point to the last.
// There are at least two points and two frames, and no point equals the one before it.
std::vector<Vector> BuildSegmentsAndResample(std::span<const Vector> points, int frameCount);

} // namespace sequor
