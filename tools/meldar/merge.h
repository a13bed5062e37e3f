// The 1-2-1 filter on single lines: three lines into one, and one line to half its width. Every
// function gives the front of its output buffer, as far as it was filled.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "tools/lib/image/elements.h"

namespace meldar {

using tools::rgba8;
using tools::sbrun;

// With Transparent the pixels at the picture's edges enter the filter with an opacity of 0.
enum class Edges : std::uint8_t { AsTheyAre, Transparent };

// Walks the three lines in step without expanding them. Nothing when one ends before `width`.
std::optional<std::span<sbrun>> mergeV(int width, std::span<const sbrun> upper,
                                       std::span<const sbrun> middle, std::span<const sbrun> lower,
                                       std::span<sbrun> output);

// The same for three lines of single pixels, each as long as the line: merged pixel by pixel.
std::span<sbrun> mergeVPixels(std::span<const sbrun> upper, std::span<const sbrun> middle,
                              std::span<const sbrun> lower, std::span<sbrun> output);

// Halves a line of two pixels or more, in place.
std::span<rgba8> mergeHPixels(std::span<rgba8> pixels, Edges edges);

// The same from a line of two single-pixel runs or more, into pixels.
std::span<rgba8> mergeHPixelRuns(std::span<const sbrun> runs, std::span<rgba8> halved, Edges edges);

// The same pixels from runs, none of them empty. Only a transparent right edge on a line of odd
// length can round another way.
std::span<sbrun> mergeHRuns(std::span<const sbrun> source, std::span<sbrun> destination,
                            Edges edges);

} // namespace meldar
