/*
 * Finds the terminal colour nearest to an RGB value, by calculation for 256 colours and through
 * the PC's palette for 16.
 */
#include "host/terminal/colours.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>

#include "platform/base/nearest_colour.h"
#include "platform/machine/screen.h"

namespace host {

using base::Rgb;

// They are a cube of 6 x 6 x 6 from 16, and 24 greys from 232.
int nearestOf256(Rgb colour) {
    constexpr std::array<std::uint8_t, 6> Levels{0, 95, 135, 175, 215, 255};
    const auto step = [&](int channel) {
        const auto error = [&](int level) { return std::abs(level - channel); };
        return static_cast<int>(std::ranges::min_element(Levels, {}, error) - Levels.begin());
    };
    const int red = step(colour.red);
    const int green = step(colour.green);
    const int blue = step(colour.blue);

    // The greys run from 8 to 238 in steps of 10. A mean of 128 gives step 12, which is grey 128
    // again; the cube has only 135 to offer, so the result is 232 + 12 = 244.
    const int greyStep =
        std::clamp(((colour.red + colour.green + colour.blue) / 3 - 3) / 10, 0, 23);
    const auto grey = static_cast<std::uint8_t>(8 + 10 * greyStep);

    const bool greyIsNearer = squaredDistance(colour, {grey, grey, grey}) <
                              squaredDistance(colour, {Levels[red], Levels[green], Levels[blue]});
    return greyIsNearer ? 232 + greyStep : 16 + 36 * red + 6 * green + blue;
}

int nearestOf16(Rgb colour) {
    const auto named = std::span(machine::defaultPalette()).first(16);
    const int onPc = base::nearestEntry(named, base::toPaletteRange(colour));
    // Bits 0 and 2 change places and the others stay: 1 becomes 4, and 6 becomes 3.
    return (onPc & 0b1010) | (onPc & 0b0001) << 2 | (onPc & 0b0100) >> 2; // the PC has blue first
}

} // namespace host
