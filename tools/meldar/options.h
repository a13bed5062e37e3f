// meldar's command line.
#pragma once

#include <cstdint>
#include <string>

#include "platform/dos/program.h"
#include "tools/meldar/merge.h"

namespace meldar {

struct Options {
    std::string input;
    std::string output;
    std::int16_t vertical = 0;      // -V: halvings
    std::int16_t horizontal = 0;    // -H: halvings
    std::int16_t threshold = 4;     // -t: longer runs than this, on average, are halved as runs
    std::string title;              // -T
    bool extend = false;            // -e: the top line stands in for a line above it
    Edges edges = Edges::AsTheyAre; // -f
};

// A mistake ends the run through the usage text.
Options readOptions(const dos::Arguments& arguments);

} // namespace meldar
