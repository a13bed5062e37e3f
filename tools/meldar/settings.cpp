/*
 * Walks the option letters, storing each value as it comes, and takes the two file names once the
 * letters are used up. A negative halving count or an unknown letter goes to the usage text.
 */
#include "tools/meldar/settings.h"

#include "tools/lib/support/command_line.h"
#include "tools/lib/support/error.h"
#include "tools/lib/support/tool.h"

namespace meldar {

Settings parseArguments(const dos::Arguments& arguments) {
    Settings settings;
    tools::CommandLine line(arguments, 2, 2);
    // Calling this consumes the value that belongs to the current letter, so each case calls it
    // exactly once.
    const auto number = [&] {
        return static_cast<std::int16_t>(tools::leadingInteger(line.value()));
    };
    while (const auto option = line.nextOption()) {
        switch (*option) {
        case 'H': settings.horizontal = number(); break;
        case 'V': settings.vertical = number(); break;
        case 't': settings.threshold = number(); break;
        case 'T': settings.title = line.value(); break;
        case 'e': settings.extend = true; break;
        case 'f': settings.edges = Edges::Transparent; break;
        default: line.unknownOption();
        }
    }
    if (settings.vertical < 0 || settings.horizontal < 0) {
        tools::Error("meldar: hfac and vfac cannot be negative\n");
        tools::usage();
    }
    // These indices rest on the bounds of 2 and 2 given to the CommandLine.
    settings.input = line.positionals()[0];
    settings.output = line.positionals()[1];
    return settings;
}

} // namespace meldar
