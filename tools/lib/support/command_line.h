// The rules that the tools' command lines share: options of one letter with their values, mixed
// in any order with positional arguments.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/program.h"

namespace tools {

// The number that a text begins with, after any white space; 0 when there is none. An integer that
// does not fit keeps its low bits.
std::int32_t leadingInteger(std::string_view text);
double leadingReal(std::string_view text);

//     CommandLine line(arguments, 2, 2);
//     while (const auto option = line.nextOption()) {
//         switch (*option) {
//         case 'V': halvings = leadingInteger(line.value()); break;
//         default: line.unknownOption();
//         }
//     }
//
// Every mistake ends the run through usage(), and an argument beginning "--" through version().
class CommandLine {
public:
    CommandLine(const dos::Arguments& arguments, std::size_t minPositionals,
                std::size_t maxPositionals);

    // The letter behind the next dash; the rest of that argument is ignored. Positional arguments,
    // of which a lone "-" is one, are collected on the way.
    std::optional<char> nextOption();

    // The next argument, whatever it looks like.
    const std::string& value();

    [[noreturn]] void unknownOption() const;

    const std::vector<std::string>& positionals() const { return positionals_; }

private:
    const std::string& takeArgument();

    std::span<const std::string> rest_;
    std::size_t minPositionals_;
    std::size_t maxPositionals_;
    std::string_view option_;
    std::vector<std::string> positionals_;
};

} // namespace tools
