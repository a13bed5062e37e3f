// Where a point of a scene falls on the picture.
#pragma once

#include "standins/pipeline/model/model.h"
#include "standins/pipeline/picture/picture.h"

namespace standins {

// Unlike the depth itself, nearness and weight change evenly across the picture of a face.
struct Projected {
    double x = 0; // from the picture's top-left corner
    double y = 0;
    double nearness = 0;
    double weight = 1; // of what the point carries, against other points: near ones count more
};

// The picture is measured in the cells of `grid`, whatever their shape. With perspective the point
// has to be in front of the eye.
inline Projected project(Vector point, const View& view, Size grid) {
    const double z = point.z;
    const double height = 2 * view.halfHeight(z);
    return {.x = grid.width * (0.5 + point.x / (height * view.aspect)),
            .y = grid.height * (0.5 - point.y / height),
            .nearness = view.perspective ? 1 / z : -z,
            .weight = view.perspective ? 1 / z : 1};
}

} // namespace standins
