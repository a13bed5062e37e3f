// The frames to generate: a number of them, spread evenly over a range.
#pragma once

namespace sequor {

struct FrameRange {
    int RangeFirst = 1;
    int RangeLast = 1;
    int RangeTotal = 1;

    int Width() const { return RangeLast - RangeFirst + 1; }
    bool Holds(int frame) const { return RangeFirst <= frame && frame <= RangeLast; }
    bool IsSelectedFrame(int frame) const;

    // Selects the whole of the range, as the two setters do with the new one.
    void UpdateRangeTotal() { RangeTotal = Width(); }
    void SetFirst(int frame);
    void SetLast(int frame);

    // A preview is shown as a square of at most 5 x 5 frames.
    int PreviewFrameCount() const;
};

// Spreads `count` steps evenly from `first` to `last`, and gives the whole number nearest to step
// `index`. Steps count from 1, and a single step stays at `first`.
int Spread(int first, int last, int index, int count);

} // namespace sequor
