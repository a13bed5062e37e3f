// Where the models and the camera stand in a frame.
#pragma once

#include <array>
#include <string>

#include "apps/sequor/files/run_sheet.h"
#include "apps/sequor/paths/path.h"

namespace sequor {

// Models shrink as the lens grows longer, so that they keep their size in the picture.
struct Lens {
    explicit Lens(int perspectiveCode);

    Real48 ScaleFactor = 1;
    Real48 AovDistance = 0; // 0: no perspective
};

// The values given here are those of a frame without a camera entry.
struct CameraView {
    Vector Eye{0, 0, -16384};
    Vector PointOfAttention{};
    Vector Up{0, 1, 0};
};

// The eye's attitude about z rolls the camera.
CameraView PlaceCamera(const Pose& eye, const Pose& pointOfAttention);

struct Placement {
    Vector Attitude;
    Vector Position;
    Vector Scale;
};

// The attitude and the position as orrery's options.
std::string PlacementOptions(const Placement& placement);

// The models placed so far in one frame. A model that is linked to another moves with it.
class Placements {
public:
    explicit Placements(Lens lens) : lens_(lens) {}

    // `onPath` is the model's own path at this frame. Throws Refusal when a number overflows.
    Placement Place(const Model& model, const Pose& onPath);

private:
    Vector LinkedPosition(const EffectsRecord& effects, const Vector& onPath) const;

    Lens lens_;
    std::array<Pose, MaxEntries + 1> placed_{}; // by number; 0 stays the origin, for no link
};

// Turns about x, then y, then z.
Vector RotateOffset(Vector offset, const Vector& degrees);

} // namespace sequor
