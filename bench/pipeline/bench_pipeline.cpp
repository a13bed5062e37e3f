// pillar's pipeline, from a description of twenty bars to the finished image.
#include <string>

#include "bench/measure.h"
#include "tests/standins/pipeline/fixtures.h"
#include "tests/support/host.h"

namespace {

using namespace testing_support;

// Each tool reads the file that the one before it wrote. The && ends the line at the first
// failure, which the measurement then reports by throwing, so half a pipeline is never timed.
std::string pipeline(const std::string& pictorOptions) {
    return "T=" + (templateFolder() / "c/talo").string() +
           " && $T/barform.exe bars.det bars.pl"
           " && cat $T/default.lit bars.pl >lit.pl"
           " && $T/orrery.exe lit.pl moved.tmp"
           " && $T/orrery.exe -v -O 0 0 -16384 -P 0 0 0 moved.tmp viewed.tmp"
           " && $T/lumora.exe viewed.tmp shaded.tmp"
           " && $T/trimvex.exe -N 1 -F 99999999 -s 4 3 shaded.tmp clipped.tmp"
           " && $T/pictor.exe -d -Q " +
           pictorOptions + " clipped.tmp image.tmp";
}

// The image is rendered at twice its height and meldar halves it again: 480 lines become 960, then
// 480.
std::string superSampled(int width, int height) {
    return pipeline("-f AHSV -R -r " + std::to_string(width) + ' ' + std::to_string(2 * height)) +
           " && $T/meldar.exe -V 1 image.tmp super.tmp";
}

} // namespace

int main() {
    const TemporaryFolder folder;
    const auto describe = [&](int opacity) {
        std::vector<int> heights(20);
        // The height is raised before it is returned, so the bars run from 5400 to 13000 in steps
        // of 400.
        std::ranges::generate(heights, [height = 5000]() mutable { return height += 400; });
        writeHostFile(folder / "bars.det", barDescription(heights, opacity));
    };
    const auto reportTime = [&](std::string_view figure, const std::string& line) {
        bench::reportAtMost(figure, bench::measure(folder.path(), line).seconds, 0.3, "s");
    };

    describe(128);
    reportTime("pipeline: 640 x 480, translucent", pipeline(""));
    // Replaces bars.det, so the figures from here on are for opaque bars.
    describe(255);
    reportTime("pipeline: 640 x 480", pipeline(""));
    reportTime("pipeline: 640 x 480, super-sampled", superSampled(640, 480));

    // Pictor renders 8192 x 16384 pixels here, some 134 million, so the limit of 1024 MB comes to
    // 8 bytes for each.
    const bench::Cost largest = bench::measure(folder.path(), superSampled(8192, 8192), 1);
    bench::reportAtMost("pipeline: 8192 x 8192, super-sampled", largest.peakMegabytes, 1024, "MB");
}
