// The order in which to make a set of files, when some of them replace files of the input.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ferrow {

// The making of one file.
struct Pass {
    std::vector<std::string> Inputs;
    std::string Output;
};

// The passes' indices in an order in which none overwrites a file that a later one reads: rising if
// that will do, else falling. Nothing when neither will.
std::optional<std::vector<int>> SafeOrder(std::span<const Pass> passes);

} // namespace ferrow
