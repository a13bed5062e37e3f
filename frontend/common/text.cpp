/*
 * Pads, cuts and splits short texts by signed widths. Counts and positions out of range are pulled
 * back to the nearest valid one, so callers can pass a plain difference of lengths.
 */
#include "frontend/common/text.h"

#include <algorithm>

#include "platform/base/text.h"

namespace frontend {

std::string Repeat(char character, int count) {
    std::string text;
    // A negative count would become a huge size here and throw.
    text.assign(std::max(count, 0), character);
    return text;
}

std::string PadRight(std::string_view text, int width) {
    return std::string(text) + Blanks(width - Length(text));
}

std::string PadLeft(std::string_view text, int width) {
    return Blanks(width - Length(text)).append(text);
}

std::string Cut(std::string_view text, int length) {
    return std::string(text.substr(0, std::max(length, 0)));
}

MarkedText Mark(std::string_view text, int start, int count) {
    // For "ABCDE", start 3 and count 2 give begin 2 and end 4: "AB", "CD", "E". The parts are
    // views, so the text must outlive them.
    const int begin = std::clamp(start - 1, 0, Length(text));
    const int end = std::clamp(begin + count, begin, Length(text));
    return {text.substr(0, begin), text.substr(begin, end - begin), text.substr(end)};
}

char UpCase437(char character) {
    // Where the code page has no accented capital, the plain one stands in.
    constexpr char FirstAccented = '\x81';
    constexpr std::string_view Capitals = "\x9A\x90\x41\x8E\x41\x8F\x80\x45\x45\x45\x49\x49\x49"
                                          "\x8E\x8F\x90\x92\x92\x4F\x99\x4F\x55\x55\x59\x99\x9A"
                                          "\x9B\x9C\x9D\x9E\x9F\x41\x49\x4F\x55\xA5\xA5\x41\x4F";
    // Plain letters miss the table whether char is signed or not: 'a' gives 224 or -32.
    const int index = character - FirstAccented;
    return index >= 0 && index < Length(Capitals) ? Capitals[index] : base::toUpper(character);
}

} // namespace frontend
