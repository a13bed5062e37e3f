/*
 * Works out where the camera and the models stand in a frame, and writes a model's placement as
 * options. Placements keeps the pose of each placed model, because a linked model is positioned
 * from its parent's. A parent therefore has to be placed before its children in every frame, or
 * they follow an older pose. The lens's scale factor goes into each model's size.
 */
#include "apps/sequor/batch/placement.h"

#include <cmath>

#include "apps/sequor/batch/batch_text.h"
#include "apps/sequor/batch/options.h"

namespace sequor {
namespace {

// Turns the first coordinate towards the second.
void Turn(float& first, float& second, float degrees) {
    if (degrees == 0) {
        return;
    }
    const Extended angle = Radians(degrees);
    // Both old values are kept, since the second line needs the first coordinate as it was.
    // Turning (1, 0) by 90 degrees gives (0, 1).
    const Extended a = first;
    const Extended b = second;
    first = Single(std::cos(angle) * a - std::sin(angle) * b);
    second = Single(std::sin(angle) * a + std::cos(angle) * b);
}

// Stretches depth, the more the further away, so that a short path can recede a long way.
float RescaleDepth(float z, int rescale) {
    if (rescale <= 1 || z <= 1) {
        return z;
    }
    const Extended exponent = 0.02245L * rescale + 0.97755L;
    // At rescale 1 both factor and exponent are 1, so the depth would not change. At rescale 11 a
    // depth of 10 becomes 0.796 * 10^1.2245, about 13.35.
    return Single((1.020388L - 0.020388L * rescale) * std::exp(exponent * std::log(Extended{z})));
}

} // namespace

Lens::Lens(int perspectiveCode) {
    if (perspectiveCode != Perspective::None) {
        // Code 27 gives a scale of 20 / 27, about 0.74, and a distance of 2.7. None must be kept
        // out, as it is zero.
        ScaleFactor = Extended{Perspective::Default} / perspectiveCode;
        AovDistance = perspectiveCode / 10.0L;
    }
}

CameraView PlaceCamera(const Pose& eye, const Pose& pointOfAttention) {
    // The quarter turn makes an eye without roll get the up direction (0, 1, 0), but for rounding.
    const Extended roll = Radians(eye.Attitude[Z] + 90.0L);
    return {eye.Position,
            pointOfAttention.Position,
            {Single(std::cos(roll)), Single(std::sin(roll)), 0}};
}

Vector RotateOffset(Vector offset, const Vector& degrees) {
    // The order matters, as each turn works on the result of the one before.
    Turn(offset[Y], offset[Z], degrees[X]);
    Turn(offset[X], offset[Z], degrees[Y]);
    Turn(offset[X], offset[Y], degrees[Z]);
    return offset;
}

std::string PlacementOptions(const Placement& placement) {
    const Vector& attitude = placement.Attitude;
    return " -x  " + RealText2(attitude[X]) + " -y " + RealText2(attitude[Y]) + " -z " +
           RealText2(attitude[Z]) + " -t " + RealText1(placement.Position);
}

Placement Placements::Place(const Model& model, const Pose& onPath) {
    return Blaming(DescribeEntry("Model", model.Number, model.Entry), [&] {
        const EffectsRecord& effects = model.Effects;
        // The pose is stored with its depth as it is on the path. Only the returned placement has
        // the stretched depth, so children are not stretched twice.
        Pose& pose = placed_[model.Number];
        pose.Attitude = onPath.Attitude;
        pose.Position = LinkedPosition(effects, onPath.Position);

        const auto [x, y, z] = pose.Position;
        const auto scale = [&](Axis axis) {
            return Real48(effects.Scale[axis] * lens_.ScaleFactor);
        };
        return Placement{
            pose.Attitude, {x, y, RescaleDepth(z, effects.ZPathRescale)}, MakeVector(scale)};
    });
}

Vector Placements::LinkedPosition(const EffectsRecord& effects, const Vector& onPath) const {
    const Pose& parent = placed_[effects.LinkToModel];
    Vector offset{};
    // Without a link the offset is ignored, yet placed_[0] is still added below, so that entry has
    // to stay at zero.
    if (effects.LinkToModel != 0) {
        offset = RotateOffset(MakeVector([&](Axis axis) { return effects.Offset[axis]; }),
                              parent.Attitude);
    }
    // With a parent at (100, 0, 0) turned 90 degrees about Z, offset (10, 0, 0) becomes (0, 10,
    // 0), and path point (1, 2, 3) ends at (101, 12, 3).
    return MakeVector(
        [&](Axis axis) { return Extended{onPath[axis]} + parent.Position[axis] + offset[axis]; });
}

} // namespace sequor
