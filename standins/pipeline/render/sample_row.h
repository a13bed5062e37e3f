// The depth buffer, one row of samples at a time. It first settles what each sample sees, and only
// then asks for colours, so that nothing hidden is ever painted.
#pragma once

#include <limits>
#include <span>
#include <vector>

#include "standins/pipeline/render/triangle.h"

namespace standins {

class SampleRow {
public:
    SampleRow(int pixels, int samplesPerPixel);

    // Adds the colour of each sample of that row to its pixel. Where triangles lie in one plane,
    // the earlier one is in front.
    void render(int row, std::span<const Triangle* const> triangles, std::span<Layer> pixels);

private:
    struct Hit {
        const Triangle* triangle = nullptr;
        double toBeat = std::numeric_limits<double>::lowest(); // the nearness that would hide it

        static Hit on(const Triangle& triangle, double nearness);
    };

    void addOpaque(const Triangle& triangle, int row);
    void addTranslucent(const Triangle& triangle, int row);
    bool seeTheSame(int a, int b) const;
    Layer colourOf(int sample, double x, double y) const;

    int samplesPerPixel_;
    std::vector<Hit> nearestOpaque_;
    std::vector<std::vector<Hit>> veils_; // the translucent ones in front of that, farthest first
    bool hasVeils_ = false;
};

} // namespace standins
