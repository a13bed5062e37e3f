/*
 * Makes shapes from functions that map u and v to a point, and moves, turns and joins them.
 * Surface does the work for spheres, rings and tubes: it cuts the u and v range into a grid and
 * has CornerAt find the position and the normal of each corner. The results are plain lists of
 * faces, so the other functions can be applied to them in turn.
 */
#include "samples/shapes.h"

#include <cmath>
#include <numbers>

#include "tools/lib/geometry/matrix.h"

namespace samples {
namespace {

using standins::Corner;
using standins::Face;
using standins::unit;
using std::numbers::pi;

// Directions are found by looking this far to either side of a point.
constexpr double Nudge = 1e-3;

Corner CornerAt(double u, double v, const SurfacePoint& pointAt) {
    // At a pole u leads nowhere, so the normal is taken just beside it.
    const double inner = std::clamp(v, Nudge, 1 - Nudge);
    // Here u may go slightly below 0 or above 1, so a point function has to accept that. Holding v
    // back by Nudge keeps it in range, which matters to the rocket's hull with its power of v.
    const Vector alongU = pointAt(u + Nudge, inner) - pointAt(u - Nudge, inner);
    const Vector alongV = pointAt(u, inner + Nudge) - pointAt(u, inner - Nudge);
    return {.position = pointAt(u, v),
            .normal = unit(vCross(alongU, alongV)),
            .place = {static_cast<float>(u), static_cast<float>(v)}};
}

} // namespace

Shape Surface(int columns, int rows, const Shader& shader, const SurfacePoint& pointAt) {
    const auto corner = [&](double column, double row) {
        // Neighbouring faces work out a shared corner from the same numbers, so they meet without
        // a gap. The arguments are doubles, which avoids a whole-number division.
        return CornerAt(column / columns, row / rows, pointAt);
    };
    Shape shape;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            // The corner with the smaller v comes first, and Banded in models.cpp relies on that.
            shape.push_back(
                {shader, {corner(x, y), corner(x + 1, y), corner(x + 1, y + 1), corner(x, y + 1)}});
        }
    }
    return shape;
}

Vector AroundY(double radius, double y, double turns) {
    const double angle = 2 * pi * turns;
    // No turn gives (0, y, radius), a quarter gives (-radius, y, 0) and a half gives (0, y,
    // -radius), the side nearest to the default camera.
    return tools::toVector(-radius * std::sin(angle), y, radius * std::cos(angle));
}

Shape Sphere(double radius, const Shader& shader, int columns) {
    return Surface(columns, columns / 2, shader, [radius](double u, double v) {
        return AroundY(radius * std::sin(pi * v), radius * std::cos(pi * v), u);
    });
}

Shape Ring(double innerRadius, double outerRadius, const Shader& shader) {
    return Surface(96, 1, shader, [=](double u, double v) {
        return AroundY(std::lerp(innerRadius, outerRadius, v), 0, u);
    });
}

Shape Tube(double radius, int sections, const Shader& shader,
           const std::function<Vector(double)>& curve) {
    return Surface(sections, 24, shader, [&](double u, double v) {
        // CornerAt already steps outside 0..1 by Nudge and this adds another, so the curve is
        // asked for values from -0.002 to 1.002.
        const Vector ahead = unit(curve(u + Nudge) - curve(u - Nudge));
        // Along z this product would be zero and have no direction, hence the rule that the curve
        // must not run that way.
        const Vector aside = unit(vCross(ahead, {0, 0, 1}));
        const Vector onCircle = AroundY(radius, 0, v);
        return curve(u) + aside * onCircle.x + vCross(ahead, aside) * onCircle.z;
    });
}

Shape Moved(Shape shape, Vector distance) {
    for (Face& face : shape) {
        for (Corner& corner : face.corners) {
            // The normals stay as they are, since moving a face does not turn it.
            corner.position = corner.position + distance;
        }
    }
    return shape;
}

Shape Turned(Shape shape, float degreesAboutX, float degreesAboutZ) {
    tools::Matrix m = tools::Identity;
    tools::catXRotate(m, degreesAboutX);
    tools::catZRotate(m, degreesAboutZ);
    // Row 0 of the matrix is where the x axis ends up, row 1 the y axis and row 2 the z axis.
    const auto axis = [&](std::size_t row) { return Vector{m[row][0], m[row][1], m[row][2]}; };
    const auto turned = [&](Vector v) { return axis(0) * v.x + axis(1) * v.y + axis(2) * v.z; };
    for (Face& face : shape) {
        for (Corner& corner : face.corners) {
            corner.position = turned(corner.position);
            // A pure rotation keeps lengths and angles, so normals can be turned just like
            // positions.
            corner.normal = turned(corner.normal);
        }
    }
    return shape;
}

Shape Joined(std::initializer_list<Shape> shapes) {
    Shape all;
    for (const Shape& shape : shapes) {
        all.insert(all.end(), shape.begin(), shape.end());
    }
    return all;
}

} // namespace samples
