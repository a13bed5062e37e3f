/*
 * Checks a camera's packet form, the view matrix worked out from its eye, look and up, and the
 * flags that tell which derived values still hold. The tests take the default camera or one from
 * lookingAt, change fields or flags, and call updateCamera, which answers with a bool and leaves a
 * message on failure. messages() hands over only what has come in since the last call, so each
 * check of it must directly follow the steps that it covers.
 */
#include <numeric>

#include "tests/tools/geometry/matchers.h"
#include "tests/tools/support/tool_fixture.h"
#include "tools/lib/geometry/current_camera.h"

namespace tools {
namespace {

using namespace testing_support;

using Cameras = QuietToolTest;

// With the direction flag cleared, look is read as a point, so the view runs from eye towards it
// instead of along it.
Camera lookingAt(Vector point, Vector eye) {
    Camera camera = getDefaultCamera();
    camera.clear(CameraFlag::LookIsDirection);
    camera.look = point;
    camera.eye = eye;
    return camera;
}

TEST_F(Cameras, DefaultOneHasItsPlaceInAFile) {
    Camera camera = getDefaultCamera();
    EXPECT_TRUE(updateCamera(camera));

    base::ByteWriter expected;
    expected.zeros(8).i16(2).u16(0x000D);
    for (const float value :
         {0, 0, -16384, 0, 0, 1, 0, 1, 0, 2, 16384, 384, 48384, //
          1, 0, 0,      0, 0, 1, 0, 0, 0, 0, 1,     0,   0,     0, 16384, 1, 1}) {
        expected.f32(value);
    }
    // The body comes to 164 bytes: 8 + 2 + 2, then 30 floats in 120, then 32 zeros.
    EXPECT_EQ(cameraPacket(camera).body, expected.zeros(32).bytes());
}

TEST_F(Cameras, EveryByteBehindTheObjectHeaderIsKept) {
    Packet packet{makeTag(Major::Camera), base::Bytes(164)};
    // The values 1 to 164 are all different and none is zero, so a byte that is dropped, moved or
    // left unset shows up.
    std::iota(packet.body.begin(), packet.body.end(), 1);
    const Packet written = cameraPacket(cameraOf(packet).value());
    // The packet is written with zeros in its first 8 bytes whatever was read there, so the
    // original must lose them too before comparing.
    std::fill_n(packet.body.begin(), 8, 0);
    EXPECT_EQ(written, packet);
}

TEST_F(Cameras, SeeXToTheRightYUpAndZAhead) {
    Camera camera = lookingAt({0, 1, 0}, {10, 1, 0});
    camera.up = {3, 2, 0};
    EXPECT_TRUE(updateCamera(camera));
    // The view runs along -x. Relative to the eye the point is (-11, 2, 5), which gives 11 ahead,
    // 2 up and 5 to the right. The x part of up must drop out, as up is not square to the view.
    EXPECT_THAT(mapped({-1, 3, 5}, camera.viewMatrix), isNear(5, 2, 11));
    EXPECT_EQ(camera.zDist, 10);
    EXPECT_EQ(messages(), "");
}

TEST_F(Cameras, ViewWithoutAxesOnlyMovesTheEye) {
    Camera camera = lookingAt({1, 2, 3}, {1, 2, 3});
    EXPECT_FALSE(updateCamera(camera));
    EXPECT_EQ(camera.viewMatrix, translation(-1, -2, -3));
    EXPECT_EQ(camera.projType, Projection::Parallel);
    EXPECT_EQ(messages(),
              "warning: here->look vector has zero length\nupdateCamera: zDist <= 0!\n");

    EXPECT_EQ(getViewMatrix({1, 0, 0}, {0, 0, 1}, {0, 0, 2}, LookIs::Direction),
              translation(-1, 0, 0));
    EXPECT_EQ(messages(), "warning: here->look and here->up vectors are colinear\n");
}

TEST_F(Cameras, PerspectiveNeedsAPositiveAovDistUnlessThatIsUntested) {
    Camera camera = getDefaultCamera();
    camera.aovDist = 0;
    camera.set(CameraFlag::AovDistUntested);
    EXPECT_TRUE(updateCamera(camera));
    camera.clear(CameraFlag::AovDistUntested);
    EXPECT_FALSE(updateCamera(camera));
    // aovDist is still 0, yet this call succeeds and adds no message, because the failed one left
    // the camera parallel.
    EXPECT_TRUE(updateCamera(camera));
    EXPECT_EQ(camera.projType, Projection::Parallel);
    EXPECT_EQ(messages(), "updateCamera: aovDist <= 0!\n");
}

TEST_F(Cameras, ChangeSetsOneFieldAndOutdatesWhatDependsOnIt) {
    const Camera before{.projType = Projection::Perspective, .camFlags = 0x000F};
    const auto changedBy = [&](std::uint16_t given) {
        Camera camera = before;
        changeCamera(camera, {{}, given, {1}, {2}, {3}, -4, 5, 6, 7});
        return camera;
    };
    using enum Projection;
    // Eye and look clear flags 0x4 and 0x8, up clears 0x4, and aovDist clears 0x2. Flag 0x1 is
    // taken from the request when look is given, so 0x0020 clears it and 0x0021 keeps it.
    const std::vector<std::pair<std::uint16_t, Camera>> cases = {
        {0x0000, before},
        {0x0010, {.projType = Perspective, .camFlags = 0x3, .eye = {1}}},
        {0x0020, {.projType = Perspective, .camFlags = 0x2, .look = {2}}},
        {0x0021, {.projType = Perspective, .camFlags = 0x3, .look = {2}}},
        {0x0040, {.projType = Perspective, .camFlags = 0xB, .up = {3}}},
        {0x0080, {.projType = Parallel, .camFlags = 0xD, .aovDist = -4}},
        {0x0100, {.projType = Perspective, .camFlags = 0xF, .ppSize = 5}},
        {0x0200, {.projType = Perspective, .camFlags = 0xF, .aux1 = 6}},
        {0x0400, {.projType = Perspective, .camFlags = 0xF, .aux2 = 7}},
    };
    for (const auto& [given, expected] : cases) {
        EXPECT_EQ(changedBy(given), expected) << given;
    }
}

TEST_F(Cameras, AskingWhenThereIsNoneEndsTheRun) {
    CurrentCamera current;
    current.initGetCAM(nullptr, std::nullopt);
    EXPECT_EQ(current.getCurrCAM(), getDefaultCamera());
    current.freeGetCAM();
    EXPECT_EQ(exitCodeOf([&] { current.getCurrCAM(); }), 56);
    EXPECT_EQ(messages(), "getCurrCAM: no camera!\n");
}

} // namespace
} // namespace tools
