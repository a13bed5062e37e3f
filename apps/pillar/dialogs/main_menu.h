// The BAR GRAPH MENU, from which all of pillar's work starts.
#pragma once

#include "apps/pillar/graph/bar_graph.h"
#include "frontend/common/workstation.h"

namespace pillar {

// Returns when the user leaves.
void RunBarGraphMenu(frontend::Workstation& station);

// Lists the heights as they were entered, at the right of the screen, if there are two or more.
void ShowBarHeights(const BarGraph& graph);

} // namespace pillar
