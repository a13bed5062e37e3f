// From colours to the graph's table of shaders.
#pragma once

#include <cstdint>
#include <span>

#include "apps/pillar/graph/bar_graph.h"

namespace pillar {

// Five shades of the colour: for a bar's left face, its front, its top and bottom, its back and its
// right face.
void AppendBarShaders(BarGraph& graph, const BarDesign& design, base::Rgb colour);

// The next two replace the shaders that the graph has.

// A cycle of six bright colours over a white base.
void DefaultBarColours(BarGraph& graph, BarDesign& design);

// A bar whose pick is black, or missing, takes the colour of the bar before it; the first, white.
void PickedBarColours(BarGraph& graph, const BarDesign& design, std::span<const base::Rgb> picks);

void ApplyTransparencyToShaders(BarGraph& graph, const BarDesign& design);

// Three shades of the base colour, behind the shaders of the bars.
void AppendBaseShaders(BarGraph& graph, const BarDesign& design);

// The user thinks of transparency in percent, where 100 is clear.
std::uint8_t OpacityOfPercent(int percent);
int PercentOfOpacity(std::uint8_t opacity);

} // namespace pillar
