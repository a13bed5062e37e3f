// A data file that is accepted can be turned into both models, saved, and loaded again.
#include <cstdlib>

#include "apps/pillar/graph/data_file.h"
#include "apps/pillar/graph/description.h"
#include "tests/apps/pillar/fixtures.h"
#include "tests/support/fuzz.h"

using namespace pillar;

void fuzzOne(base::ByteView input) {
    // A refusal is a valid outcome. The descriptions are built only to show that an accepted graph
    // can be processed.
    if (const std::optional graph = ParseBarGraphData(base::asText(input))) {
        BarDescription(*graph, Model::Bars);
        BarDescription(*graph, Model::Base);
        // Only acceptance is required, not equality, since saving rounds.
        if (!ParseBarGraphData(FormatBarGraphData(*graph))) {
            std::abort();
        }
    }
}

std::vector<base::Bytes> fuzzSeeds() {
    std::vector<base::Bytes> seeds;
    // The second graph has a negative bar, so it also covers a graph without a base.
    for (const BarGraph& graph : {GraphOf({1}, BaseType::Monument), GraphOf({-3, 250000})}) {
        const std::string text = FormatBarGraphData(graph);
        seeds.emplace_back(text.begin(), text.end());
    }
    return seeds;
}
