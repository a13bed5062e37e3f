// Where the corners of the bars and of the base lie.
#pragma once

#include "apps/pillar/graph/bar_graph.h"

namespace pillar {

// Fills the grid: the bars side by side across the region, all flat, and the base under them.
void BuildBarGeometry(BarGraph& graph, const BarDesign& design);

// Raises the top corners of every bar to its height, or lowers them.
void SetBarHeights(BarGraph& graph);

// The y of a corner once everything above the base level is pressed down onto it.
Real48 BaseClampedHeight(const BarGraph& graph, int row, int column);

} // namespace pillar
