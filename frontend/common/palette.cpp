#include "frontend/common/palette.h"

#include <algorithm>

#include "platform/base/rounding.h"

namespace frontend {
namespace {

constexpr std::array<base::Rgb, FirstCubeEntry> FixedColours{{
    {0, 0, 0},
    {0, 0, 255},
    {0, 255, 0},
    {0, 255, 255},
    {255, 0, 0},
    {255, 0, 255},
    {128, 128, 96},
    {128, 128, 128},
    {196, 196, 196},
    {128, 128, 255},
    {128, 255, 128},
    {128, 255, 255},
    {255, 128, 128},
    {255, 128, 255},
    {255, 255, 0},
    {255, 255, 255},
}};

constexpr std::array<base::Rgb, 7> ExtraColours{{
    {159, 127, 63},
    {211, 101, 25},
    {223, 159, 63},
    {249, 219, 134},
    {191, 191, 191},
    {223, 255, 255},
    {255, 255, 213},
}};

// One of `count` intensities spread evenly from 0 to 255.
std::uint8_t Level(int step, int count) {
    return base::roundHalfEven<std::uint8_t>(step * 255.0 / (count - 1));
}

} // namespace

SuitePalette BuildPalette() {
    constexpr int Side = 6;
    constexpr int Greys = FirstExtraEntry - FirstGreyEntry;

    SuitePalette palette;
    std::ranges::copy(FixedColours, palette.begin());
    for (int i = 0; i < Side * Side * Side; ++i) {
        palette[FirstCubeEntry + i] = {Level(i % Side, Side), Level(i / Side % Side, Side),
                                       Level(i / Side / Side, Side)};
    }
    for (int i = 0; i < Greys; ++i) {
        const std::uint8_t grey = Level(i, Greys);
        palette[FirstGreyEntry + i] = {grey, grey, grey};
    }
    std::ranges::copy(ExtraColours, palette.begin() + FirstExtraEntry);
    return palette;
}

} // namespace frontend
