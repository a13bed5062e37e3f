#include "samples/models.h"

#include <cmath>
#include <numbers>

namespace samples {
namespace {

using std::numbers::pi;

constexpr Shader RedPaint{.colour = {215, 40, 35}};
constexpr Shader WhitePaint{.colour = {235, 235, 240}};

// Paints each face by the v of its upper edge.
Shape banded(Shape shape, const std::function<base::Rgb(double v)>& colourAt) {
    for (standins::Face& face : shape) {
        face.shader.colour = colourAt(face.corners.front().place.v);
    }
    return shape;
}

Shape rocketFins() {
    Shape fins;
    for (const double turns : {0.125, 0.375, 0.625, 0.875}) {
        fins.push_back({RedPaint,
                        {{aroundY(600, -400, turns)},
                         {aroundY(1350, -1400, turns)},
                         {aroundY(1400, -2200, turns)},
                         {aroundY(400, -1500, turns)}}});
    }
    return fins;
}

} // namespace

Shape ringedPlanet() {
    const Shape globe = banded(sphere(2600, {}, 96), [](double v) {
        const auto share = static_cast<float>(0.5 + 0.3 * std::sin(30 * v) + 0.2 * std::sin(71 * v));
        return mix(standins::Tint::of({30, 90, 200}), standins::Tint::of({120, 215, 235}), share).rgb();
    });
    const auto dust = [](std::uint8_t opacity) {
        return Shader{.kind = ShaderKind::Flat, .colour = {255, 235, 200}, .opacity = opacity};
    };
    return joined({globe, ring(3300, 3800, dust(110)), ring(3800, 4600, dust(220)),
                   ring(4750, 5400, dust(160))});
}

Shape goldenKnot() {
    const Shader gold{.kind = ShaderKind::Metal, .colour = {255, 185, 50}};
    return tube(560, 180, gold, [](double along) {
        const double t = 2 * pi * along;
        const Vector point = tools::toVector(std::sin(t) + 2 * std::sin(2 * t), std::cos(t) - 2 * std::cos(2 * t),
                      -1.2 * std::sin(3 * t));
        return point * 810;
    });
}

Shape rocket() {
    const Shape hull = surface(40, 40, WhitePaint, [](double u, double v) {
        return aroundY(720 * std::sin(0.8 * pi * std::pow(v, 0.85)), 2200 - 3800 * v, u);
    });
    const Shape nozzle =
        surface(40, 1, {.kind = ShaderKind::Metal, .colour = {150, 150, 165}},
                [](double u, double v) { return aroundY(420 * (1 - v), -1600 - 250 * v, u); });
    const Shape porthole = moved(sphere(270, {.colour = {40, 150, 230}}, 24), {0, 650, -520});
    const auto livery = [](double v) { return (v < 0.22 || v > 0.88 ? RedPaint : WhitePaint).colour; };
    return joined({banded(hull, livery), nozzle, porthole, rocketFins()});
}

Shape chequeredFloor() {
    constexpr int Tiles = 12;
    Shape floor = surface(Tiles, Tiles, {.kind = ShaderKind::Flat}, [](double u, double v) {
        return tools::toVector(u - 0.5, 0, v - 0.5) * 24000;
    });
    for (int tile = 0; tile < Tiles * Tiles; ++tile) {
        const bool dark = (tile + tile / Tiles) % 2 == 0;
        floor[tile].shader.colour = dark ? base::Rgb{70, 80, 120} : base::Rgb{230, 225, 215};
    }
    return floor;
}

// A key light from the upper left and a weaker one from the right. With the ambient light they give
// a face that looks straight at the default camera its full colour.
std::vector<standins::Light> defaultLights() {
    return {{.position = {-45, 65, -60}, .colour = {215, 215, 215}},
            {.position = {65, 10, -75}, .colour = {92, 92, 92}}};
}

} // namespace samples
