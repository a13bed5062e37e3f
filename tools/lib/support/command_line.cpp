/*
 * Reads numbers leniently from text and walks a command line argument by argument. nextOption
 * collects positionals until it meets an option, and value then takes the argument behind it, so a
 * caller has to fetch an option's value before asking for the next option.
 */
#include "tools/lib/support/command_line.h"

#include <cstdlib>

#include "platform/base/text.h"
#include "tools/lib/support/error.h"
#include "tools/lib/support/tool.h"

namespace tools {

std::int32_t leadingInteger(std::string_view text) {
    text = base::trim(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    // Unsigned arithmetic wraps modulo 2^32 where signed overflow would be undefined: 4294967297
    // gives 1.
    std::uint32_t magnitude = 0;
    for (const char digit : text.substr(0, text.find_first_not_of("0123456789"))) {
        magnitude = magnitude * 10 + static_cast<std::uint32_t>(digit - '0');
    }
    return static_cast<std::int32_t>(negative ? 0 - magnitude : magnitude);
}

// strtod also knows "inf", "nan" and hexadecimal, so it sees only what can be part of a decimal.
double leadingReal(std::string_view text) {
    text = base::trim(text);
    const std::string decimal(text.substr(0, text.find_first_not_of("+-.0123456789eE")));
    return std::strtod(decimal.c_str(), nullptr);
}

// rest_ is a view of the caller's arguments, and option_ later points into them too, so they have
// to outlive this object.
CommandLine::CommandLine(const dos::Arguments& arguments, std::size_t minPositionals,
                         std::size_t maxPositionals)
    : rest_(arguments), minPositionals_(minPositionals), maxPositionals_(maxPositionals) {}

std::optional<char> CommandLine::nextOption() {
    while (!rest_.empty()) {
        const std::string& argument = takeArgument();
        // This test comes before the one for a single dash, which would otherwise take "--x" as
        // the option '-'.
        if (argument.starts_with("--")) {
            version();
        }
        if (argument.size() > 1 && argument.front() == '-') {
            option_ = argument;
            return argument[1];
        }
        if (positionals_.size() == maxPositionals_) {
            usage();
        }
        positionals_.push_back(argument);
    }
    // The minimum can be checked only here, since positionals may still follow the last option.
    if (positionals_.size() < minPositionals_) {
        usage();
    }
    return std::nullopt;
}

const std::string& CommandLine::value() {
    if (rest_.empty()) {
        Error("%s: '%s' more values expected\n", getPgmName(), option_);
        usage();
    }
    return takeArgument();
}

void CommandLine::unknownOption() const {
    Error("%s: '%s' unknown option\n", getPgmName(), option_);
    usage();
}

const std::string& CommandLine::takeArgument() {
    const std::string& argument = rest_.front();
    rest_ = rest_.subspan(1);
    return argument;
}

} // namespace tools
