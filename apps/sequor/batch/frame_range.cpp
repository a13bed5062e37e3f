#include "apps/sequor/batch/frame_range.h"

#include <algorithm>

#include "apps/sequor/arithmetic.h"

namespace sequor {

int Spread(int first, int last, int index, int count) {
    if (count == 1) {
        return first;
    }
    return frontend::Round(first + static_cast<Extended>(index - 1) * (last - first) / (count - 1));
}

bool FrameRange::IsSelectedFrame(int frame) const {
    if (!Holds(frame)) {
        return false;
    }
    // The steps are at least a frame apart, so only the nearest one can round to this frame.
    const int nearestStep = Spread(1, RangeTotal, frame - RangeFirst + 1, Width());
    return Spread(RangeFirst, RangeLast, nearestStep, RangeTotal) == frame;
}

void FrameRange::SetFirst(int frame) {
    RangeFirst = frame;
    SetLast(std::max(RangeLast, frame));
}

void FrameRange::SetLast(int frame) {
    RangeLast = frame;
    UpdateRangeTotal();
}

int FrameRange::PreviewFrameCount() const {
    for (const int square : {25, 16, 9, 4}) {
        if (RangeTotal >= square) {
            return square;
        }
    }
    return 0;
}

} // namespace sequor
