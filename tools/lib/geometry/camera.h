// Where the scene is seen from, and the viewing matrix that follows from it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "tools/lib/geometry/matrix.h"
#include "tools/lib/packet/packet.h"

namespace tools {

enum class Projection : std::int16_t { Parallel = 1, Perspective = 2 };

enum class CameraFlag : std::uint16_t {
    LookIsDirection = 0x0001,
    AovDistUntested = 0x0002,
    ViewMatrixValid = 0x0004,
    ZDistValid = 0x0008,

    // In a change record: the fields that it sets.
    EyeGiven = 0x0010,
    LookGiven = 0x0020,
    UpGiven = 0x0040,
    AovDistGiven = 0x0080,
    PpSizeGiven = 0x0100,
    Aux1Given = 0x0200,
    Aux2Given = 0x0400,
};

struct Camera {
    static constexpr std::size_t Size = 164; // in a file

    Projection projType{};
    std::uint16_t camFlags = 0;
    Vector eye;
    Vector look;
    Vector up;
    float aovDist = 0;
    float ppSize = 0;
    float aux1 = 0; // these two, and the spare bytes, are for later stages of the pipeline
    float aux2 = 0;
    Matrix viewMatrix{};
    float zDist = 0; // from the eye to the look point, or the length of the look direction
    std::array<std::uint8_t, 32> spare{};

    constexpr bool has(CameraFlag flag) const {
        return (camFlags & static_cast<std::uint16_t>(flag)) != 0;
    }

    constexpr void set(CameraFlag flag, bool on = true) {
        const auto bit = static_cast<std::uint16_t>(flag);
        camFlags = static_cast<std::uint16_t>(on ? camFlags | bit : camFlags & ~bit);
    }

    constexpr void clear(CameraFlag flag) { set(flag, false); }

    bool operator==(const Camera&) const = default;
};

// All zero, which as a change record changes nothing.
constexpr Camera newCamera() { return {}; }

// On the negative z axis, looking along it at the origin.
Camera getDefaultCamera();

// Takes over the fields that the change record gives.
void changeCamera(Camera& camera, const Camera& change);

// Brings viewMatrix and zDist up to date. A perspective that cannot work is reported and made a
// parallel projection, which gives false.
bool updateCamera(Camera& camera);

enum class LookIs : std::uint8_t { Direction, Point };

// Into the eye's space: x to the right, y up, z along the line of sight. When the vectors fix no
// such axes, there is a warning and the matrix only moves the eye to the origin.
Matrix getViewMatrix(Vector eye, Vector look, Vector up, LookIs lookIs);

// --- In files

Camera decodeCamera(base::ByteView bytes);
base::Bytes encodeCamera(const Camera& camera);

std::optional<Camera> getCamera(Stream& source);
[[nodiscard]] bool putCameraPac(Stream& stream, const Camera& camera, int minor, int value);

// With the minor type and value of a packet that was read. Does nothing without an output.
[[nodiscard]] bool putCAMPac(const Camera& camera, Stream* output, const PacketHeader& header);

} // namespace tools
