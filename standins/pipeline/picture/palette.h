// Brings a picture in true colour down to the entries of a palette.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/colour.h"
#include "standins/pipeline/picture/tint.h"

namespace standins {

// At most `count` colours, in the palette's range, that stand well for all of `pixels`.
std::vector<base::Rgb> chooseColours(std::span<const Tint> pixels, std::size_t count);

// The first of the entries that are nearest to `colour`, all in the palette's range.
std::uint8_t nearestEntry(std::span<const base::Rgb> palette, base::Rgb colour);

// A palette index for each pixel of a picture whose lines are `width` long. What a pixel loses is
// handed on to its neighbours.
std::vector<std::uint8_t> dither(std::vector<Tint> pixels, int width,
                                 std::span<const base::Rgb> palette);

} // namespace standins
