// Keeping the current graph's files in the archive, under names of the user's choice.
#pragma once

#include "apps/pillar/dialogs/state.h"
#include "frontend/common/workstation.h"

namespace pillar {

// The SAVE BAR GRAPH MENU, and unless it is left with Esc, the save.
void RunSaveMenu(frontend::Workstation& station, BarGraphState& state);

} // namespace pillar
