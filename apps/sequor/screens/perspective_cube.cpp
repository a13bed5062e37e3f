/*
 * Computes the eight corners of a cube as seen in a given perspective and draws its edges.
 * Building and drawing are linked by the order of the corners: corner i + 4 lies behind corner i,
 * and the strokes rely on it.
 */
#include "apps/sequor/screens/perspective_cube.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "frontend/graphics/drawing.h"

namespace sequor {

using namespace frontend;

namespace {

constexpr int HalfSize = 1500;

// Scales by similar triangles, so that nearer points move outwards. At perspective 0.5 the eye
// distance is 8192, and a value of 1500 becomes about 1836 at depth -1500 but 1268 at depth 1500.
Real48 ProjectPerspective(Extended value, Extended depth, Real48 perspective) {
    if (std::abs(perspective - NoPerspectiveValue) < 0.001L) {
        return value;
    }
    const Extended eyeDistance = perspective * 16384;
    // The lower limit on the depth doesn't affect the cube, whose depths are -1500 and 1500.
    return eyeDistance * value / (eyeDistance + std::max(depth, -16000.0L));
}

int ClampToInteger(Extended value) { return Round(std::clamp(value, -32767.0L, 32767.0L)); }

int ClampToCoordinate(int value) { return std::clamp(value, -2000, 2000); }

} // namespace

CubeCorners BuildPerspectiveCube(Real48 perspective, Point centre) {
    constexpr std::array<Point, 4> Face{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
    CubeCorners corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const int depth = i < Face.size() ? -HalfSize : HalfSize;
        const auto project = [&](int value) {
            return ClampToInteger(ProjectPerspective(value, depth, perspective));
        };
        const Point side = Face[i % Face.size()];
        corners[i] = {project(centre.X + side.X * HalfSize), project(centre.Y + side.Y * HalfSize)};
    }
    return corners;
}

void DrawPerspectiveCube(Workstation& station, const CubeCorners& corners) {
    const auto corner = [&](int i) {
        return Point{ClampToCoordinate(CentreX + Round(corners[i].X / WorldScale)),
                     ClampToCoordinate(CentreY + Round(corners[i].Y / WorldScale))};
    };
    const auto stroke = [&](int start, std::initializer_list<int> through) {
        MoveToFlipped(station, corner(start));
        for (const int i : through) {
            LineToFlipped(station, corner(i));
        }
    };
    // One stroke draws the front face, the edge from 0 to 4 and the back face, nine edges in all.
    // The other three join the faces.
    stroke(0, {1, 2, 3, 0, 4, 5, 6, 7, 4});
    stroke(1, {5});
    stroke(2, {6});
    stroke(3, {7});
}

} // namespace sequor
