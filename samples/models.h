// The sample models and lights. standins::encodeModel({shape}) gives the bytes of a .pl file.
#pragma once

#include "samples/shapes.h"

namespace samples {

// Of radius 2600, with translucent rings out to 5400 in the plane y = 0: tilt it.
Shape RingedPlanet();

// A golden trefoil of radius 3000 that faces the default camera.
Shape GoldenKnot();

// 4400 tall, with its nose up the y axis.
Shape Rocket();

// What lights a model that has no lights of its own.
std::vector<standins::Light> DefaultLights();

} // namespace samples
