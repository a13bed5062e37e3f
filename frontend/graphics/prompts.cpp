/*
 * Asks two-way questions in a text window and lets the user draw a rectangle on a graphics screen.
 * The questions come down to PromptOption, which lays out a menu of two entries and gives the
 * accepted letter. DragRectangle takes its first corner from TrackCrosshair, then StretchOutline
 * follows the pointer with an outline drawn by exclusive or until the next click.
 */
#include "frontend/graphics/prompts.h"

#include <algorithm>
#include <cmath>

#include "frontend/common/graphic_text.h"
#include "frontend/common/kit_calls.h"
#include "frontend/common/menu.h"
#include "frontend/common/notices.h"
#include "frontend/common/real48.h"
#include "frontend/common/waits.h"
#include "frontend/graphics/crosshair.h"
#include "frontend/graphics/display.h"
#include "frontend/graphics/drawing.h"

namespace frontend {
namespace {

// The rectangle is as wide as the pointer is far from the anchor, and opens towards it.
Point OppositeCorner(ScreenGeometry geometry, Point anchor, Point pointer) {
    // On a screen of 640 x 480, anchor (100, 100) and pointer (160, 20) are 100 apart, so the
    // height is 75 and the corner (200, 25).
    const int width = Round(std::hypot(pointer.X - anchor.X, pointer.Y - anchor.Y));
    const int height =
        Round(static_cast<long double>(width * geometry.ScreenHeight) / geometry.ScreenWidth);
    return {pointer.X > anchor.X ? anchor.X + width : anchor.X - width,
            pointer.Y > anchor.Y ? anchor.Y + height : anchor.Y - height};
}

Point StretchOutline(Workstation& station, Point anchor) {
    Point corner = anchor;
    const auto toggleOutline = [&] { DrawRectangleOutline(station, anchor, corner, false); };
    toggleOutline();
    PointerState pointer;
    do {
        pointer = ReadPointer(station, Wait::ForRelease);
        if (const Point next = OppositeCorner(station.Geometry, anchor, pointer.Position);
            next != corner) {
            // The outline must go while corner still holds the old value, as toggleOutline draws
            // to whatever corner is now.
            toggleOutline();
            corner = next;
            toggleOutline();
        }
    } while (pointer.Buttons == Button::None);
    toggleOutline();
    return corner;
}

} // namespace

char PromptOption(Workstation& station, std::string_view title, std::string_view question,
                  std::string_view option1, std::string_view option2, int column, int row) {
    // The 2 is for the space and bracket after the question: from column 4, a question of 9
    // letters puts "Yes" at 15 and, past the slash, "No" at 19. These places must match what the
    // lambda writes.
    const int firstColumn = column + Length(question) + 2;
    const MenuRecord menu{
        {{firstColumn, row, option1}, {firstColumn + Length(option1) + 1, row, option2}}};
    return RunMenuUntilAccepted(station, menu, {}, [&] {
        DrawTextWindow(title, MenuWindow);
        WriteAt(column, row, std::string(question) + " (");
        WriteHighlighted(std::string(option1) + '/');
        WriteHighlighted(std::string(option2) + ") ");
        ShowStatusLine("Enter option:", "", "");
    });
}

bool Confirm(Workstation& station, std::string_view title, std::string_view question, int column,
             int row) {
    return PromptOption(station, title, question, "Yes", "No", column, row) == 'Y';
}

bool ConfirmOverwrite(Workstation& station, std::string_view name) {
    return Confirm(station, "VERIFY COMMAND", "Overwrite " + std::string(name));
}

PixelRect DragRectangle(Workstation& station, std::string_view title) {
    ShowMessageBox(title, "", "Use the mouse to make a rectangle");
    const Point anchor = TrackCrosshair(station).Position;

    const SavedDrawColour saved;
    SetDrawColour(Colour::White);
    const Point corner = StretchOutline(station, anchor);
    // DrawRectangleOutline leaves exclusive or behind, so replace is set again here.
    SetReplaceMode(true);
    // Sorted, as the second corner may lie on any side of the anchor.
    return {std::min(anchor.X, corner.X), std::min(anchor.Y, corner.Y),
            std::max(anchor.X, corner.X), std::max(anchor.Y, corner.Y)};
}

void WaitThenSetDisplayMode(Workstation& station, ScreenMode mode) {
    DrawTextAt(1, 1, "Press " + std::string(BareEnterGlyph) + " or Button #2 to continue");
    WaitKeyOrButton(station);
    SetDisplayMode(mode);
}

} // namespace frontend
