// Re-timing: moves the frames of a generated path along it, so that the motion speeds up and slows
// down. The last frame stays where it is.
#pragma once

#include <span>

#include "apps/sequor/paths/path.h"

namespace sequor {

// `keyFrames` holds, for each key, the frame at which the path passes it before the re-timing.
Frames Retime(const Frames& frames, const PathRetiming& retiming, std::span<const int> keyFrames);

} // namespace sequor
