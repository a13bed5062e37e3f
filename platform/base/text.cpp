/*
 * Changes letter case, trims and splits text without touching the caller's. Trimming returns views
 * into that text, which must outlive them, while the other results are copies.
 */
#include "platform/base/text.h"

#include <algorithm>

#include "platform/base/keys.h"

namespace base {

std::string toUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), [](char c) { return toUpper(c); });
    return result;
}

std::string toLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), [](char c) { return toLower(c); });
    return result;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return toUpper(x) == toUpper(y); });
}

std::string_view skipLeading(std::string_view text, std::string_view characters) {
    // If every character is skipped the search gives npos, where substr would throw; min turns
    // that into the empty end.
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view trim(std::string_view text) {
    text = skipLeading(text);
    // With nothing but white space the search gives npos, and adding 1 wraps it to 0, so the
    // result is empty.
    return text.substr(0, text.find_last_not_of(WhiteSpace) + 1);
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    std::size_t start = text.find_first_not_of(separators);
    while (start != std::string_view::npos) {
        const std::size_t end = text.find_first_of(separators, start);
        // After the last piece end is npos: substr cuts the length to fit, and the next search
        // finds nothing and ends the loop.
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::vector<std::string> splitLines(std::string_view text) {
    text = text.substr(0, text.find(Key::CtrlZ));
    std::vector<std::string> lines;
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        // The extra 1 drops the LF, which a last line may lack. "a\n\nb\n" gives "a", "" and "b",
        // with no empty line after the final LF.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.emplace_back(line);
    }
    return lines;
}

} // namespace base
