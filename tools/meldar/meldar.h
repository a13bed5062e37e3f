// meldar, the averaging filter: halves an image, vertically and horizontally, a number of times.
#pragma once

#include "platform/dos/program.h"
#include "tools/lib/support/tool.h"

namespace meldar {

inline constexpr tools::Tool Meldar = {
    .name = "meldar",
    .version = "V3.21",
    .productLine = "Tessarine %s M5",
    .usage = "Usage:   meldar [options] inImgFile outImgFile\n"
             "options: [-e] [-f] [-H hfac] [-V vfac] [-t thrs] [-T title]\n",
    .maxBlockSize = 65'500,
    .clock = tools::Clock::TimeOfDay,
    .handlesInterrupt = true,
};

inline constexpr int RenameFailed = 17;
inline constexpr int BadInputLine = 58;

// The body of the tool.
int run(const dos::Arguments& arguments);

} // namespace meldar
