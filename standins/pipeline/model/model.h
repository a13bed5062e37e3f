// A model as the stages of the pipeline hold it: loose faces, and the lights that shine on them.
#pragma once

#include <cstdint>
#include <vector>

#include "standins/pipeline/picture/tint.h"
#include "tools/lib/geometry/vector.h"

namespace standins {

using tools::Vector;

// The same direction at length 1. Zero stays zero.
inline Vector unit(Vector a) { return vNorm(a).value_or(Vector{}); }

enum class ShaderKind : std::uint8_t {
    Gouraud, // smooth, with white highlights
    Flat,    // faceted and matt
    Metal,   // smooth, with broad highlights in its own colour
};

struct Shader {
    ShaderKind kind = ShaderKind::Gouraud;
    base::Rgb colour{255, 255, 255};
    std::uint8_t opacity = 255;
    int textureMap = 0; // its number, 1..999; 0 for none

    bool operator==(const Shader&) const = default;
};

// A place on a texture map: 0 at its left or top edge, 1 at its right or bottom edge.
struct MapPlace {
    float u = 0;
    float v = 0;
};

// What the lights do at a point: its colour is multiplied by `diffuse`, and `highlight` is added.
struct Lighting {
    Tint diffuse = Tint::grey(1);
    Tint highlight;

    bool operator==(const Lighting&) const = default;
};

struct Corner {
    Vector position;
    Vector normal; // of any length; zero stands for the face's own
    MapPlace place;
    Lighting lighting;
};

// Flat, convex and seen from both sides, so its corners may run either way round.
struct Face {
    Shader shader;
    std::vector<Corner> corners;
};

enum class LightKind : std::uint8_t { Infinite, Local };

struct Light {
    LightKind kind = LightKind::Infinite;
    Vector position; // of an infinite light: the direction in which it lies
    base::Rgb colour;
};

struct Model {
    std::vector<Face> faces;
    std::vector<Light> lights;
};

// The eye is at the origin and looks along z; x is to its right and y is up.
struct View {
    bool perspective = true;
    float aovDist = 2;
    float ppSize = 16384;
    float aspect = 4.0F / 3; // the picture's width over its height

    // How much of the model lies between the picture's middle and its top edge, at depth z.
    double halfHeight(double z) const { return perspective ? z / aovDist : ppSize / 2.0; }
};

// A model in the coordinates of its view.
struct Scene {
    Model model;
    View view;
};

} // namespace standins
