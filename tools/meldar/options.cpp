/*
 * Fills an Options from the command line in two steps: the lettered options first, then the two
 * file names from what is left over. A letter that is given twice keeps its last value.
 */
#include "tools/meldar/options.h"

#include "tools/lib/support/command_line.h"
#include "tools/lib/support/error.h"
#include "tools/lib/support/tool.h"

namespace meldar {

Options readOptions(const dos::Arguments& arguments) {
    Options options;
    tools::CommandLine line(arguments, 2, 2);
    const auto number = [&] {
        return static_cast<std::int16_t>(tools::leadingInteger(line.value()));
    };
    while (const std::optional<char> letter = line.nextOption()) {
        switch (*letter) {
        case 'H': options.horizontal = number(); break;
        case 'V': options.vertical = number(); break;
        case 't': options.threshold = number(); break;
        case 'T': options.title = line.value(); break;
        case 'e': options.extend = true; break;
        case 'f': options.edges = Edges::Transparent; break;
        default: line.unknownOption();
        }
    }
    // The 16-bit values are checked, after the cast. The threshold may be negative: a line
    // averages at least one pixel a run, so 0 or less sends every line through the halving by
    // runs.
    if (options.vertical < 0 || options.horizontal < 0) {
        tools::Error("meldar: hfac and vfac cannot be negative\n");
        tools::usage();
    }
    options.input = line.positionals()[0];
    options.output = line.positionals()[1];
    return options;
}

} // namespace meldar
