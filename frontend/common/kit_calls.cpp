#include "frontend/common/kit_calls.h"

#include "frontend/common/number_text.h"
#include "frontend/common/waits.h"
#include "frontend/graphics/pointer.h"

namespace frontend {
namespace {

Point CurrentPoint() {
    Point point;
    ReportGxError(kit::gxGetPosition(point.X, point.Y));
    return point;
}

} // namespace

void ReportGxError(int code) {
    if (code != kit::gxSuccess) {
        kit::gxText("Error " + IntToText(code) + " has occurred in a gx procedure");
        WaitForKey();
    }
}

int GetCurrentX() { return CurrentPoint().X; }

int GetCurrentY() { return CurrentPoint().Y; }

void GraphicMoveTo(int x, int y) { ReportGxError(kit::gxMoveTo(x, y)); }

void CheckedLineTo(int x, int y) { ReportGxError(kit::gxLineTo(x, y)); }

void DrawGraphicText(std::string_view text) { ReportGxError(kit::gxText(text)); }

int GetDrawColour() { return kit::gxGetColor(); }

void SetDrawColour(int paletteIndex) { ReportGxError(kit::gxSetColor(paletteIndex)); }

void SetReplaceMode(bool replace) {
    ReportGxError(
        kit::gxSetRasterOp(replace ? kit::GxRasterOp::Replace : kit::GxRasterOp::ExclusiveOr));
}

void SetViewport(int x1, int y1, int x2, int y2) { ReportGxError(kit::gxViewport(x1, y1, x2, y2)); }

void ClearViewport() { ReportGxError(kit::gxClearViewport()); }

void LeaveGraphicsMode() {
    ReportGxError(kit::gxSetMode(kit::GxMode::Text));
    InitMouseRanges();
}

} // namespace frontend
