// The menus that install texture maps from their diskette and regenerate their samples.
#pragma once

#include "frontend/common/workstation.h"

namespace ferrow {

void TextureMapsLoop(frontend::Workstation& station);

} // namespace ferrow
