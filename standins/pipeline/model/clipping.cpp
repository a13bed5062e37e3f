/*
 * Cuts each face at two planes of constant depth, the near one first, and then removes faces with
 * fewer than three corners left. `cut` walks the outline once, and `crossing` makes the new
 * corners by blending everything a corner holds.
 */
#include "standins/pipeline/model/clipping.h"

namespace standins {
namespace {

// Always measured from the corner that stays, so that two faces cut their common edge alike.
Corner crossing(const Corner& kept, const Corner& lost, float z) {
    const double keptZ = kept.position.z;
    // The two corners lie on different sides of `z`, so the divisor is not zero. From depth 4 to
    // depth 0 with the plane at 1, the share is -3 / -4 = 0.75.
    const auto share = static_cast<float>((z - keptZ) / (lost.position.z - keptZ));
    Corner corner{
        .position = mix(kept.position, lost.position, share),
        .normal = mix(kept.normal, lost.normal, share),
        .place = {mix(kept.place.u, lost.place.u, share), mix(kept.place.v, lost.place.v, share)},
        .lighting = {mix(kept.lighting.diffuse, lost.lighting.diffuse, share),
                     mix(kept.lighting.highlight, lost.lighting.highlight, share)},
    };
    // Set outright, because the blend may be rounded to just beside the plane.
    corner.position.z = z;
    return corner;
}

// Keeps the part of the outline whose depth stands to `z` as `Keeps` asks.
template <typename Keeps> void cut(std::vector<Corner>& corners, float z, Keeps keeps) {
    const auto stays = [&](const Corner& corner) { return keeps(corner.position.z, z); };
    // An outline that the first cut has emptied returns here as well, so `back()` below has a
    // corner to give.
    if (std::ranges::all_of(corners, stays)) {
        return;
    }
    std::vector<Corner> rest;
    // Starting from the last corner closes the outline. A triangle that loses one corner gets two
    // crossings and ends with four corners.
    const Corner* previous = &corners.back();
    for (const Corner& corner : corners) {
        if (stays(corner) != stays(*previous)) {
            rest.push_back(stays(corner) ? crossing(corner, *previous, z)
                                         : crossing(*previous, corner, z));
        }
        if (stays(corner)) {
            rest.push_back(corner);
        }
        previous = &corner;
    }
    corners = std::move(rest);
}

} // namespace

void clip(std::vector<Face>& faces, DepthRange range) {
    for (Face& face : faces) {
        cut(face.corners, range.nearPlane, std::greater_equal());
        cut(face.corners, range.farPlane, std::less_equal());
    }
    std::erase_if(faces, [](const Face& face) { return face.corners.size() < 3; });
}

} // namespace standins
