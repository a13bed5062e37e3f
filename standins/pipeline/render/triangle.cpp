/*
 * Prepares a triangle once, then answers for its rows and samples. The constructor projects the
 * corners, fits one slope to the nearness and one to each corner's weight, and keeps the points
 * sorted from top to bottom. samplesOn works from the sorted points and blend from the slopes. A
 * triangle seen edge on keeps an empty range of rows, and must not be asked for samples or
 * colours.
 */
#include "standins/pipeline/render/triangle.h"

#include <cmath>

namespace standins {
namespace {

using Points = std::array<Projected, 3>;

// The samples of a row, or the rows, that lie in [from, to).
Stretch samplesBetween(double from, double to, int count) {
    const auto firstFrom = [count](double edge) {
        return static_cast<int>(std::min<double>(std::max(0.0, std::ceil(edge - 0.5)), count));
    };
    return {firstFrom(from), firstFrom(to)};
}

double doubleArea(const Points& p) {
    return (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
}

// Finds the plane through three values. For the points (0, 0), (2, 0) and (0, 2) with values 1, 3
// and 1 it gives perX 1, perY 0 and atOrigin 1. The corners may run either way round, as the sign
// of the area cancels out, but the area must not be 0.
Slope slopeThrough(const Points& p, const std::array<double, 3>& values) {
    const double rise1 = (values[1] - values[0]) / doubleArea(p);
    const double rise2 = (values[2] - values[0]) / doubleArea(p);
    const double perX = rise1 * (p[2].y - p[0].y) - rise2 * (p[1].y - p[0].y);
    const double perY = rise2 * (p[1].x - p[0].x) - rise1 * (p[2].x - p[0].x);
    return {perX, perY, values[0] - perX * p[0].x - perY * p[0].y};
}

// Always from the upper end, so that both triangles of an edge get the very same number.
double edgeAt(const Projected& upper, const Projected& lower, double y) {
    return upper.x + (lower.x - upper.x) * (y - upper.y) / (lower.y - upper.y);
}

} // namespace

Triangle::Triangle(const std::array<Corner, 3>& corners, Surface surface, const View& view,
                   Size grid)
    : corners_(corners), surface_(surface), gridWidth_(grid.width) {
    Points p;
    std::ranges::transform(corners, p.begin(),
                           [&](const Corner& c) { return project(c.position, view, grid); });
    if (!std::isnormal(doubleArea(p))) {
        return; // seen edge on
    }
    nearness_ = slopeThrough(p, {p[0].nearness, p[1].nearness, p[2].nearness});
    // Each slope is the corner's weight at that corner and 0 at the other two. Their sum at a
    // sample is the weight there, by which blend divides.
    shares_ = {slopeThrough(p, {p[0].weight, 0, 0}), slopeThrough(p, {0, p[1].weight, 0}),
               slopeThrough(p, {0, 0, p[2].weight})};

    outline_ = p;
    std::ranges::sort(outline_, {}, &Projected::y);
    rows_ = samplesBetween(outline_.front().y, outline_.back().y, grid.height);

    const Lighting& first = corners[0].lighting;
    if (surface.texture == nullptr && first == corners[1].lighting &&
        first == corners[2].lighting) {
        // The empty place does no harm, because paint looks at it only when there is a texture.
        plainColour_ = paint(first, {});
    }
}

Stretch Triangle::samplesOn(int row) const {
    const auto& [top, middle, bottom] = outline_;
    const double y = row + 0.5;
    const double longEdge = edgeAt(top, bottom, y);
    // For a row within rows(), y is at or below the top and above the bottom. So a middle level
    // with either end never selects the flat edge, whose height of 0 would be a divisor.
    const double shortEdge = y < middle.y ? edgeAt(top, middle, y) : edgeAt(middle, bottom, y);
    return samplesBetween(std::min(longEdge, shortEdge), std::max(longEdge, shortEdge), gridWidth_);
}

Layer Triangle::blend(double x, double y) const {
    const std::array shares{shares_[0].at(x, y), shares_[1].at(x, y), shares_[2].at(x, y)};
    // Makes the shares add up to 1. Halfway along an edge between weights 1 and 0.25 they are 0.5
    // and 0.125, which become 0.8 and 0.2, so the nearer corner counts more.
    const double scale = 1 / (shares[0] + shares[1] + shares[2]);

    Lighting lighting{.diffuse = {}};
    MapPlace place;
    for (std::size_t i = 0; i < corners_.size(); ++i) {
        const Corner& corner = corners_[i];
        const auto share = static_cast<float>(shares[i] * scale);
        lighting.diffuse = lighting.diffuse + corner.lighting.diffuse * share;
        lighting.highlight = lighting.highlight + corner.lighting.highlight * share;
        place = {place.u + corner.place.u * share, place.v + corner.place.v * share};
    }
    return paint(lighting, place);
}

Layer Triangle::paint(const Lighting& lighting, MapPlace place) const {
    Tint colour = Tint::of(surface_.shader.colour);
    if (surface_.texture != nullptr) {
        colour = colour * surface_.texture->at(place);
    }
    // The highlight is added after the multiplication, so neither the surface colour nor the
    // texture tints it.
    const Layer opaque{clamped(colour * lighting.diffuse + lighting.highlight), 1};
    return opaque * fromByte(surface_.shader.opacity);
}

} // namespace standins
