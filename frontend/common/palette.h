// The suite's colour table, in intensities of 0..255.
#pragma once

#include <array>

#include "platform/base/colour.h"

namespace frontend {

inline constexpr int FirstCubeEntry = 16;   // 6 x 6 x 6, red varying fastest
inline constexpr int FirstGreyEntry = 232;  // 24 steps from black to white
inline constexpr int FirstExtraEntry = 256; // seven that no display palette has room for

using SuitePalette = std::array<base::Rgb, 263>;

SuitePalette BuildPalette();

} // namespace frontend
