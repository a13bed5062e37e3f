// Make and Display: the current graph as a rendered picture or as a wire frame.
#pragma once

#include "apps/pillar/graph/bar_graph.h"
#include "apps/pillar/graph/render_settings.h"
#include "frontend/common/workstation.h"

namespace pillar {

// The DISPLAY BAR GRAPH menu and what is chosen in it. A rendered picture stays in the archive.
void DisplayBarGraph(frontend::Workstation& station, const BarGraph& graph, RenderChoices& choices);

} // namespace pillar
