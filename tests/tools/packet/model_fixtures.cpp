/*
 * Builds packets for tests, writes them to files and decodes them again. Writing and decoding both
 * go through a Stream, so tests that use them also exercise the tools' own packet code.
 */
#include "tests/tools/packet/model_fixtures.h"

#include <algorithm>

#include "tools/lib/packet/packet_filter.h"
#include "tools/lib/support/files.h"

namespace tools {

// The name's closing zero belongs to the body: "b" takes 2 bytes.
Packet includePacket(std::string_view fileName) {
    return {makeTag(Major::Include), base::ByteWriter().put(base::asBytes(fileName)).u8(0).bytes()};
}

Packet matrixPacket(int operations, const std::optional<Matrix>& m) {
    return {makeTag(Major::Matrix, operations), m ? encodeMatrix(*m) : base::Bytes()};
}

bool writePacFile(std::string_view path, const Packets& packets) {
    std::optional<dos::File> file = creatFD(path);
    if (!file) {
        return false;
    }
    const Ref<Stream> stream = fOpenStream(std::move(file), StreamBufferSize, StreamMode::Write);
    const auto put = [&](const Packet& packet) {
        return putPacket(*stream, packet.tag, packet.body);
    };
    // The last packet needs its pad byte before closing, and the result of closing counts because
    // buffered bytes may fail only then.
    return std::ranges::all_of(packets, put) && stream->alignDstStream() && stream->closeStream();
}

std::optional<Packets> decodePackets(base::Bytes bytes) {
    Packets packets;
    Stream source(bytes, StreamMode::Read);
    while (const auto header = getPacketHeader(source)) {
        packets.push_back({.tag = header->tag});
        if (!source.fetchGrowing(packets.back().body, static_cast<std::size_t>(header->numBytes))) {
            return std::nullopt;
        }
    }
    // The loop ends without a header both at a proper end and after an error; only failed() tells
    // them apart.
    return source.failed() ? std::nullopt : std::optional(std::move(packets));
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
