// Numbers as text, for screens and command lines.
#pragma once

#include <string>

#include "frontend/common/real48.h"

namespace frontend {

inline std::string IntToText(long value) { return std::to_string(value); }

// With `decimals` digits behind the point (and no point for 0), right-aligned in at least `width`.
std::string FixedPointText(long double value, int width, int decimals);

inline std::string RealToText(Real48 value, int width, int decimals) {
    return FixedPointText(value, width, decimals);
}

} // namespace frontend
