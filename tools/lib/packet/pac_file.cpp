#include "tools/lib/packet/pac_file.h"

#include <algorithm>

#include "tools/lib/packet/packet_filter.h"
#include "tools/lib/support/files.h"

namespace tools {
namespace {

bool appendPacket(Packets& packets, Stream& source, const PacketHeader& header) {
    Packet& packet = packets.emplace_back(Packet{.tag = header.tag});
    return source.fetchGrowing(packet.body, static_cast<std::size_t>(header.numBytes));
}

} // namespace

Packet includePacket(std::string_view fileName) {
    return {makeTag(Major::Include), base::ByteWriter().put(base::asBytes(fileName)).u8(0).bytes()};
}

std::optional<Packets> readPacFile(std::string_view path) {
    Packets packets;
    const Action collect{AnyPacket, [&](Stream& source, Stream*, const PacketHeader& header) {
                             return appendPacket(packets, source, header);
                         }};
    const Ref<PacketFilter> filter = newPacketFilter(path, std::nullopt);
    if (!filter || !filter->filterPackets({&collect, 1})) {
        return std::nullopt;
    }
    return packets;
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
    return std::ranges::all_of(packets, put) && stream->alignDstStream() && stream->closeStream();
}

base::Bytes encodePackets(const Packets& packets) {
    base::ByteWriter writer;
    for (const auto& [tag, body] : packets) {
        writer.put(encodeHeader({tag, static_cast<std::int32_t>(body.size())}));
        writer.put(body).zeros(body.size() % 2);
    }
    return writer.bytes();
}

std::optional<Packets> decodePackets(base::Bytes bytes) {
    Packets packets;
    Stream source(bytes, StreamMode::Read);
    while (const auto header = getPacketHeader(source)) {
        if (!appendPacket(packets, source, *header)) {
            return std::nullopt;
        }
    }
    return source.failed() ? std::nullopt : std::optional(std::move(packets));
}

} // namespace tools
