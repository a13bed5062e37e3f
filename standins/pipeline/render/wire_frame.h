// Draws the edges of a scene's faces on the graphics screen.
#pragma once

#include "platform/machine/screen.h"
#include "standins/pipeline/model/clipping.h"

namespace standins {

// Each face in the named colour that is most like its own; clear faces are left out.
void drawWireFrame(Scene scene, DepthRange range, machine::Screen& screen);

} // namespace standins
