// Small operations on text. Letter case is that of ASCII, whatever the host's locale.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

inline constexpr std::string_view WhiteSpace = " \t\r\n\v\f";

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
constexpr char toUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
constexpr char toLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr bool isLetter(char c) { return toUpper(c) != toLower(c); }

std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);
bool equalIgnoringCase(std::string_view a, std::string_view b);

constexpr bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

constexpr bool contains(std::string_view text, char c) {
    return text.find(c) != std::string_view::npos;
}

// The text from the first character on that is none of `characters`.
std::string_view skipLeading(std::string_view text, std::string_view characters = WhiteSpace);

// The text without white space at either end.
std::string_view trim(std::string_view text);

// The non-empty pieces between separators.
std::vector<std::string> split(std::string_view text, std::string_view separators = WhiteSpace);

// The lines of a text file without their LF or CR LF. Ctrl-Z ends the file.
std::vector<std::string> splitLines(std::string_view text);

// The decimal number that makes up the whole text, if it is one and fits T.
template <typename T> std::optional<T> parseNumber(std::string_view text) {
    T value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

} // namespace base
