// DEMO, the sample run sheet: a rocket circles a ringed planet while the sun goes by. Its last
// frame leads back into its first, so it can be played as a loop.
#include <cmath>
#include <numbers>

#include "samples/models.h"
#include "samples/painting.h"
#include "samples/samples.h"
#include "samples/sequence_files.h"
#include "standins/pipeline/model/model_file.h"

namespace samples {
namespace {

using sequor::Pose;
using std::numbers::pi;

constexpr int FrameCount = 24;

Tint Starfield(float x, float y) {
    const float band = 1 - Ramp(0, 0.55F, std::abs(y - 0.85F + 0.7F * x));
    const float cloud = band * Ramp(0.25F, 0.95F, Noise(x, y, 4));
    const Tint nebula = mix(Tint::of({150, 60, 140}), Tint::of({40, 95, 170}), Ramp(0.1F, 0.9F, x));
    const Tint sky = mix(Tint::of({4, 5, 18}), nebula, 0.8F * cloud);
    return mix(sky, Tint::of({255, 250, 235}), Ramp(0.8F, 0.92F, Noise(x, 0.75F * y, 230)));
}

Shape Scaled(Shape shape, float factor) {
    for (standins::Face& face : shape) {
        for (standins::Corner& corner : face.corners) {
            corner.position = corner.position * factor;
        }
    }
    return shape;
}

// A path of key points only, which sequor makes the frames of. `poseAt` is given an angle that
// comes full circle one frame after the last.
base::Bytes Loop(const std::function<Pose(float angle)>& poseAt) {
    constexpr int KeyCount = FrameCount;
    sequor::PathFile path;
    for (int key = 0; key < KeyCount; ++key) {
        path.Keys.push_back(poseAt(static_cast<float>(2 * pi * key / KeyCount)));
    }
    return EncodePathFile(path);
}

float Degrees(float angle) { return static_cast<float>(angle * 180 / pi); }

// Laid on its side, turned to its heading, and tilted with its orbit.
Pose RocketPose(float angle) {
    constexpr float Radius = 7200;
    constexpr float Tilt = 0.3F;
    const float across = Radius * std::sin(angle);
    return {{across * std::cos(Tilt), across * std::sin(Tilt), -Radius * std::cos(angle)},
            {90, 90 - Degrees(angle), Degrees(Tilt)}};
}

// It wobbles like a top, and gives way a little to the rocket.
Pose PlanetPose(float angle) {
    return {{-500 * std::sin(angle), 0, 500 * std::cos(angle)}, {-7, Degrees(angle), -14}};
}

Pose EyePose(float angle) {
    return {
        {3000 * std::sin(angle), 5200 - 1500 * std::cos(angle), -14000 - 1500 * std::cos(angle)}};
}

void WritePaths(const Template& target) {
    target.Write(ArchiveFolder, "orbit.pth", Loop(RocketPose));
    target.Write(ArchiveFolder, "wobble.pth", Loop(PlanetPose));
    target.Write(ArchiveFolder, "eye.pth", Loop(EyePose));
    target.Write(ArchiveFolder, "centre.pth", EncodePathFile({.Keys = {{{0, -400, 0}}}}));
}

// White from the left, then amber from the right, and back. A cool light fills the shadows in.
void WriteLightKeys(const Template& target) {
    const sequor::Light fill{.Position = {10, -40, -90}, .Colour = {45, 55, 90}};
    const sequor::Light noon{.Position = {-60, 60, -55}, .Colour = {240, 240, 235}};
    const sequor::Light evening{.Position = {80, 45, -35}, .Colour = {255, 190, 125}};
    target.Write(ArchiveFolder, "sun1.lit", EncodeLightKeyFile({noon, fill}));
    target.Write(ArchiveFolder, "sun2.lit", EncodeLightKeyFile({evening, fill}));
    target.Write(ArchiveFolder, "sun3.lit", EncodeLightKeyFile({noon, fill}));
}

sequor::RunSheet DemoSheet() {
    return {
        .SequenceName = "DEMO",
        .Models = {{"ROCKET", "ORBIT", "MODEL", 1, FrameCount},
                   {"PLANET", "WOBBLE", "MODEL", 1, FrameCount}},
        .Backgrounds = {{"STARS", "", "", 1, FrameCount}},
        .Lights = {{"SUN", "", "", 1, FrameCount}},
        .Cameras = {{"EYE", "CENTRE", "", 1, FrameCount}},
        // Combined with the planet rather than merged over it, the rocket can pass behind it.
        .Effects = {{{.MergeFlag = 0}, {.AntiAliasIndex = 3}}},
    };
}

} // namespace

void WriteDemoSequence(const Template& target) {
    target.Write(ArchiveFolder, "demo.seq", EncodeKeptRunSheet(DemoSheet()));
    target.Write(ArchiveFolder, "rocket.pl", standins::encodeModel({Scaled(Rocket(), 0.75F)}));
    target.Write(ArchiveFolder, "planet.pl", standins::encodeModel({RingedPlanet()}));
    WritePaths(target);
    WriteLightKeys(target);

    Painting background({640, 480}, Starfield);
    save(background, target.PathOf(ArchiveFolder, "stars.6rn"), "make_samples");
}

} // namespace samples
