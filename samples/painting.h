// Pictures painted by a formula, and the noise that makes them look less like it.
#pragma once

#include <functional>

#include "standins/pipeline/picture/picture.h"

namespace samples {

using standins::Size;
using standins::Tint;

// The colour at (x, y), each of 0..1 from the top-left corner.
using Formula = std::function<Tint(float x, float y)>;

class Painting : public standins::Picture {
public:
    Painting(Size size, Formula formula) : size_(size), formula_(std::move(formula)) {}

    Size size() const override { return size_; }
    void readLine(std::span<standins::Pixel> line) override;

private:
    Size size_;
    Formula formula_;
    int y_ = 0;
};

// Cloudy values of 0..1 with about `cells` features each way. They repeat with every whole x and y.
float Noise(float x, float y, int cells);

// 0 up to `from`, 1 from `to` on, and a gentle rise in between.
float Ramp(float from, float to, float value);

} // namespace samples
