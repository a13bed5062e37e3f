// The menu in which the user chooses the frames to generate.
#pragma once

#include <optional>

#include "apps/sequor/batch/frame_range.h"
#include "frontend/common/workstation.h"

namespace sequor {

// Starts from all frames up to `sequenceLength`. Nothing when the user leaves with Esc.
std::optional<FrameRange> FrameRangeDialog(frontend::Workstation& station, int sequenceLength);

} // namespace sequor
