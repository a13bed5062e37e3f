#include "frontend/common/number_text.h"

#include <array>
#include <cstdio>

namespace frontend {

std::string FixedPointText(long double value, int width, int decimals) {
    std::array<char, 256> text{};
    const long double withoutNegativeZero = value + 0;
    std::snprintf(text.data(), text.size(), "%*.*Lf", width, decimals, withoutNegativeZero);
    return text.data();
}

} // namespace frontend
