// Giving the runs of a 6RN image new opacities.
#pragma once

#include <cstdint>
#include <string_view>

namespace ferrow {

struct Opacities {
    std::uint8_t NonBlack = 0;
    std::uint8_t Black = 0;

    bool operator==(const Opacities&) const = default;
};

// 0 % is opaque (255) and 100 % is clear (0).
std::uint8_t OpacityOf(int transparencyPercent);

// For file `index`, from 0, of a sequence of `count` that fades from `first` to `last`.
Opacities InterpolateOpacities(Opacities first, Opacities last, int index, int count);

// The two paths may be one file. Throws UnsupportedImage unless the input is stored as runs.
void ChangeTransparencyFile(std::string_view inputPath, std::string_view outputPath,
                            Opacities opacities);

} // namespace ferrow
