// A piece of a face on the grid of samples: which samples it covers, how near, and in what colour.
// Sample (x, y) lies at (x + 0.5, y + 0.5).
#pragma once

#include <array>
#include <optional>

#include "standins/pipeline/render/projection.h"
#include "standins/pipeline/render/texture.h"

namespace standins {

// Samples, or rows of them, from `first` up to but without `end`.
struct Stretch {
    int first = 0;
    int end = 0;

    bool empty() const { return first >= end; }
};

// A value that changes evenly across the grid.
struct Slope {
    double perX = 0;
    double perY = 0;
    double atOrigin = 0;

    double at(double x, double y) const { return perX * x + perY * y + atOrigin; }
};

struct Surface {
    Shader shader;
    const Texture* texture = nullptr;
};

class Triangle {
public:
    Triangle(const std::array<Corner, 3>& corners, Surface surface, const View& view, Size grid);

    // A sample on the edge between two triangles belongs to exactly one of them.
    Stretch rows() const { return rows_; }
    Stretch samplesOn(int row) const;

    bool isOpaque() const { return surface_.shader.opacity == 255; }
    const Slope& nearness() const { return nearness_; }

    Layer colourAt(double x, double y) const { return plainColour_ ? *plainColour_ : blend(x, y); }

private:
    Layer blend(double x, double y) const;
    Layer paint(const Lighting& lighting, MapPlace place) const;

    std::array<Corner, 3> corners_;
    Surface surface_;
    int gridWidth_;
    std::array<Projected, 3> outline_; // the top one first
    Stretch rows_;
    Slope nearness_;
    std::array<Slope, 3> shares_;      // of each corner in a sample, before they are made to add up
    std::optional<Layer> plainColour_; // when it is the same all over
};

} // namespace standins
