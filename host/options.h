// talo's command line.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "host/installation.h"

namespace host {

enum class Display : std::uint8_t { Automatic, Window, Terminal, Pipe };

struct Options {
    bool wantsHelp = false;
    Display display = Display::Automatic;
    std::string directory{StartDirectory};
    std::string program = "pavo";
    std::string tail; // the program's arguments, each behind a blank
};

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Options end at the program's name: what follows is the program's.
Options parseOptions(std::span<const std::string> arguments);

std::string_view helpText();

} // namespace host
