// Brings a picture in true colour down to the entries of a palette.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/colour.h"
#include "standins/pipeline/picture/tint.h"

namespace standins {

// A palette that suits these pixels. The sixteen named colours and the white at 255 are those of
// the default palette, since prompts are drawn in them over the picture.
base::Palette paletteFor(std::span<const Tint> pixels);

// A palette index for each pixel of a picture whose lines are `width` long. What a pixel loses is
// handed on to its neighbours.
std::vector<std::uint8_t> dither(std::vector<Tint> pixels, int width,
                                 std::span<const base::Rgb> palette);

} // namespace standins
