/*
 * Translates cameras between memory and their fixed record of Camera::Size bytes, and wraps that
 * record in a packet. decodeCamera and encodeCamera must go through the same fields in the same
 * order, so a change to one needs the same change in the other.
 */
#include <algorithm>

#include "tools/lib/geometry/camera.h"

namespace tools {
namespace {

// The record's first bytes mean nothing in a file.
constexpr std::size_t ObjectHeaderSize = 8;

// Braces evaluate their parts from left to right, which the arguments of a function call would not
// promise; x, y and z rely on it.
Vector readVector(base::ByteReader& reader) { return {reader.f32(), reader.f32(), reader.f32()}; }

} // namespace

Camera decodeCamera(base::ByteView bytes) {
    base::ByteReader reader(bytes);
    reader.skip(ObjectHeaderSize);
    Camera camera{.projType = reader.read<Projection>(),
                  .camFlags = reader.u16(),
                  .eye = readVector(reader),
                  .look = readVector(reader),
                  .up = readVector(reader),
                  .aovDist = reader.f32(),
                  .ppSize = reader.f32(),
                  .aux1 = reader.f32(),
                  .aux2 = reader.f32(),
                  .viewMatrix = decodeMatrix(reader.take(MatrixSize)),
                  .zDist = reader.f32()};
    std::ranges::copy(reader.take(camera.spare.size()), camera.spare.begin());
    return camera;
}

base::Bytes encodeCamera(const Camera& camera) {
    base::ByteWriter writer;
    // The parts add up to Camera::Size: 8 for the header, 2 + 2, three vectors of 12, four floats
    // of 4, 64 for the matrix, 4 for zDist and 32 spare make 164.
    writer.zeros(ObjectHeaderSize).write(camera.projType).u16(camera.camFlags);
    for (const Vector& vector : {camera.eye, camera.look, camera.up}) {
        writer.f32(vector.x).f32(vector.y).f32(vector.z);
    }
    writer.f32(camera.aovDist).f32(camera.ppSize).f32(camera.aux1).f32(camera.aux2);
    return writer.put(encodeMatrix(camera.viewMatrix)).f32(camera.zDist).put(camera.spare).bytes();
}

std::optional<Camera> getCamera(Stream& source) {
    std::array<std::uint8_t, Camera::Size> bytes{};
    return source.fetchItem(bytes) ? std::optional(decodeCamera(bytes)) : std::nullopt;
}

bool putCameraPac(Stream& stream, const Camera& camera, int minor, int value) {
    return putPacket(stream, makeTag(Major::Camera, minor, value), encodeCamera(camera));
}

bool putCAMPac(const Camera& camera, Stream* output, const PacketHeader& header) {
    // No output counts as success, so a caller can treat false as a failed write.
    return output == nullptr || putCameraPac(*output, camera, header.tag.minor, header.tag.value);
}

} // namespace tools
