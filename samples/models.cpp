/*
 * Builds the sample models as lists of faces, and the lights to see them by. Small functions give
 * the points of a hull, a ring or a curve for u and v, and the surface makers turn them into
 * faces. Stripes are painted afterwards, from the v that those makers store in every corner.
 */
#include "samples/models.h"

#include <cmath>
#include <numbers>

namespace samples {
namespace {

using std::numbers::pi;

constexpr Shader RedPaint{.colour = {215, 40, 35}};
constexpr Shader WhitePaint{.colour = {235, 235, 240}};

// Paints each face by the v of its upper edge.
Shape Banded(Shape shape, const std::function<base::Rgb(double v)>& colourAt) {
    for (standins::Face& face : shape) {
        face.shader.colour = colourAt(face.corners.front().place.v);
    }
    return shape;
}

Shape RocketFins() {
    Shape fins;
    for (const double turns : {0.125, 0.375, 0.625, 0.875}) {
        // The two inner corners lie inside the hull, whose radius is about 698 at y = -400 and 455
        // at y = -1500, so no gap opens beside a fin.
        fins.push_back({RedPaint,
                        {{AroundY(600, -400, turns)},
                         {AroundY(1350, -1400, turns)},
                         {AroundY(1400, -2200, turns)},
                         {AroundY(400, -1500, turns)}}});
    }
    return fins;
}

} // namespace

Shape RingedPlanet() {
    const Shape globe = Banded(Sphere(2600, {}, 96), [](double v) {
        // The two waves add up to at most 0.5 either way, which keeps the share within 0..1.
        const auto share =
            static_cast<float>(0.5 + 0.3 * std::sin(30 * v) + 0.2 * std::sin(71 * v));
        return mix(standins::Tint::of({30, 90, 200}), standins::Tint::of({120, 215, 235}), share)
            .rgb();
    });
    const auto dust = [](std::uint8_t opacity) {
        return Shader{.kind = ShaderKind::Flat, .colour = {255, 235, 200}, .opacity = opacity};
    };
    return Joined({globe, Ring(3300, 3800, dust(110)), Ring(3800, 4600, dust(220)),
                   Ring(4750, 5400, dust(160))});
}

Shape GoldenKnot() {
    const Shader gold{.kind = ShaderKind::Metal, .colour = {255, 185, 50}};
    return Tube(560, 180, gold, [](double along) {
        const double t = 2 * pi * along;
        const Vector point =
            tools::toVector(std::sin(t) + 2 * std::sin(2 * t), std::cos(t) - 2 * std::cos(2 * t),
                            -1.2 * std::sin(3 * t));
        // The curve goes as far as 3 from the z axis, so with the tube's own radius the knot
        // reaches 3 * 810 + 560 = 2990.
        return point * 810;
    });
}

Shape Rocket() {
    const Shape hull = Surface(40, 40, WhitePaint, [](double u, double v) {
        return AroundY(720 * std::sin(0.8 * pi * std::pow(v, 0.85)), 2200 - 3800 * v, u);
    });
    // The hull ends open at y = -1600 with a radius of about 423. This cone starts there with 420
    // and narrows to a point, which closes it.
    const Shape nozzle =
        Surface(40, 1, {.kind = ShaderKind::Metal, .colour = {150, 150, 165}},
                [](double u, double v) { return AroundY(420 * (1 - v), -1600 - 250 * v, u); });
    const Shape porthole = Moved(Sphere(270, {.colour = {40, 150, 230}}, 24), {0, 650, -520});
    const auto livery = [](double v) {
        // With 40 rows v goes up in steps of 0.025, so rows 0 to 8 and 36 to 39 come out red.
        return (v < 0.22 || v > 0.88 ? RedPaint : WhitePaint).colour;
    };
    return Joined({Banded(hull, livery), nozzle, porthole, RocketFins()});
}

// A key light from the upper left and a weaker one from the right. With the ambient light they give
// a face that looks straight at the default camera its full colour.
std::vector<standins::Light> DefaultLights() {
    return {{.position = {-45, 65, -60}, .colour = {215, 215, 215}},
            {.position = {65, 10, -75}, .colour = {92, 92, 92}}};
}

} // namespace samples
