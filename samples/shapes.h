// The shapes from which the sample models are put together. Each is centred on the origin with y
// upward. The default camera sees about 8000 units above and below the origin.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "standins/pipeline/model/model.h"

namespace samples {

using standins::Shader;
using standins::ShaderKind;
using standins::Vector;
using Shape = std::vector<standins::Face>;

// A smooth surface of columns x rows faces. The function gives its point for u and v of 0..1,
// which are also the place on a texture map.
using SurfacePoint = std::function<Vector(double u, double v)>;
Shape Surface(int columns, int rows, const Shader& shader, const SurfacePoint& pointAt);

// The point on a circle round the y axis, after that share of a turn from its far side.
Vector AroundY(double radius, double y, double turns);

Shape Sphere(double radius, const Shader& shader, int columns = 64);

// Flat in the plane y = 0.
Shape Ring(double innerRadius, double outerRadius, const Shader& shader);

// A round tube along a closed curve, which is given for 0..1 and must nowhere run along z.
Shape Tube(double radius, int sections, const Shader& shader,
           const std::function<Vector(double)>& curve);

Shape Moved(Shape shape, Vector distance);
Shape Turned(Shape shape, float degreesAboutX, float degreesAboutZ); // in this order
Shape Joined(std::initializer_list<Shape> shapes);

} // namespace samples
