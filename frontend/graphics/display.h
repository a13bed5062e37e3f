// Display modes, and keeping a screen in extended memory while another is shown.
#pragma once

#include "frontend/common/workstation.h"
#include "platform/kit/gx.h"

namespace frontend {

// Also sets the font, the clipping, white and the mouse's ranges. Halts with a message when the
// kit refuses the mode.
void SetDisplayMode(ScreenMode mode);

// Of the 640 x 480 screen with 16 colours. A saved screen is restored once.
kit::GxVirtualScreen SaveScreenToXms();
void RestoreScreenFromXms(kit::GxVirtualScreen screen);

} // namespace frontend
