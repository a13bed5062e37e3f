// The sample models and lights. standins::encodeModel({shape}) gives the bytes of a .pl file.
#pragma once

#include "samples/shapes.h"

namespace samples {

// Of radius 2600, with translucent rings out to 5400 in the plane y = 0: tilt it.
Shape ringedPlanet();

// A golden trefoil of radius 3000 that faces the default camera.
Shape goldenKnot();

// 4400 tall, with its nose up the y axis.
Shape rocket();

// 24000 wide and deep, with its top in the plane y = 0.
Shape chequeredFloor();

// What lights a model that has no lights of its own.
std::vector<standins::Light> defaultLights();

} // namespace samples
