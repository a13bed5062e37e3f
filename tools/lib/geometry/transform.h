// Transforming a list of floats in place. A product with a factor of zero counts as zero, so an
// infinite coordinate does not spoil the others.
#pragma once

#include <cstdint>

#include "tools/lib/geometry/matrix.h"
#include "tools/lib/geometry/vert_list.h"

namespace tools {

enum class Normals : std::uint8_t { Keep, Transform };

// For a list with z. Positions are divided by their w; normals are neither moved nor normalised.
void xform3D(VertList& list, const Matrix& m, Normals normals);

// For a list without z. There is no division, and zPlane takes the translation only.
void xform2D(VertList& list, const Matrix& m);

} // namespace tools
