// The part of a sequence batch file that renders a range of frames, ready for the printer.
#pragma once

#include <string>
#include <string_view>

#include "apps/ferrow/core/sequence.h"

namespace ferrow {

// From the first frame's label up to that of the frame after the last, or else up to the file's
// last line, and without control characters. Empty when the first frame has no label.
std::string ListFrames(std::string_view batch, FrameRange frames);

} // namespace ferrow
