/*
 * Reads a whole PacFile into memory by running a PacketFilter with a single collecting action, and
 * lays such packets out as bytes again.
 */
#include "tools/lib/packet/pac_file.h"

#include "tools/lib/packet/packet_filter.h"

namespace tools {

std::optional<Packets> readPacFile(std::string_view path) {
    Packets packets;
    const Action collect{
        AnyPacket, [&](Stream& source, Stream*, const PacketHeader& header) {
            // The reference into the vector holds only until the next packet is added.
            base::Bytes& body = packets.emplace_back(Packet{.tag = header.tag}).body;
            return source.fetchGrowing(body, static_cast<std::size_t>(header.numBytes));
        }};
    const Ref<PacketFilter> filter = newPacketFilter(path, std::nullopt);
    if (!filter || !filter->filterPackets({&collect, 1})) {
        return std::nullopt;
    }
    return packets;
}

base::Bytes encodePackets(const Packets& packets) {
    base::ByteWriter writer;
    for (const auto& [tag, body] : packets) {
        writer.put(encodeHeader({tag, static_cast<std::int32_t>(body.size())}));
        // The pad byte is not counted in numBytes: a body of 3 bytes takes 8 + 3 + 1 = 12.
        writer.put(body).zeros(body.size() % 2);
    }
    return writer.bytes();
}

} // namespace tools
