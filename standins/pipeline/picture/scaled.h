// A picture in another size: averaged where it shrinks, interpolated where it grows.
#pragma once

#include <array>
#include <vector>

#include "standins/pipeline/picture/picture.h"

namespace standins {

class ScaledPicture : public Picture {
public:
    ScaledPicture(Picture& source, Size size);

    Size size() const override { return size_; }
    void readLine(std::span<Pixel> line) override;

private:
    // The old pixels that make one new pixel, along one axis. The weights add up to 1.
    struct Footprint {
        int first = 0;
        std::vector<float> weights;
    };

    static Footprint footprint(int position, int oldLength, int newLength);

    // That line of the source in the new width. It is never asked to go back more than one line.
    const std::vector<Layer>& sourceLine(int y);

    Picture& source_;
    Size size_;
    std::vector<Footprint> columns_;
    int y_ = 0;
    int linesRead_ = 0;
    std::vector<Pixel> pixels_;
    std::array<std::vector<Layer>, 2> recent_; // the last even line and the last odd one
};

} // namespace standins
