/*
 * Builds plain matrices and applies them without the library's own transforms, so that a test has
 * something independent to compare with. Points are row vectors, which puts a translation in the
 * last row.
 */
#include "tests/tools/geometry/matchers.h"

namespace tools {

std::ostream& operator<<(std::ostream& out, const Vector& v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

} // namespace tools

namespace testing_support {

::testing::Matcher<tools::Vector> isNear(float x, float y, float z) {
    using ::testing::FloatNear;
    constexpr float Tolerance = 1e-4F;
    return ::testing::FieldsAre(FloatNear(x, Tolerance), FloatNear(y, Tolerance),
                                FloatNear(z, Tolerance));
}

tools::Matrix translation(float x, float y, float z) {
    return {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {x, y, z, 1}}};
}

tools::Matrix scaling(float factor) {
    return {{{factor, 0, 0, 0}, {0, factor, 0, 0}, {0, 0, factor, 0}, {0, 0, 0, 1}}};
}

// Column 3 yields w, which must not be zero. For (1, 2, 4) and a w of 2 the result is (0.5, 1, 2)
// if the other columns leave the point alone.
tools::Vector mapped(tools::Vector point, const tools::Matrix& m) {
    const auto column = [&](std::size_t c) {
        return point.x * m[0][c] + point.y * m[1][c] + point.z * m[2][c] + m[3][c];
    };
    return {column(0) / column(3), column(1) / column(3), column(2) / column(3)};
}

} // namespace testing_support
