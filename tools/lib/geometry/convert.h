// Converting the elements of a vertex list from one data type to another.
#pragma once

#include <cstdint>

#include "tools/lib/geometry/vert_list.h"

namespace tools {

// Every pair of the three types works but Integer to Fixed. Any other is reported, and leaves the
// list as it is.
[[nodiscard]] bool convVertList(VertList& list, DataType type);

// The value as a 16.16 number, truncated toward zero. From 32768 up only its low bits are kept.
std::int32_t fastFix(float value);

} // namespace tools
