// The two passes, each from one image file to another. A failure ends the run with its exit code.
#pragma once

#include "tools/lib/image/image.h"
#include "tools/meldar/options.h"

namespace meldar {

// With `extend` an odd last line gets an output line of its own.
int halvedHeight(int height, const Options& options);

// The width that all the horizontal halvings leave.
int halvedWidth(int width, const Options& options);

// One halving. The output has the input's width and its halvedHeight.
void verticalPass(tools::Image& input, tools::Image& output, const Options& options);

// All the halvings, line by line. The output has the input's height and its halvedWidth.
void horizontalPass(tools::Image& input, tools::Image& output, const Options& options);

} // namespace meldar
