// For tests of geometry: comparing points, and seeing what a matrix does to one.
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "tools/lib/geometry/packets.h"

namespace tools {

std::ostream& operator<<(std::ostream& out, const Vector& v);

} // namespace tools

namespace testing_support {

::testing::Matcher<tools::Vector> isNear(float x, float y, float z);

tools::Matrix translation(float x, float y, float z);
tools::Matrix scaling(float factor);

// The point times the matrix, divided by its w.
tools::Vector mapped(tools::Vector point, const tools::Matrix& m);

} // namespace testing_support
