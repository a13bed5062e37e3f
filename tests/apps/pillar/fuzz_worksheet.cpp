// Whatever a worksheet holds is either refused or becomes a graph that can be kept and loaded.
#include <cstdlib>

#include "apps/pillar/graph/data_file.h"
#include "apps/pillar/graph/description.h"
#include "tests/apps/pillar/fixtures.h"
#include "tests/support/fuzz.h"

using namespace pillar;

void fuzzOne(base::ByteView input) {
    // Reads the first column from row 1 to the last row a graph has room for. An empty result
    // means the sheet was refused.
    const std::vector<float> values = ScanLotusCells(input, {{0, 0}, {0, MaxBars - 1}});
    if (values.empty()) {
        return;
    }
    for (const ScaleMode mode : {ScaleMode::Relative, ScaleMode::Positive, ScaleMode::Signed}) {
        BarGraph graph{.BaseLetter = BaseType::Monument};
        BarDesign design;
        const Scaling result = ScaleBarHeights(graph, design, values, mode);
        // The relative scale fits the largest value to the region whatever its size, so it has no
        // excuse for this result; values that are not finite may still be refused.
        if (result == Scaling::TooLarge && mode == ScaleMode::Relative) {
            std::abort();
        }
        if (result == Scaling::Done) {
            BuildBarGeometry(graph, design);
            SetBarHeights(graph);
            // value() throws if the saved text is refused, which ends the run as a failure.
            BarDescription(ParseBarGraphData(FormatBarGraphData(graph)).value(), Model::Base);
        }
    }
}

std::vector<base::Bytes> fuzzSeeds() {
    // The label lies outside the scanned column, while 1e300, too large for a float, sits in its
    // last cell.
    return {
        Sheet().Integer({0, 0}, 25).Label({1, 0}, 7).Number({0, 1}, -0.5).Bytes(),
        Sheet().Formula({0, 0}, 250000).Number({0, 19}, 1e300).Bytes(),
    };
}
