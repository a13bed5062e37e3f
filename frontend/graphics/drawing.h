// Drawing with y upward, as the pointer counts, and in colours of 0..255 a component.
#pragma once

#include "frontend/common/workstation.h"
#include "platform/base/colour.h"

namespace frontend {

// A line starts where the last of these two ended, whatever was drawn in between.
void MoveToFlipped(Workstation& station, Point point);
void LineToFlipped(Workstation& station, Point point);

// In the current colour and raster operation.
void DrawRectangleFlipped(Workstation& station, Point corner, Point opposite);

// Replacing or by exclusive or. Either way the raster operation is exclusive or afterwards.
void DrawRectangleOutline(Workstation& station, Point corner, Point opposite, bool replace);

// The nearest entry of the display's palette.
int RgbToColour(base::Rgb colour);

// From the corner to `width` pixels right of it and `height` above it.
void FillRectRgb(const Workstation& station, Point corner, int width, int height, base::Rgb colour);
void FillScreenRgb(const Workstation& station, base::Rgb colour);

} // namespace frontend
