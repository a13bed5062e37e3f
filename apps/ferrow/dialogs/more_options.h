// The "MORE MISCELLANEOUS OPTIONS" menu: the operations on sets of files.
#pragma once

#include "frontend/common/workstation.h"

namespace ferrow {

// How the prompt flag stands whenever the menu opens.
bool ReadPromptFlag(const frontend::PathSettings& paths);

// With the prompt flag, the operations ask before every file. Its changes end with the menu.
void MoreOptionsLoop(frontend::Workstation& station, bool promptFlag);

} // namespace ferrow
