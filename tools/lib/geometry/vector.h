// Points and directions in space.
#pragma once

#include <cmath>
#include <optional>

namespace tools {

struct Vector {
    float x = 0;
    float y = 0;
    float z = 0;

    bool operator==(const Vector&) const = default;
};

// The operations work in double precision and round once, here.
constexpr Vector toVector(double x, double y, double z) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

constexpr Vector vSub(Vector a, Vector b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

constexpr Vector vScale(Vector a, double s) { return toVector(a.x * s, a.y * s, a.z * s); }

constexpr Vector operator+(Vector a, Vector b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector operator-(Vector a, Vector b) { return vSub(a, b); }
constexpr Vector operator*(Vector a, double s) { return vScale(a, s); }

constexpr Vector vCross(Vector a, Vector b) {
    return toVector(double{a.y} * b.z - double{a.z} * b.y, double{a.z} * b.x - double{a.x} * b.z,
                    double{a.x} * b.y - double{a.y} * b.x);
}

constexpr double vDot(Vector a, Vector b) {
    return double{a.x} * b.x + double{a.y} * b.y + double{a.z} * b.z;
}

inline double vLength(Vector a) { return std::sqrt(vDot(a, a)); }

// The same direction at length 1; nothing for a vector of length 0.
inline std::optional<Vector> vNorm(Vector a) {
    const double length = vLength(a);
    return length == 0 ? std::nullopt : std::optional(vScale(a, 1 / length));
}

} // namespace tools
