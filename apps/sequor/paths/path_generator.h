// The path generator: from key points to a position and an attitude for every frame.
#pragma once

#include "apps/sequor/paths/path.h"

namespace sequor {

// False for the two short cuts: keys that stay in one place, and a straight line between two keys.
bool NeedsSpline(const KeyArray& keys);

// Takes 1 to MaxKeyPoints keys and makes 1 to MaxPathFrames frames. Keys that are absurdly far
// apart, or close together, overflow the arithmetic.
Frames GeneratePath(const KeyArray& keys, int frameCount, const PathRetiming& retiming = {});

} // namespace sequor
