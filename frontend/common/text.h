// The pictures of code page 437 that the screens use, and small operations on their texts.
#pragma once

#include <string>
#include <string_view>

namespace frontend {

namespace Glyph {
inline constexpr char UpArrow = '\x18';
inline constexpr char DownArrow = '\x19';
inline constexpr char RightArrow = '\x1A';
inline constexpr char LeftArrow = '\x1B';
inline constexpr char LeftRightArrow = '\x1D';
inline constexpr char VerticalLine = '\xB3';
inline constexpr char HorizontalLine = '\xC4';
inline constexpr char TopLeft = '\xDA';
inline constexpr char TopRight = '\xBF';
inline constexpr char BottomLeft = '\xC0';
inline constexpr char BottomRight = '\xD9';
inline constexpr char FullBlock = '\xDB';
inline constexpr char LowerHalfBlock = '\xDC';
inline constexpr char UpperHalfBlock = '\xDF';
} // namespace Glyph

// The picture of the Enter key, with and without the blank behind it.
inline constexpr std::string_view EnterGlyph = "\x11\xC4\xD9 ";
inline constexpr std::string_view BareEnterGlyph = EnterGlyph.substr(0, 3);

// Signed, for reckoning with columns.
constexpr int Length(std::string_view text) { return static_cast<int>(text.size()); }

// Empty for a count below 1.
std::string Repeat(char character, int count);
inline std::string Blanks(int count) { return Repeat(' ', count); }

// Filled with blanks to `width`; a longer text stays whole.
std::string PadRight(std::string_view text, int width);
std::string PadLeft(std::string_view text, int width);

// At most the first `length` characters.
std::string Cut(std::string_view text, int length);

// A text around the `count` characters from `start`, which counts from 1.
struct MarkedText {
    std::string_view Head;
    std::string_view Marked;
    std::string_view Rest;
};
MarkedText Mark(std::string_view text, int start, int count);

// Accented letters too. For a to z alone there is base::toUpper.
char UpCase437(char character);

} // namespace frontend
