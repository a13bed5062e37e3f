// printf-style formatting whose arguments keep their types, so a wrong conversion is never fatal.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/dos/file.h"

namespace tools {

class FormatArgument {
public:
    template <typename T>
    requires std::integral<T> || std::is_enum_v<T> FormatArgument(T value)
        : value_(static_cast<std::int64_t>(value)) {}
    FormatArgument(double value) : value_(value) {}
    FormatArgument(std::string_view text) : value_(text) {}
    FormatArgument(const std::string& text) : value_(std::string_view(text)) {}
    FormatArgument(const char* text) : value_(std::string_view(text)) {}

    // A text counts as 0, and a number as an empty text.
    std::int64_t integer() const;
    double real() const;
    std::string_view text() const;

private:
    std::variant<std::int64_t, double, std::string_view> value_;
};

using FormatArguments = std::span<const FormatArgument>;

enum class Conversion : char { None = 0, Integer = 'i', Long = 'l', Real = 'f', String = 's' };

// The start of a format up to and including its first conversion, or all of it when it has none.
struct FormatPiece {
    std::string_view text;
    Conversion conversion = Conversion::None;
};

// Knows s, d, c, o, u, x, e, f and g, with l, flags, width and precision, but not `*`.
FormatPiece parseFmt(std::string_view format);

// What follows the last conversion is plain text: a "%%" there stays two signs.
std::string sprintv(std::string_view format, FormatArguments arguments);
void fprintv(dos::File& file, std::string_view format, FormatArguments arguments);

template <typename... Values>
std::string formatted(std::string_view format, const Values&... values) {
    return sprintv(format, std::array<FormatArgument, sizeof...(Values)>{values...});
}

} // namespace tools
