// Making the current graph's two models in the work directory.
#pragma once

#include "apps/pillar/dialogs/state.h"
#include "frontend/common/workstation.h"

namespace pillar {

// A new graph first gets its grid and the shaders of its base; a loaded one has brought them.
// If the models cannot be made, the user is told, and can still save the data file.
void GenerateBarGraph(frontend::Workstation& station, BarGraphState& state);

} // namespace pillar
