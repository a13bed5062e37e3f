// The description files that barform turns into models, and the packet that heads those models.
// docs/formats/bar-graphs.md describes both.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "apps/pillar/graph/bar_graph.h"
#include "platform/base/bytes.h"

namespace pillar {

enum class Model : std::uint8_t {
    Bars,
    Base, // the same with every bar flat, for animations in which the bars grow
};

// The file's lines. A corner without a coordinate is the range-check error.
std::vector<std::string> BarDescription(const BarGraph& graph, Model model);

base::Bytes BarModelHeader(const BarGraph& graph);

} // namespace pillar
