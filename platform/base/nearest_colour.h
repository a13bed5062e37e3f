// Finding the best match for a colour among the entries of a palette.
#pragma once

#include <algorithm>
#include <span>

#include "platform/base/colour.h"

namespace base {

constexpr int squaredDistance(Rgb a, Rgb b) {
    const auto square = [](int difference) { return difference * difference; };
    return square(a.red - b.red) + square(a.green - b.green) + square(a.blue - b.blue);
}

// The index of the first of the entries that are nearest to `colour`.
inline std::uint8_t nearestEntry(std::span<const Rgb> palette, Rgb colour) {
    const auto distance = [colour](Rgb entry) { return squaredDistance(entry, colour); };
    return std::ranges::min_element(palette, {}, distance) - palette.begin();
}

} // namespace base
