// The heights of a new graph: where they come from, and the scale that they are drawn in.
#pragma once

#include <cstdint>

#include "apps/pillar/graph/bar_graph.h"
#include "frontend/common/workstation.h"

namespace pillar {

// The menu's L only chooses the worksheet, for the rest of this graph's design. Its I then reads
// from whichever source is chosen.
enum class HeightsSource : std::uint8_t { Keyboard, Worksheet };

// True when the user goes on with at least one bar, false for Esc.
bool ChooseHeights(frontend::Workstation& station, BarGraph& graph, BarDesign& design,
                   HeightsSource& source);

} // namespace pillar
