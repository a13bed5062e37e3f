/*
 * Rounds extended results to singles, and builds point blending, fractional table look-up and
 * radians on the wider type.
 */
#include "apps/sequor/arithmetic.h"

#include <algorithm>
#include <numbers>

namespace sequor {

float Single(Extended value) {
    constexpr float Limit = 0x1p127F;
    const auto single = static_cast<float>(value);
    // A NaN fails this comparison too, so it throws just as an overflow does.
    if (std::abs(single) < Limit) {
        return single;
    }
    throw frontend::RuntimeError(frontend::ErrorNumber::FloatingPointOverflow);
}

Vector Interpolate(const Vector& from, const Vector& to, Extended share) {
    return MakeVector(
        [&](Axis axis) { return share * (Extended{to[axis]} - from[axis]) + from[axis]; });
}

float FractionalIndex(std::span<const float> table, float value) {
    value = std::min(value, table.back());
    const auto above = std::ranges::lower_bound(table, value) - table.begin();
    if (above == 0) {
        return 0;
    }
    const Extended below = table[above - 1];
    // In {0, 10, 30} the value 20 gives 1 + 10 / 20 = 1.5. The entry below is strictly less than
    // the value, so the divisor is never zero.
    return Single((above - 1) + (value - below) / (table[above] - below));
}

Real48 Radians(Extended degrees) { return degrees * std::numbers::pi_v<Extended> / 180; }

} // namespace sequor
