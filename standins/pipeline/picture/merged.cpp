/*
 * Reads each line from the lower picture, then blends the upper picture's matching line into it.
 */
#include "standins/pipeline/picture/merged.h"

namespace standins {
namespace {

Pixel merge(Pixel upper, Pixel lower) {
    switch (upper.opacity) {
    case 0: return lower;
    case 255: return upper;
    default: return over(Layer::of(upper), Layer::of(lower)).pixel();
    }
}

} // namespace

// The offset counts from the bottom but lines come from the top: heights of 100 and 20 with y 10
// give -70, so the upper picture starts 70 lines down.
MergedPicture::MergedPicture(Picture& lower, Picture& upper, Offset offset)
    : lower_(lower), upper_(upper), left_(offset.x),
      upperY_(offset.y + upper.size().height - lower.size().height),
      upperLine_(upper.size().width) {}

void MergedPicture::readLine(std::span<Pixel> line) {
    lower_.readLine(line);
    const int y = upperY_++;
    if (y < 0 || y >= upper_.size().height) {
        return;
    }
    // Pictures only read forwards, so lines cut off at the top are read and dropped here: a first
    // y of 3 reads four lines and keeps the last.
    for (; upperLinesRead_ <= y; ++upperLinesRead_) {
        upper_.readLine(upperLine_);
    }
    const int end = std::min(size().width, left_ + upper_.size().width);
    for (int x = std::max(0, left_); x < end; ++x) {
        line[x] = merge(upperLine_[x - left_], line[x]);
    }
}

} // namespace standins
