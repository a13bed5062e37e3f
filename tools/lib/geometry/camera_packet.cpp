#include <algorithm>

#include "tools/lib/geometry/camera.h"

namespace tools {
namespace {

// The record's first bytes mean nothing in a file.
constexpr std::size_t ObjectHeaderSize = 8;

Vector readVector(base::ByteReader& reader) { return {reader.f32(), reader.f32(), reader.f32()}; }

} // namespace

Camera readCamera(base::ByteReader& reader) {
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
                  .viewMatrix = readMatrix(reader),
                  .zDist = reader.f32()};
    std::ranges::copy(reader.take(camera.spare.size()), camera.spare.begin());
    return camera;
}

void writeCamera(base::ByteWriter& writer, const Camera& camera) {
    writer.zeros(ObjectHeaderSize).write(camera.projType).u16(camera.camFlags);
    for (const Vector& vector : {camera.eye, camera.look, camera.up}) {
        writer.f32(vector.x).f32(vector.y).f32(vector.z);
    }
    writer.f32(camera.aovDist).f32(camera.ppSize).f32(camera.aux1).f32(camera.aux2);
    writeMatrix(writer, camera.viewMatrix);
    writer.f32(camera.zDist).put(camera.spare);
}

std::optional<Camera> getCamera(Stream& source) {
    std::array<std::uint8_t, Camera::Size> bytes{};
    if (!source.fetchItem(bytes)) {
        return std::nullopt;
    }
    base::ByteReader reader(bytes);
    return readCamera(reader);
}

bool putCameraPac(Stream& stream, const Camera& camera, int minor, int value) {
    base::ByteWriter body;
    writeCamera(body, camera);
    return putPacket(stream, makeTag(Major::Camera, minor, value), body.bytes());
}

bool putCAMPac(const Camera& camera, Stream* output, const PacketHeader& header) {
    return output == nullptr || putCameraPac(*output, camera, header.tag.minor, header.tag.value);
}

} // namespace tools
