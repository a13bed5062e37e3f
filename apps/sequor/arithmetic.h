// sequor's numbers. Expressions are worked out in extended precision and rounded once, when they
// are stored as a single or as a 6-byte real. Both stores throw frontend::RuntimeError for a value
// that they cannot hold, so no NaN or infinity ever gets as far as a batch line.
#pragma once

#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>

#include "apps/sequor/refusal.h"
#include "frontend/common/real48.h"
#include "frontend/common/runtime_error.h"

namespace sequor {

using Extended = long double;
using frontend::Real48;

// Within the range of the 6-byte real, which is half of a single's own.
float Single(Extended value);

// Gives the result of `work`, and blames the entry or file for an overflow in it.
auto Blaming(const std::string& subject, std::invocable auto work) {
    try {
        return work();
    } catch (const frontend::RuntimeError&) {
        throw Refusal(subject + " ", " gives a number that is out of range");
    }
}

template <typename Number> using Triple = std::array<Number, 3>;
using Vector = Triple<float>;

enum Axis : std::uint8_t { X, Y, Z };
inline constexpr Triple<Axis> Axes{X, Y, Z};

Vector MakeVector(std::invocable<Axis> auto component) {
    return {Single(component(X)), Single(component(Y)), Single(component(Z))};
}

template <typename Number>
Extended SquaredDistance(const Triple<Number>& a, const Triple<Number>& b) {
    const auto square = [&](Axis axis) {
        const Extended difference = Extended{b[axis]} - a[axis];
        return difference * difference;
    };
    return square(X) + square(Y) + square(Z);
}

template <typename Number> Extended Distance(const Triple<Number>& a, const Triple<Number>& b) {
    return std::sqrt(SquaredDistance(a, b));
}

Vector Interpolate(const Vector& from, const Vector& to, Extended share);

// Where a table that never falls first reaches the value, between two of its indexes if need be.
// A value beyond either end gives that end.
float FractionalIndex(std::span<const float> table, float value);

Real48 Radians(Extended degrees);

} // namespace sequor
