/*
 * Formats text one conversion at a time. sprintv lets parseFmt cut off the format up to its next
 * conversion, and printedPiece hands that piece to snprintf with the single argument converted to
 * the type the conversion expects. That pairing keeps a mismatched argument from being read as the
 * wrong type.
 */
#include "tools/lib/support/format.h"

#include <cstdio>

#include "platform/base/text.h"

namespace tools {
namespace {

// The first call only measures. The second may write size() + 1 characters because its terminator
// lands on the string's own. A negative length, meaning an error, gives an empty text.
template <typename Value> std::string printed(const std::string& format, Value value) {
    const int length = std::snprintf(nullptr, 0, format.c_str(), value);
    std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
    std::snprintf(text.data(), text.size() + 1, format.c_str(), value);
    return text;
}

// Every integer travels at full width, whatever width the format asks for.
std::string printedInteger(std::string format, std::int64_t value) {
    const char letter = format.back();
    if (letter == 'c') {
        return printed(format, static_cast<int>(value));
    }
    // Drops any 'l' before the letter and puts "ll" there: "%5ld" becomes "%5" and then "%5lld".
    // The search stops at the '%' at the latest, so plain text in front stays untouched.
    format.erase(format.find_last_not_of('l', format.size() - 2) + 1);
    return printed(format + "ll" + letter, static_cast<long long>(value));
}

std::string printedPiece(const FormatPiece& piece, const FormatArgument& argument) {
    const std::string format(piece.text);
    switch (piece.conversion) {
    case Conversion::Real: return printed(format, argument.real());
    // The copy supplies the terminating NUL that "%s" needs and a string_view does not promise.
    case Conversion::String: return printed(format, std::string(argument.text()).c_str());
    default: return printedInteger(format, argument.integer());
    }
}

} // namespace

std::int64_t FormatArgument::integer() const {
    const auto* value = std::get_if<std::int64_t>(&value_);
    return value != nullptr ? *value : 0;
}

double FormatArgument::real() const {
    const auto* value = std::get_if<double>(&value_);
    return value != nullptr ? *value : static_cast<double>(integer());
}

std::string_view FormatArgument::text() const {
    const auto* value = std::get_if<std::string_view>(&value_);
    return value != nullptr ? *value : std::string_view();
}

FormatPiece parseFmt(std::string_view format) {
    bool inConversion = false;
    Conversion integer = Conversion::Integer;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        const std::string_view piece = format.substr(0, i + 1);
        // A second '%' closes the first, so "100%% of %d" is one piece ending at the 'd', and
        // snprintf turns its "%%" into one sign. Flags, digits and dots match no branch and are
        // passed over.
        if (c == '%') {
            inConversion = !inConversion;
        } else if (!inConversion) {
            continue;
        } else if (c == 's') {
            return {piece, Conversion::String};
        } else if (base::contains("dcoux", c)) {
            return {piece, integer};
        } else if (base::contains("efg", c)) {
            return {piece, Conversion::Real};
        } else if (c == 'l') {
            integer = Conversion::Long;
        }
    }
    return {format, Conversion::None};
}

std::string sprintv(std::string_view format, FormatArguments arguments) {
    std::string text;
    for (const FormatArgument& argument : arguments) {
        const FormatPiece piece = parseFmt(format);
        // Surplus arguments are dropped here. With too few, the remaining conversions stay as
        // written: "%d of %d" with just 3 gives "3 of %d".
        if (piece.conversion == Conversion::None) {
            break;
        }
        text += printedPiece(piece, argument);
        format.remove_prefix(piece.text.size());
    }
    return text.append(format);
}

void fprintv(dos::File& file, std::string_view format, FormatArguments arguments) {
    file.write(sprintv(format, arguments));
}

} // namespace tools
