// The road to a new graph: its dimensions, then its heights, then its colours.
#pragma once

#include "apps/pillar/graph/bar_graph.h"
#include "frontend/common/workstation.h"

namespace pillar {

// False when the user gives up. Otherwise the graph has its heights and the shaders of its bars.
bool DesignBarGraph(frontend::Workstation& station, BarGraph& graph, BarDesign& design);

} // namespace pillar
