// The bar graph data file, .dt1: a generated graph as text, with every number rounded to a whole
// one. docs/formats/bar-graphs.md describes it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "apps/pillar/graph/bar_graph.h"

namespace pillar {

std::string FormatBarGraphData(const BarGraph& graph);

// Nothing when the text ends early, or when a count or a value lies outside the format.
std::optional<BarGraph> ParseBarGraphData(std::string_view text);

// The same two on a file. They throw dos::Error, and a write that fails leaves an old file whole.
void WriteBarGraphData(const BarGraph& graph, std::string_view path);
std::optional<BarGraph> ReadBarGraphData(std::string_view path);

} // namespace pillar
