/*
 * Converts packet headers to and from their eight bytes, and moves whole packets between streams.
 * Alignment belongs to the headers: reading one first steps over the pad byte of the body before
 * it, and writing one first adds that byte. The functions that move bodies therefore ignore
 * padding, and the pad of the very last body is left to the code that finishes the output.
 */
#include "tools/lib/packet/packet.h"

#include <string>

namespace tools {
namespace {

std::string describeType(char letter, int type, std::optional<std::string_view> name) {
    return name ? formatted("%c=%d(%s), ", letter, type, *name)
                : formatted("%c=%d, ", letter, type);
}

} // namespace

HeaderBytes encodeHeader(const PacketHeader& header) {
    HeaderBytes bytes{};
    base::store(std::span(bytes).first<4>(), getTag(header));
    base::store(std::span(bytes).last<4>(), header.numBytes);
    return bytes;
}

PacketHeader decodeHeader(base::ByteView bytes) {
    base::ByteReader reader(bytes);
    // Braced initialisers are evaluated from left to right, so the order here must stay the order
    // of the bytes.
    return {.tag = {.major = reader.u8(), .minor = reader.u8(), .value = reader.i16()},
            .numBytes = reader.i32()};
}

// A quiet end and a failure both give nothing; callers ask source.failed() to tell them apart.
std::optional<PacketHeader> getPacketHeader(Stream& source) {
    const auto bytes =
        source.alignSrcStream() ? source.nextFetchItem(PacketHeader::Size) : std::nullopt;
    if (!bytes) {
        return std::nullopt;
    }
    const PacketHeader header = decodeHeader(*bytes);
    source.consume(PacketHeader::Size);
    if (header.numBytes < 0) {
        source.fail("getPacketHeader: illegal numBytes (%ld)\n", header.numBytes);
        return std::nullopt;
    }
    return header;
}

bool putPacketHeader(Stream& stream, const PacketHeader& header) {
    return stream.alignDstStream() && stream.storeItem(encodeHeader(header));
}

bool putPacket(Stream& stream, Tag tag, base::ByteView body) {
    return putPacketHeader(stream, {tag, static_cast<std::int32_t>(body.size())}) &&
           (body.empty() || stream.storeItem(body));
}

// The room already counts as written when the caller gets it, so it must be filled before the next
// operation on the stream, which may empty or reuse the buffer. With numBytes 0 the result is an
// empty span, not nothing.
std::optional<base::ByteSpan> putSmallPacket(Stream& stream, Tag tag, std::size_t numBytes) {
    if (!putPacketHeader(stream, {tag, static_cast<std::int32_t>(numBytes)})) {
        return std::nullopt;
    }
    const auto room = numBytes == 0 ? base::ByteSpan() : stream.nextStoreItem(numBytes);
    if (room) {
        stream.consume(numBytes);
    }
    return room;
}

bool putPacInclude(Stream& stream, std::string_view fileName) {
    // The closing zero byte is part of the body: "a.pac" gives numBytes 6.
    return putPacket(stream, makeTag(Major::Include), base::asBytes(std::string(fileName) + '\0'));
}

bool copyPacket(Stream& source, Stream& destination, const PacketHeader& header) {
    return putPacketHeader(destination, header) &&
           source.copyItem(destination, static_cast<std::size_t>(header.numBytes));
}

bool copyPackets(Stream& source, Stream& destination) {
    while (const auto header = getPacketHeader(source)) {
        if (!copyPacket(source, destination, *header)) {
            return false;
        }
    }
    return !source.failed();
}

void dumpPacketHeader(const PacketHeader& header, std::optional<std::string_view> majorName,
                      std::optional<std::string_view> minorName, dos::File& output) {
    output.write(formatted(
        "Packet: tag[ %s%sv=%d ], numBytes %ld\n", describeType('M', header.tag.major, majorName),
        describeType('m', header.tag.minor, minorName), header.tag.value, header.numBytes));
}

} // namespace tools
