/*
 * Translates characters between code page 437 and Unicode, and whole texts to UTF-8. Codes below
 * the space and from 127 up are looked up by position in two tables, while those between are the
 * same in both sets.
 */
#include "platform/machine/font.h"

namespace machine {
namespace {

constexpr std::u32string_view Pictures = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
constexpr std::u32string_view FromHouseUp = U"⌂"
                                            U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
                                            U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
                                            U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
                                            U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
constexpr char House = 127;
static_assert(Pictures.size() == ' ' && FromHouseUp.size() == 256 - House);

// Three bytes are enough because every character in the tables lies below U+10000. For example,
// U+00E9 becomes C3 A9.
void appendUtf8(std::string& text, char32_t c) {
    const auto continuation = [](char32_t bits) { return static_cast<char>(0x80 | (bits & 0x3F)); };
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += {static_cast<char>(0xC0 | c >> 6), continuation(c)};
    } else {
        text += {static_cast<char>(0xE0 | c >> 12), continuation(c >> 6), continuation(c)};
    }
}

} // namespace

char32_t toUnicode(char character) {
    if (character < ' ') {
        return Pictures[character];
    }
    return character < House ? character : FromHouseUp[character - House];
}

std::optional<char> fromUnicode(char32_t codePoint) {
    // Control codes pass unchanged and only the upper table is searched, so the pictures toUnicode
    // gives for codes 1 to 31 have no way back.
    if (codePoint < House) {
        return static_cast<char>(codePoint);
    }
    const std::size_t index = FromHouseUp.find(codePoint);
    if (index == std::u32string_view::npos) {
        return std::nullopt;
    }
    // Ç stands at index 1 and so becomes code 128.
    return static_cast<char>(House + index);
}

std::string toUtf8(std::string_view text) {
    std::string result;
    for (const char c : text) {
        appendUtf8(result, toUnicode(c));
    }
    return result;
}

} // namespace machine
