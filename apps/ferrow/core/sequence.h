// The names in a numbered sequence of files: ball1, ball2, ... A single file is a sequence of one
// whose name has no number.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ferrow {

struct FrameRange {
    int First = 0;
    int Last = 0;
};

struct Sequence {
    std::string Name;
    std::optional<FrameRange> Frames;

    // Below 1 when the frames run backwards, as a merge's foreground may.
    int Count() const { return Frames ? Frames->Last - Frames->First + 1 : 1; }

    // The base name of file `index`, from 0, with zeros before a number of fewer than `digits`.
    std::string NameAt(int index, int digits = 1) const;

    // The base name for pass `index` of `count`, with the frames spread evenly over the passes:
    // first to first and last to last. A lone pass takes the last frame.
    std::string NameSpread(int index, int count) const;
};

// As many frames as `model` has, from `first` on.
FrameRange FramesLike(FrameRange model, int first);

// "ball12" without its "12".
std::string StripFrameNumber(std::string_view name);

} // namespace ferrow
