/*
 * Wraps lists and cameras in packets held in memory, and decodes a list again by running the
 * ordinary stream reader over the packet's body.
 */
#include "tools/lib/geometry/packets.h"

#include "tools/lib/geometry/convert.h"

namespace tools {

Packet vertListPacket(const VertList& list, int minor, int value) {
    return {makeTag(Major::VertList, minor, value),
            base::ByteWriter().put(encodeVertListHeader(list)).put(list.data).bytes()};
}

Packet cameraPacket(const Camera& camera, int minor, int value) {
    return {makeTag(Major::Camera, minor, value), encodeCamera(camera)};
}

std::optional<VertList> vertListOf(const Packet& packet) {
    if (packet.tag.major != Major::VertList) {
        return std::nullopt;
    }
    // The stream works on a copy, which leaves the packet's own body untouched.
    base::Bytes body = packet.body;
    Stream source(body, StreamMode::Read);
    std::optional<VertList> list = getVertList(source);
    // A type outside the three known ones gets past getVertList and is refused here, so a returned
    // list can be read as floats.
    if (!list || !convVertList(*list, DataType::Float)) {
        return std::nullopt;
    }
    return list;
}

std::optional<Camera> cameraOf(const Packet& packet) {
    if (packet.tag.major != Major::Camera || packet.body.size() < Camera::Size) {
        return std::nullopt;
    }
    return decodeCamera(packet.body);
}

} // namespace tools
