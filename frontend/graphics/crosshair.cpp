/*
 * Follows the pointer with a cross drawn by exclusive or, so that drawing it again removes it.
 * TrackCrosshair sets the colour and raster operation around Track, which polls the pointer until
 * a button, a key or the top edge ends the loop. On the way a position may pass through Readouts,
 * which shows it in world coordinates and can replace it by a finer one. Track keeps the position
 * of the cross now on the screen, as it can be erased only there.
 */
#include "frontend/graphics/crosshair.h"

#include <chrono>

#include "frontend/common/graphic_text.h"
#include "frontend/common/kit_calls.h"
#include "frontend/common/number_text.h"
#include "frontend/common/waits.h"
#include "frontend/graphics/drawing.h"

namespace frontend {
namespace {

// One axis of the readout of world coordinates.
class CoordinateReadout {
public:
    CoordinateReadout(int span, int centre, int column, int pixel)
        : span_(span), centre_(centre), column_(column), base_(pixel) {}

    // Gives the pixel that the pointer stands for. In fine mode its whole travel covers only five,
    // around the place where that mode began.
    int Show(int pixel, bool fine) {
        // In coarse mode the base follows the pointer, so it stays at the last coarse pixel once
        // fine mode starts.
        if (!fine) {
            base_ = pixel;
        }
        // With a span of 640 and a base of 200, pixel 0 gives 197.5, pixel 320 gives 200 and pixel
        // 639 just under 202.5.
        const Real48 value = fine ? base_ - 2.5L + pixel * 5.0L / span_ : pixel;
        const std::string text = PadLeft(RealToText(WorldScale * (value - centre_), 0, 0), 7);
        if (text != shown_) {
            console::setTextColour(Colour::Yellow);
            console::setBackground(Colour::Black);
            DrawTextAt(column_, 46, text);
            shown_ = text;
        }
        return Round(value);
    }

private:
    int span_;
    int centre_;
    int column_;
    int base_;
    std::string shown_;
};

class Readouts {
public:
    Readouts(ScreenGeometry geometry, Point start)
        : x_(geometry.ScreenWidth, CentreX, 8, start.X),
          y_(geometry.ScreenHeight, CentreY, 20, start.Y) {}

    // Keeps a click of both buttons for itself, as the switch of the fine mode.
    PointerState Refine(Workstation& station, PointerState pointer) {
        // Waiting for the release keeps one click from switching twice, and clearing the buttons
        // keeps Track's loop going.
        if (pointer.Buttons == Button::Both) {
            ReadPointer(station, Wait::ForRelease);
            pointer.Buttons = Button::None;
            fine_ = !fine_;
        }
        return {{x_.Show(pointer.Position.X, fine_), y_.Show(pointer.Position.Y, fine_)},
                pointer.Buttons};
    }

private:
    CoordinateReadout x_;
    CoordinateReadout y_;
    bool fine_ = false;
};

// Drawing by exclusive or: a second cross in one place removes the first.
TrackedPoint Track(Workstation& station, Tracking tracking) {
    const int topRow = station.Geometry.MaxY();
    TrackedPoint cross{ReadPointer(station, Wait::No).Position};
    Readouts readouts(station.Geometry, cross.Position);
    DrawCrosshair(station, cross.Position);
    while (cross.Buttons == Button::None) {
        PointerState pointer = ReadPointer(station, tracking.Release);
        // Leaves before the new position is taken over, so the cross is still erased where it was
        // drawn.
        if (tracking.KeyExits && console::keyWaiting()) {
            cross.TypedKey = WaitForKey();
            break;
        }
        if (tracking.ShowValues) {
            pointer = readouts.Refine(station, pointer);
        }
        if (pointer.Position != cross.Position) {
            DrawCrosshair(station, cross.Position);
            DrawCrosshair(station, pointer.Position);
        }
        // True only on arrival: with a top row of 479, going from 470 to 479 counts, resting at
        // 479 does not.
        const bool reachedTop = cross.Position.Y < topRow && pointer.Position.Y >= topRow;
        cross = {pointer.Position, pointer.Buttons};
        if (reachedTop && tracking.TopEdge != TopEdgeMode::Nothing) {
            console::playTone(500, std::chrono::milliseconds(4));
        }
        if (reachedTop && tracking.TopEdge == TopEdgeMode::BeepAndChoose) {
            cross.Buttons = Button::First;
        }
    }
    DrawCrosshair(station, cross.Position);
    return cross;
}

} // namespace

TrackedPoint TrackCrosshair(Workstation& station, Tracking tracking) {
    const SavedDrawColour saved;
    // The highest colour number, such as 15 of 16 colours, flips every colour bit, so the cross
    // shows on any background.
    SetDrawColour(kit::gxMaxColor());
    SetReplaceMode(false);
    const TrackedPoint end = Track(station, tracking);
    SetReplaceMode(true);
    return end;
}

void DrawCrosshair(Workstation& station, Point centre) {
    constexpr int Arm = 10;
    MoveToFlipped(station, {centre.X - Arm, centre.Y});
    LineToFlipped(station, {centre.X + Arm, centre.Y});
    MoveToFlipped(station, {centre.X, centre.Y - Arm});
    LineToFlipped(station, {centre.X, centre.Y + Arm});
}

} // namespace frontend
