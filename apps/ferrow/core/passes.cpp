/*
 * Tries the passes in rising order and then in falling order, replaying each to see whether a pass
 * would read a file already replaced.
 */
#include "apps/ferrow/core/passes.h"

#include <algorithm>
#include <numeric>
#include <set>

#include "platform/base/text.h"

namespace ferrow {
namespace {

bool OverwritesUnreadFile(std::span<const Pass> passes, std::span<const int> order) {
    std::set<std::string> written;
    const auto isWritten = [&](const std::string& path) {
        // DOS paths ignore case, so they are compared in lower case.
        return written.contains(base::toLower(path));
    };
    for (const int index : order) {
        // Inputs are checked before the pass's own output is noted, so a pass may replace its own
        // input. If pass 0 makes b from a and pass 1 makes c from b, only the falling order will
        // do.
        if (std::ranges::any_of(passes[index].Inputs, isWritten)) {
            return true;
        }
        written.insert(base::toLower(passes[index].Output));
    }
    return false;
}

} // namespace

std::optional<std::vector<int>> SafeOrder(std::span<const Pass> passes) {
    std::vector<int> order(passes.size());
    std::iota(order.begin(), order.end(), 0);
    if (OverwritesUnreadFile(passes, order)) {
        std::ranges::reverse(order);
    }
    return OverwritesUnreadFile(passes, order) ? std::nullopt : std::optional(order);
}

} // namespace ferrow
