// Calls into the graphics kit whose failures are shown to the user and then survived.
// Coordinates are the kit's, with y downward.
#pragma once

#include <string_view>

#include "platform/base/colour.h"
#include "platform/kit/gx.h"

namespace frontend {

// Unless the code is 0: shows it at the current point and waits for a key.
void ReportGxError(int code);

int GetCurrentX();
int GetCurrentY();
void GraphicMoveTo(int x, int y);
void CheckedLineTo(int x, int y);
void DrawGraphicText(std::string_view text);

int GetDrawColour();
void SetDrawColour(int paletteIndex);
inline void SetDrawColour(Colour colour) { SetDrawColour(static_cast<int>(colour)); }

// Replace, or else exclusive or.
void SetReplaceMode(bool replace);

void SetViewport(int x1, int y1, int x2, int y2);
void ClearViewport();

void LeaveGraphicsMode();

// Puts the drawing colour back at the end of a scope.
class SavedDrawColour {
public:
    SavedDrawColour() = default;
    ~SavedDrawColour() { kit::gxSetColor(colour_); }
    SavedDrawColour(const SavedDrawColour&) = delete;
    SavedDrawColour& operator=(const SavedDrawColour&) = delete;

private:
    int colour_ = GetDrawColour();
};

} // namespace frontend
