// The pointer, be it the mouse or the tablet. Positions are pixels of the workstation's geometry,
// with y upward.
#pragma once

#include <cstdint>

#include "frontend/common/workstation.h"

namespace frontend {

// In dialogs the second button stands for Enter, and both for Esc.
enum class Button : std::uint8_t { None = 0, First = 1, Second = 2, Both = 4 };

struct PointerState {
    Point Position;
    Button Buttons = Button::None;

    // Button 2 or both: the user is done with the dialog.
    bool Dismisses() const { return Buttons == Button::Second || Buttons == Button::Both; }
};

// Whether a read that finds a button down returns only when all are up again.
enum class Wait : std::uint8_t { No, ForRelease };

// Halts with a message when the mouse is the device and no driver answers.
void InitPointer(Workstation& station);

void InitMouseRanges();

// Meant to be polled: it sleeps while nothing happens.
PointerState ReadPointer(Workstation& station, Wait wait);

// Of the mouse; a puck cannot be moved.
void SetPointerPosition(const Workstation& station, Point position);

} // namespace frontend
