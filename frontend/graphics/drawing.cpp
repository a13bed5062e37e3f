/*
 * Turns coordinates with y upward into the kit's rows, which count downward, for lines, outlines
 * and filled boxes. The line methods keep the pen in station.FlippedPen, so each line depends on
 * the move or line before it; the fills leave that pen alone.
 */
#include "frontend/graphics/drawing.h"

#include "frontend/common/kit_calls.h"

namespace frontend {

void MoveToFlipped(Workstation& station, Point point) {
    station.FlippedPen = point;
    // With a MaxY of 479, y 0 is row 479 and y 479 is row 0.
    GraphicMoveTo(point.X, station.Geometry.MaxY() - point.Y);
}

void LineToFlipped(Workstation& station, Point point) {
    // Puts the kit back at the remembered pen, as other drawing may have moved its position.
    MoveToFlipped(station, station.FlippedPen);
    CheckedLineTo(point.X, station.Geometry.MaxY() - point.Y);
    station.FlippedPen = point;
}

void DrawRectangleFlipped(Workstation& station, Point corner, Point opposite) {
    MoveToFlipped(station, corner);
    LineToFlipped(station, {corner.X, opposite.Y});
    LineToFlipped(station, opposite);
    LineToFlipped(station, {opposite.X, corner.Y});
    LineToFlipped(station, corner);
}

void DrawRectangleOutline(Workstation& station, Point corner, Point opposite, bool replace) {
    SetReplaceMode(replace);
    DrawRectangleFlipped(station, corner, opposite);
    SetReplaceMode(false);
}

int RgbToColour(base::Rgb colour) {
    const bool sixteen = kit::gxMaxColor() == 15;
    return kit::gxNearestColor(sixteen ? kit::GxPaletteType::Sixteen : kit::GxPaletteType::Full,
                               base::toPaletteRange(colour));
}

void FillRectRgb(const Workstation& station, Point corner, int width, int height,
                 base::Rgb colour) {
    const SavedDrawColour saved;
    const int fill = RgbToColour(colour);
    const int bottom = station.Geometry.MaxY() - corner.Y;
    SetDrawColour(fill);
    ReportGxError(kit::gxFillStyle(kit::gxSolidFill, fill));
    // The box grows upward by subtracting: with a MaxY of 479, a corner at y 100 and a height of
    // 50 give rows 379 to 329.
    ReportGxError(kit::gxBox(corner.X, bottom, corner.X + width, bottom - height,
                             kit::GxBoxStyle::OutlineAndFill));
    ReportGxError(kit::gxFillStyle(kit::gxSolidFill, 0));
}

void FillScreenRgb(const Workstation& station, base::Rgb colour) {
    FillRectRgb(station, {0, 0}, kit::gxMaxX(), kit::gxMaxY(), colour);
}

} // namespace frontend
