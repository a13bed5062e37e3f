// From the user's numbers and pixels to world units.
#pragma once

#include <cstdint>
#include <span>

#include "apps/pillar/graph/bar_graph.h"
#include "frontend/graphics/prompts.h"

namespace pillar {

// The values that span the region's height.
enum class ScaleMode : std::uint8_t {
    Relative, // from the smallest to the largest, with 0 always among them
    Positive, // 0 to 100
    Signed,   // -100 to 100
};

enum class Scaling : std::uint8_t { Done, NotFinite, TooLarge };

// Gives the graph a bar for each value, sizes the base, makes room for it and places the base
// level. A negative value takes the base away. Values that are refused change nothing.
[[nodiscard]] Scaling ScaleBarHeights(BarGraph& graph, BarDesign& design,
                                      std::span<const float> values, ScaleMode mode);

// Whether the top of every bar has a coordinate.
bool HeightsFit(const BarGraph& graph);

WorldRegion RegionOfPixels(frontend::PixelRect pixels);

} // namespace pillar
