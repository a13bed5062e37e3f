/*
 * Turns a formula into a picture, line by line, and supplies the noise and the soft steps that
 * such formulas use. The noise blends scrambled values at the points of a grid, and Noise adds up
 * four grids of growing fineness.
 */
#include "samples/painting.h"

#include <cmath>

namespace samples {
namespace {

using standins::mix;

// A value of 0..1 that looks random and is the same in every build.
float Scramble(std::uint32_t x, std::uint32_t y) {
    // Unsigned arithmetic wraps round on overflow, which the scrambling relies on. The 1 keeps the
    // point (0, 0) from giving plain zero.
    std::uint32_t bits = x * 374761393U + y * 668265263U + 1;
    bits = (bits ^ bits >> 13U) * 1274126177U;
    return static_cast<float>((bits ^ bits >> 16U) & 0xFFFFU) / 0xFFFF;
}

float SmoothNoise(float x, float y, int cells) {
    const float across = (x - std::floor(x)) * static_cast<float>(cells);
    const float down = (y - std::floor(y)) * static_cast<float>(cells);
    const int left = static_cast<int>(across);
    const int top = static_cast<int>(down);
    const auto onRow = [&](int row) {
        // The remainder makes the last column share its values with the first, so the noise joins
        // up with itself at whole x and y.
        return mix(Scramble(left % cells, row % cells), Scramble((left + 1) % cells, row % cells),
                   Ramp(0, 1, across - std::floor(across)));
    };
    return mix(onRow(top), onRow(top + 1), Ramp(0, 1, down - std::floor(down)));
}

} // namespace

void Painting::readLine(std::span<standins::Pixel> line) {
    const auto middle = [](int pixel, int length) {
        return (static_cast<float>(pixel) + 0.5F) / static_cast<float>(length);
    };
    // Each call moves on by one line, so lines come from the top down and a Painting can be read
    // through just once.
    const float y = middle(y_++, size_.height);
    for (int x = 0; x < size_.width; ++x) {
        line[x] = standins::Layer{formula_(middle(x, size_.width), y), 1}.pixel();
    }
}

float Noise(float x, float y, int cells) {
    // The weights add up to 15, so the sum stays within 0..1.
    return (8 * SmoothNoise(x, y, cells) + 4 * SmoothNoise(x, y, 2 * cells) +
            2 * SmoothNoise(x, y, 4 * cells) + SmoothNoise(x, y, 8 * cells)) /
           15;
}

float Ramp(float from, float to, float value) {
    // The two limits must differ. Halfway gives 0.5, and a quarter of the way gives 0.0625 * 2.5,
    // about 0.16.
    const float share = std::clamp((value - from) / (to - from), 0.0F, 1.0F);
    return share * share * (3 - 2 * share);
}

} // namespace samples
