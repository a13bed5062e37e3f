/*
 * Converts scan lines between pixels and runs, and merges runs, in buffers that the caller
 * supplies and must make large enough.
 */
#include "tools/lib/image/elements.h"

#include <algorithm>

namespace tools {

std::span<rgba8> runsToPixels(std::span<const sbrun> runs, std::span<rgba8> pixels) {
    std::size_t stored = 0;
    for (const sbrun& run : runs) {
        // The pixels must have room for the sum of all counts, as subspan does not shorten a run
        // to fit.
        std::ranges::fill(pixels.subspan(stored, run.count), run.colour);
        stored += run.count;
    }
    return pixels.first(stored);
}

std::span<sbrun> pixelsToRuns(std::span<const rgba8> pixels, std::span<sbrun> runs) {
    std::size_t made = 0;
    forEachRun(pixels, [&](sbrun run) { runs[made++] = run; });
    return runs.first(made);
}

std::span<sbrun> compactsbrun(std::span<sbrun> runs) {
    // Most lines are compact already, and those are only looked at.
    auto kept = std::ranges::adjacent_find(runs, {}, &sbrun::colour);
    // Runs before kept are already final; kept is the first that matches its right-hand neighbour.
    if (kept == runs.end()) {
        return runs;
    }
    for (auto next = kept + 1; next != runs.end(); ++next) {
        if (next->colour == kept->colour) {
            // Red 2, red 3, blue 1 becomes red 5, blue 1.
            kept->count += next->count;
        } else {
            *++kept = *next;
        }
    }
    return {runs.begin(), kept + 1};
}

} // namespace tools
