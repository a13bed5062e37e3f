// Cuts off what lies too near to the eye, or too far from it.
#pragma once

#include <limits>

#include "standins/pipeline/model/model.h"

namespace standins {

struct DepthRange {
    float nearPlane = 0;
    float farPlane = 0;
};

// All that can be projected at all.
inline constexpr DepthRange InFrontOfEye{1, std::numeric_limits<float>::max()};

// Faces that lie wholly outside the range are dropped.
void clip(std::vector<Face>& faces, DepthRange range);

} // namespace standins
