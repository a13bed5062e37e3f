// The "TALO UTILITIES" menu.
#pragma once

#include "frontend/common/workstation.h"

namespace ferrow {

// Returns when the user leaves the program.
void MainMenuLoop(frontend::Workstation& station, bool moreOptionsFirst);

} // namespace ferrow
