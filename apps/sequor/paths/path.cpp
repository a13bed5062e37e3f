/*
 * Converts a pose to and from six consecutive f32 values, the position before the attitude.
 */
#include "apps/sequor/paths/path.h"

namespace sequor {

Pose Pose::Read(base::ByteReader& reader) {
    const auto next = [&](Axis) { return reader.f32(); };
    return {MakeVector(next), MakeVector(next)};
}

void Pose::Write(base::ByteWriter& writer) const {
    for (const Vector& vector : {Position, Attitude}) {
        writer.f32(vector[X]).f32(vector[Y]).f32(vector[Z]);
    }
}

} // namespace sequor
