// The PC's colours: the sixteen named ones, text attributes and palettes.
#pragma once

#include <array>
#include <cstdint>

// Also the first sixteen entries of every default graphics palette.
enum class Colour : std::uint8_t {
    Black,
    Blue,
    Green,
    Cyan,
    Red,
    Magenta,
    Brown,
    LightGrey,
    DarkGrey,
    LightBlue,
    LightGreen,
    LightCyan,
    LightRed,
    LightMagenta,
    Yellow,
    White,
};

namespace base {

// The look of a text cell. Only the first eight colours can be backgrounds.
struct Attribute {
    Colour text = Colour::LightGrey;
    Colour background = Colour::Black;
    bool blinking = false;

    bool operator==(const Attribute&) const = default;
};

// One of the 80 x 25 places of the text screen. Its character is of code page 437.
struct Cell {
    char character = ' ';
    Attribute attribute;

    bool operator==(const Cell&) const = default;
};

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Rgb&) const = default;
};

// The display's colour table. Its intensities have six bits.
using Palette = std::array<Rgb, 256>;
inline constexpr int MaxPaletteIntensity = 63;

// From 0..255 to 0..63 and back, to the nearest. No intensity falls on a half.
constexpr Rgb toPaletteRange(Rgb colour) {
    const auto scale = [](int c) { return static_cast<std::uint8_t>((c * 63 + 127) / 255); };
    return {scale(colour.red), scale(colour.green), scale(colour.blue)};
}

constexpr Rgb fromPaletteRange(Rgb colour) {
    const auto scale = [](int c) { return static_cast<std::uint8_t>((c * 255 + 31) / 63); };
    return {scale(colour.red), scale(colour.green), scale(colour.blue)};
}

} // namespace base
