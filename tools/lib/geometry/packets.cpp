#include "tools/lib/geometry/packets.h"

#include "tools/lib/geometry/convert.h"

namespace tools {
namespace {

template <typename T> std::optional<T> recordOf(const Packet& packet, std::uint8_t major,
                                                std::size_t size, T (*read)(base::ByteReader&)) {
    if (packet.tag.major != major || packet.body.size() < size) {
        return std::nullopt;
    }
    base::ByteReader reader(packet.body);
    return read(reader);
}

} // namespace

Packet vertListPacket(const VertList& list, int minor, int value) {
    return {makeTag(Major::VertList, minor, value),
            base::ByteWriter().put(encodeVertListHeader(list)).put(list.data).bytes()};
}

Packet cameraPacket(const Camera& camera, int minor, int value) {
    base::ByteWriter body;
    writeCamera(body, camera);
    return {makeTag(Major::Camera, minor, value), body.bytes()};
}

Packet matrixPacket(int operations, const std::optional<Matrix>& m) {
    base::ByteWriter body;
    if (m) {
        writeMatrix(body, *m);
    }
    return {makeTag(Major::Matrix, operations), body.bytes()};
}

std::optional<VertList> vertListOf(const Packet& packet) {
    if (packet.tag.major != Major::VertList) {
        return std::nullopt;
    }
    base::Bytes body = packet.body;
    Stream source(body, StreamMode::Read);
    std::optional<VertList> list = getVertList(source);
    if (!list || !convVertList(*list, DataType::Float)) {
        return std::nullopt;
    }
    return list;
}

std::optional<Camera> cameraOf(const Packet& packet) {
    return recordOf(packet, Major::Camera, Camera::Size, readCamera);
}

std::optional<Matrix> matrixOf(const Packet& packet) {
    return recordOf(packet, Major::Matrix, MatrixSize, readMatrix);
}

std::vector<VertList> vertListsOf(const Packets& packets) {
    std::vector<VertList> lists;
    for (const Packet& packet : packets) {
        if (std::optional<VertList> list = vertListOf(packet)) {
            lists.push_back(std::move(*list));
        }
    }
    return lists;
}

} // namespace tools
