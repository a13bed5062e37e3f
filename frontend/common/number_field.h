// Entering an integer, by typing it or by sliding the pointer.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "frontend/common/workstation.h"

namespace frontend {

enum class FieldStatus : std::uint8_t {
    Accepted = 0,
    Empty = 1,   // or button 2
    Escaped = 2, // or both buttons
};

struct NumberEntry {
    FieldStatus Status = FieldStatus::Empty;
    std::optional<int> Value; // there when accepted
};

// Writes the prompt at the cursor and asks until the number is in range or the user gives up.
// Whatever was typed ahead is thrown away afterwards.
NumberEntry EditNumberField(Workstation& station, std::string_view prompt, int min, int max);

// The number that the slider shows with the pointer there.
int SliderValue(ScreenGeometry geometry, Point pointer, int min, int max);

} // namespace frontend
