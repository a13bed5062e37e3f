// Colours to compute with: 0 is none and 1 is full, and light may be brighter than full.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/base/colour.h"
#include "platform/base/rounding.h"
#include "tools/lib/image/elements.h"

namespace standins {

// As images store it: the colour is not weighted by the opacity.
using Pixel = tools::rgba8;

constexpr float fromByte(std::uint8_t value) { return static_cast<float>(value) / 255; }

inline std::uint8_t toByte(float value) {
    return base::roundHalfEven<std::uint8_t>(std::clamp(value, 0.0F, 1.0F) * 255);
}

struct Tint {
    float red = 0;
    float green = 0;
    float blue = 0;

    static constexpr Tint grey(float level) { return {level, level, level}; }
    static constexpr Tint of(base::Rgb c) {
        return {fromByte(c.red), fromByte(c.green), fromByte(c.blue)};
    }

    base::Rgb rgb() const { return {toByte(red), toByte(green), toByte(blue)}; }

    bool operator==(const Tint&) const = default;
};

constexpr Tint operator+(Tint a, Tint b) {
    return {a.red + b.red, a.green + b.green, a.blue + b.blue};
}

constexpr Tint operator-(Tint a, Tint b) {
    return {a.red - b.red, a.green - b.green, a.blue - b.blue};
}

constexpr Tint operator*(Tint a, Tint b) {
    return {a.red * b.red, a.green * b.green, a.blue * b.blue};
}

constexpr Tint operator*(Tint a, float factor) { return a * Tint::grey(factor); }

// No darker than black and no brighter than white. What is no number becomes black.
constexpr Tint clamped(Tint tint) {
    const auto limit = [](float value) { return std::min(std::max(0.0F, value), 1.0F); };
    return {limit(tint.red), limit(tint.green), limit(tint.blue)};
}

// A colour weighted by its opacity. Layers can be added and averaged, and pixels cannot: the
// colour of a clear pixel would stain its neighbours.
struct Layer {
    Tint overBlack;
    float opacity = 0;

    static constexpr Layer of(Pixel pixel) {
        const float opacity = fromByte(pixel.opacity);
        return {Tint::of({pixel.red, pixel.green, pixel.blue}) * opacity, opacity};
    }

    Pixel pixel() const {
        const std::uint8_t stored = toByte(opacity);
        if (stored == 0) {
            return {};
        }
        const base::Rgb colour = (overBlack * (1 / opacity)).rgb();
        return {colour.red, colour.green, colour.blue, stored};
    }
};

constexpr Layer operator+(Layer a, Layer b) {
    return {a.overBlack + b.overBlack, a.opacity + b.opacity};
}

constexpr Layer operator*(Layer a, float factor) {
    return {a.overBlack * factor, a.opacity * factor};
}

constexpr Layer over(Layer upper, Layer lower) { return upper + lower * (1 - upper.opacity); }

// From `a` at 0 to `b` at 1.
template <typename T> constexpr T mix(const T& a, const T& b, float share) {
    return a * (1 - share) + b * share;
}

} // namespace standins
