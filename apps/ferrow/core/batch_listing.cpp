/*
 * Cuts one range of frames out of a batch file's text by finding two labels, then filters the
 * characters line by line and ends each line with CR LF.
 */
#include "apps/ferrow/core/batch_listing.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/base/text.h"

namespace ferrow {
namespace {

// The batch's escape sequences and bells would be commands to the printer.
bool IsPrintable(char c) { return c > 29; }

auto HasFrameLabel(int frame) {
    // The colon and the " -" bound the number, so frame 1 is not found in ":12 -" or ":21 -".
    return [label = ":" + std::to_string(frame) + " -"](std::string_view line) {
        return base::contains(line, label);
    };
}

} // namespace

std::string ListFrames(std::string_view batch, FrameRange frames) {
    std::vector<std::string> lines = base::splitLines(batch);
    if (!lines.empty()) {
        lines.pop_back();
    }
    const auto first = std::ranges::find_if(lines, HasFrameLabel(frames.First));
    // When the first label is missing, both iterators are lines.end() and the listing stays empty.
    const auto end = std::find_if(first, lines.end(), HasFrameLabel(frames.Last + 1));

    std::string listing;
    for (auto line = first; line != end; ++line) {
        std::ranges::copy_if(*line, std::back_inserter(listing), IsPrintable);
        listing += "\r\n";
    }
    return listing;
}

} // namespace ferrow
