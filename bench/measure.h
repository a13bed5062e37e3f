// What the benchmarks share: timing, peak memory, and one line for each figure beside its target.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace bench {

// The shortest wall time of several runs.
double bestSeconds(const std::function<void()>& work, int runs = 5);

struct Cost {
    double seconds = 0;
    double peakMegabytes = 0;
};

// The best time and the highest resident size of a shell line, run as testing_support::shell runs
// it. Throws when the line fails.
Cost measure(const std::filesystem::path& folder, const std::string& line, int runs = 5);

void reportAtMost(std::string_view figure, double value, double target, std::string_view unit);
void reportAtLeast(std::string_view figure, double value, double target, std::string_view unit);

} // namespace bench
