// Code page 437: its two bitmap fonts and its place in Unicode.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace machine {

inline constexpr int GlyphWidth = 8;

// Named by, and equal to, the height of their glyphs.
enum class Font : std::uint8_t { Rom8 = 8, Rom16 = 16 };

// A byte for each line from the top.
std::span<const std::uint8_t> glyph(Font font, char character);

constexpr bool isInk(std::uint8_t line, int x) { return (line << x & 0x80) != 0; }

char32_t toUnicode(char character);
std::optional<char> fromUnicode(char32_t codePoint);
std::string toUtf8(std::string_view text);

} // namespace machine
