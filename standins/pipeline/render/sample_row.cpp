/*
 * Works out one row of samples in two passes and adds the result to the pixels. The opaque pass
 * has to be complete before the translucent one, which keeps just the hits in front of the nearest
 * opaque triangle. Neighbouring samples of a pixel that see the same triangles then share one
 * colour. The sums are not divided here; that is left to the caller.
 */
#include "standins/pipeline/render/sample_row.h"

#include <cmath>

namespace standins {
namespace {

// Bars stand exactly on their base. Without a margin, rounding would decide between the two anew
// at every sample.
constexpr double DepthMargin = 1e-5;

} // namespace

SampleRow::Hit SampleRow::Hit::on(const Triangle& triangle, double nearness) {
    // Nearness is -z without perspective and so can be negative. The margin is therefore taken
    // from its size: -1000 becomes -999.99, which is still the harder value to beat.
    return {&triangle, nearness + std::abs(nearness) * DepthMargin};
}

SampleRow::SampleRow(int pixels, int samplesPerPixel)
    : samplesPerPixel_(samplesPerPixel), nearestOpaque_(pixels * samplesPerPixel),
      veils_(nearestOpaque_.size()) {}

void SampleRow::render(int row, std::span<const Triangle* const> triangles,
                       std::span<Layer> pixels) {
    std::ranges::fill(nearestOpaque_, Hit{});
    // The lists are cleared only if the previous row filled any, which spares a pass over all
    // samples in scenes without translucent faces.
    if (std::exchange(hasVeils_, false)) {
        std::ranges::for_each(veils_, &std::vector<Hit>::clear);
    }
    for (const Triangle* triangle : triangles) {
        if (triangle->isOpaque()) {
            addOpaque(*triangle, row);
        }
    }
    for (const Triangle* triangle : triangles) {
        if (!triangle->isOpaque()) {
            addTranslucent(*triangle, row);
        }
    }

    // Samples of one pixel that see the same get one colour, taken in their middle.
    int sample = 0;
    for (Layer& pixel : pixels) {
        // A run ends at the pixel's last sample at the latest. If the first three of four samples
        // see the same, their colour is taken at 1.5 and counts three times, and the last one's is
        // taken at 3.5 and counts once.
        for (const int end = sample + samplesPerPixel_; sample < end;) {
            const int first = sample++;
            while (sample < end && seeTheSame(first, sample)) {
                ++sample;
            }
            const Layer colour = colourOf(first, (first + sample) / 2.0, row + 0.5);
            pixel = pixel + colour * static_cast<float>(sample - first);
        }
    }
}

void SampleRow::addOpaque(const Triangle& triangle, int row) {
    const Stretch samples = triangle.samplesOn(row);
    const Slope slope = triangle.nearness();
    for (int x = samples.first; x < samples.end; ++x) {
        const double nearness = slope.at(x + 0.5, row + 0.5);
        if (nearness > nearestOpaque_[x].toBeat) {
            nearestOpaque_[x] = Hit::on(triangle, nearness);
        }
    }
}

void SampleRow::addTranslucent(const Triangle& triangle, int row) {
    const Stretch samples = triangle.samplesOn(row);
    for (int x = samples.first; x < samples.end; ++x) {
        const double nearness = triangle.nearness().at(x + 0.5, row + 0.5);
        const auto isHidden = [nearness](const Hit& hit) { return nearness > hit.toBeat; };
        if (isHidden(nearestOpaque_[x])) {
            std::vector<Hit>& veils = veils_[x];
            // Goes behind the first veil that it does not beat, so the list stays farthest first.
            // Of two in one plane the later one does not beat the earlier, and lands behind it.
            veils.insert(std::ranges::find_if_not(veils, isHidden), Hit::on(triangle, nearness));
            hasVeils_ = true;
        }
    }
}

bool SampleRow::seeTheSame(int a, int b) const {
    return nearestOpaque_[a].triangle == nearestOpaque_[b].triangle &&
           (!hasVeils_ ||
            std::ranges::equal(veils_[a], veils_[b], {}, &Hit::triangle, &Hit::triangle));
}

Layer SampleRow::colourOf(int sample, double x, double y) const {
    const Triangle* const opaque = nearestOpaque_[sample].triangle;
    Layer colour = opaque != nullptr ? opaque->colourAt(x, y) : Layer{};
    if (hasVeils_) {
        // Farthest first is the order that painting needs, as each veil is laid over the colour
        // gathered so far.
        for (const Hit& veil : veils_[sample]) {
            colour = over(veil.triangle->colourAt(x, y), colour);
        }
    }
    return colour;
}

} // namespace standins
