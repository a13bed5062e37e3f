// orrery, the transform stage of the render pipeline: copies a model and transforms its vertices.
#pragma once

#include "tools/lib/support/tool.h"

namespace orrery {

inline constexpr tools::Tool Orrery = {
    .name = "orrery",
    .version = "V3.20",
    .productLine = "Tessarine %s 386p ICCB 1.1",
    .usage = "Usage:   orrery [options] inPacFile outPacFile [match]\n"
             "options: [-n] [-ts x y z] [-xyz angle]                   (for modeling)\n"
             "         [-v] [-OPUp x y z] [-A aovDist] [-S ppSize]     (for viewing)\n",
    .maxBlockSize = 4'294'967'258,
    .clock = tools::Clock::Processor,
};

inline constexpr int NoFilter = 34; // a bad match string, no input, or no output
inline constexpr int FilterFailed = 35;

// The body of the tool.
int run(const dos::Arguments& arguments);

} // namespace orrery
