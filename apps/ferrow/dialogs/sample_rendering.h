// Rendering the ball that shows a texture map, and filing it in the archive's sample library.
#pragma once

#include <string_view>

#include "frontend/common/workstation.h"

namespace ferrow {

// The archive holds both files of the map.
bool IsMapInstalled(const frontend::PathSettings& paths, int mapNumber);

// On the graphics screen. False, after a notice, when the ball model is missing or too large.
bool CheckTextureBall(frontend::Workstation& station);

// On the graphics screen, for an installed map. Leaves the work directory current.
void RenderTextureSample(frontend::Workstation& station, int mapNumber, std::string_view hint);

} // namespace ferrow
