/*
 * Runs shell lines for the benchmarks and prints what they cost beside a target. A measurement
 * first runs the line under `time` for its peak memory, then repeats it for the shortest wall
 * time; a line that fails throws and so ends the measurement. A missed target is merely printed,
 * and the caller carries on.
 */
#include "bench/measure.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>

#include "tests/support/host.h"

namespace bench {
namespace {

void report(std::string_view figure, double value, const char* relation, double target,
            std::string_view unit, bool met) {
    const std::string units(unit);
    std::printf("%-68s %8.3f %-3s (%s %g) %s\n", std::string(figure).c_str(), value, units.c_str(),
                relation, target, met ? "met" : "MISSED");
    // Flushed at once, so that a figure shows while the next benchmark is still running, even
    // through a pipe.
    std::fflush(stdout);
}

void run(const std::filesystem::path& folder, const std::string& line) {
    const testing_support::ShellResult result = testing_support::shell(folder, line);
    if (result.exitCode != 0) {
        throw std::runtime_error("failed: " + line + "\n" + result.errors);
    }
}

// A process starts out with its parent's high-water mark, so a small one has to do the measuring.
double peakMegabytes(const std::filesystem::path& folder, const std::string& line) {
    const testing_support::TemporaryFolder scratch;
    // The line goes into a script, so its quotes and pipes need no escaping behind `time`. The
    // scratch folder keeps script and result out of the folder being measured.
    testing_support::writeHostFile(scratch / "line", line);
    run(folder, "env time -f %M -o " + scratch / "peak" + " sh " + scratch / "line");
    // `time` gives kilobytes: 16384 becomes 16.
    return std::stod(testing_support::readHostText(scratch / "peak")) / 1024;
}

} // namespace

double bestSeconds(const std::function<void()>& work, int runs) {
    // Any real time is below infinity, so the first run always counts; with no runs the result
    // stays infinite.
    double best = std::numeric_limits<double>::infinity();
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
        best = std::min(best, time.count());
    }
    return best;
}

Cost measure(const std::filesystem::path& folder, const std::string& line, int runs) {
    // With the default of 5 the line runs six times in the same folder, so it must bear being
    // repeated.
    const double peak = peakMegabytes(folder, line);
    return {bestSeconds([&] { run(folder, line); }, runs), peak};
}

void reportAtMost(std::string_view figure, double value, double target, std::string_view unit) {
    report(figure, value, "at most", target, unit, value <= target);
}

void reportAtLeast(std::string_view figure, double value, double target, std::string_view unit) {
    report(figure, value, "at least", target, unit, value >= target);
}

} // namespace bench
