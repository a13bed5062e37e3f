// The suite's one rounding rule: to the nearest integer, halves to even.
#pragma once

#include <cmath>
#include <concepts>

namespace base {

// The caller sees to it that the result fits. Nobody changes the rounding mode, so lrint is it.
template <std::integral Result = int, std::floating_point Real> Result roundHalfEven(Real value) {
    return static_cast<Result>(std::lrint(value));
}

} // namespace base
