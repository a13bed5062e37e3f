/*
 * Shows the 256-colour palette as swatches on a 320 x 200 screen and turns clicks into colours.
 * OnPaletteScreen does the switching of modes for both dialogs and runs the picker that it is
 * given in between. A picker does not work out which swatch was hit: it reads the entry number
 * from the pixel under the crosshair, then that entry's colour from the display's palette. This
 * works only while the palette screen is up.
 */
#include "apps/pillar/dialogs/palette_picker.h"

#include <algorithm>
#include <iterator>

#include "frontend/common/graphic_text.h"
#include "frontend/common/kit_calls.h"
#include "frontend/common/palette.h"
#include "frontend/common/real48.h"
#include "frontend/common/text.h"
#include "frontend/graphics/crosshair.h"
#include "frontend/graphics/display.h"
#include "frontend/graphics/pointer.h"

namespace pillar {
namespace {

using namespace frontend;

// One row with the fixed colours and the greys, and under it the colour cube.
constexpr int SwatchColumns = 36;
// One row for the fixed colours and greys, and six of 36 for the 216 entries of the cube.
constexpr int SwatchRows = 7;
constexpr int SwatchSize = 8;
// From here the swatches cover x 25 to 312 and y 72 to 127.
constexpr Point FirstSwatch{25, 72};

constexpr int PickSize = 10; // of the swatches that show what has been picked

// Row 1, column 0 is the first entry of the cube. In row 0 the last column gives 19 / 19 * 23, the
// last grey. Steps of 23 / 19 are wider than one, so four greys get no swatch.
int SwatchEntry(int column, int row) {
    if (row > 0) {
        return FirstCubeEntry + (row - 1) * SwatchColumns + column;
    }
    if (column < FirstCubeEntry) {
        return column;
    }
    // 24 greys are spread over the 20 places that are left.
    return Round((column - FirstCubeEntry) / 19.0L * 23 + FirstGreyEntry);
}

// From the top-left corner, with y downward.
void DrawSwatch(Point corner, int size, int entry) {
    // Both corners belong to the box, hence the - 1 below: size 8 at x 25 fills 25 to 32.
    ReportGxError(kit::gxFillStyle(kit::gxSolidFill, entry));
    ReportGxError(kit::gxBox(corner.X, corner.Y, corner.X + size - 1, corner.Y + size - 1,
                             kit::GxBoxStyle::Fill));
}

void DrawPaletteScreen() {
    ReportGxError(kit::gxSetDisplay(kit::gxVga320x200x256));
    ReportGxError(kit::gxSetMode(kit::GxMode::Graphics));

    for (int row = 0; row < SwatchRows; ++row) {
        for (int column = 0; column < SwatchColumns; ++column) {
            DrawSwatch({FirstSwatch.X + SwatchSize * column, FirstSwatch.Y + SwatchSize * row},
                       SwatchSize, SwatchEntry(column, row));
        }
    }

    const SuitePalette colours = BuildPalette();
    base::Palette palette;
    // The swatches hold entry numbers, so they take on their colours when this palette is loaded,
    // after they were drawn.
    std::transform(colours.begin(), colours.begin() + FirstExtraEntry, palette.begin(),
                   base::toPaletteRange);
    ReportGxError(kit::gxLoadPalette(palette));
    SetDrawColour(Colour::White);
}

// The kit gives the last column and row, the geometry takes sizes: 319 becomes 320.
ScreenGeometry GeometryOfDisplay() { return {kit::gxMaxX() + 1, kit::gxMaxY() + 1}; }

// Runs `pick` on the palette screen, while the 640 x 480 screen waits in extended memory.
template <typename Pick>
auto OnPaletteScreen(Workstation& station, std::string_view title, const Pick& pick) {
    SetDisplayMode(ScreenMode::Vga640x480x16);
    const kit::GxVirtualScreen covered = SaveScreenToXms();
    DrawPaletteScreen();
    InitMouseRanges();
    // Must follow each change of mode, because EntryAt and PickOneColour work from these sizes.
    station.Geometry = GeometryOfDisplay();
    // Centred on 40 columns: a title of 22 letters starts at column 9.
    DrawTextAt(20 - Length(title) / 2, 1, title);

    auto picked = pick();

    // The saved picture belongs to this mode, so the mode has to be back before the picture is.
    SetDisplayMode(ScreenMode::Vga640x480x16);
    station.Geometry = GeometryOfDisplay();
    RestoreScreenFromXms(covered);
    LeaveGraphicsMode();
    return picked;
}

// Positions count y upward and pixels downward, so a y of 0 reads the bottom row.
int EntryAt(const Workstation& station, Point position) {
    return kit::gxGetPixel(position.X, station.Geometry.MaxY() - position.Y);
}

// Undoes the scaling that DrawPaletteScreen applied before loading.
base::Rgb ColourOfEntry(int entry) {
    base::Palette palette;
    ReportGxError(kit::gxGetPalette(palette));
    return base::fromPaletteRange(palette.at(entry));
}

// The result is empty when button 2 comes first. A click beside the swatches counts too, and takes
// the colour of whatever pixel is there.
std::vector<base::Rgb> PickColours(Workstation& station, int count) {
    DrawTextAt(1, 18, "Button #1 to select colors");
    DrawTextAt(1, 19, "Button #2 to exit");

    std::vector<base::Rgb> picks;
    for (int number = 1; number <= count; ++number) {
        const TrackedPoint point = TrackCrosshair(station);
        if (point.Buttons == Button::Second) {
            break;
        }
        const int entry = EntryAt(station, point.Position);
        picks.push_back(ColourOfEntry(entry));
        // Pick 1 appears at x 10 and pick 20 at x 200, in a row above the swatches.
        DrawSwatch({PickSize * number, PickSize}, PickSize, entry);
    }
    return picks;
}

base::Rgb PickOneColour(Workstation& station) {
    const ScreenGeometry screen = station.Geometry;
    // The centre of the screen lies among the swatches, so the crosshair starts on a colour.
    SetPointerPosition(station, {screen.MaxX() / 2, screen.MaxY() / 2});
    DrawTextAt(1, 18, "Button #1 to select the color");
    return ColourOfEntry(EntryAt(station, TrackCrosshair(station).Position));
}

} // namespace

std::vector<base::Rgb> SelectBarColours(Workstation& station, int barCount) {
    return OnPaletteScreen(station, "Select colors for bars",
                           [&] { return PickColours(station, barCount); });
}

base::Rgb SelectBaseColour(Workstation& station) {
    return OnPaletteScreen(station, "Select color for base",
                           [&] { return PickOneColour(station); });
}

} // namespace pillar
