// Following the pointer with a crosshair on a graphics screen.
#pragma once

#include <cstdint>
#include <optional>

#include "frontend/graphics/pointer.h"

namespace frontend {

// What it does when the pointer reaches the top row.
enum class TopEdgeMode : std::uint8_t { BeepAndChoose = 0, Beep = 1, Nothing = 2 };

struct Tracking {
    Wait Release = Wait::ForRelease;
    bool ShowValues = false; // world coordinates; both buttons then switch fine positioning
    TopEdgeMode TopEdge = TopEdgeMode::Nothing;
    bool KeyExits = false;
};

struct TrackedPoint {
    Point Position;
    Button Buttons = Button::None;
    std::optional<char> TypedKey; // in capitals, when a key ended it
};

// Until a button is pressed. Leaves no trace, and the raster operation at replace.
TrackedPoint TrackCrosshair(Workstation& station, Tracking tracking = {});

// In the current colour and raster operation.
void DrawCrosshair(Workstation& station, Point centre);

} // namespace frontend
