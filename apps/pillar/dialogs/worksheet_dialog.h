// Asking for a worksheet of the archive, and for the cells in it that are to become bars.
#pragma once

#include <optional>
#include <vector>

#include "frontend/common/workstation.h"

namespace pillar {

// 1 to MaxBars values. Nothing when the user gives up, or after a message.
std::optional<std::vector<float>> LoadLotusHeights(frontend::Workstation& station);

} // namespace pillar
