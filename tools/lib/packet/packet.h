// The packets that a PacFile is made of: their headers, and writing them to a stream.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/base/bytes.h"
#include "platform/dos/file.h"
#include "tools/lib/packet/stream.h"

namespace tools {

// The major types that the tools know. Packets of any other are carried unchanged.
struct Major {
    static constexpr std::uint8_t Matrix = 5;
    static constexpr std::uint8_t Camera = 6;
    static constexpr std::uint8_t VertList = 10;
    static constexpr std::uint8_t Include = 255;
};

struct Tag {
    std::uint8_t major = 0;
    std::uint8_t minor = 0;
    std::int16_t value = 0;

    // The tag as one number, as it lies in a file.
    constexpr std::uint32_t bits() const {
        return major | minor << 8U | std::uint32_t{static_cast<std::uint16_t>(value)} << 16U;
    }

    bool operator==(const Tag&) const = default;
};

// Each field keeps its low bits.
constexpr Tag makeTag(int major, int minor = 0, int value = 0) {
    return {static_cast<std::uint8_t>(major), static_cast<std::uint8_t>(minor),
            static_cast<std::int16_t>(value)};
}

constexpr void initTag(Tag& tag, int major, int minor, int value) {
    tag = makeTag(major, minor, value);
}

struct PacketHeader {
    static constexpr std::size_t Size = 8;

    Tag tag;
    std::int32_t numBytes = 0; // of the body, without the pad byte
};

constexpr std::uint32_t getTag(const PacketHeader& header) { return header.tag.bits(); }

using HeaderBytes = std::array<std::uint8_t, PacketHeader::Size>;

HeaderBytes encodeHeader(const PacketHeader& header);
PacketHeader decodeHeader(base::ByteView bytes);

// Steps over the pad byte and takes a header. At the end of the file there is none; a header that
// is cut short or claims a negative length is reported, and fails the stream.
std::optional<PacketHeader> getPacketHeader(Stream& source);

// Pads the body before, and writes a header.
[[nodiscard]] bool putPacketHeader(Stream& stream, const PacketHeader& header);

// A header and its body.
[[nodiscard]] bool putPacket(Stream& stream, Tag tag, base::ByteView body);

// Writes a header and gives room in the buffer for the whole body, for the caller to fill at once.
std::optional<base::ByteSpan> putSmallPacket(Stream& stream, Tag tag, std::size_t numBytes);

[[nodiscard]] bool putPacInclude(Stream& stream, std::string_view fileName);

// A packet whose header has been taken from the source, and every packet that is left in it.
[[nodiscard]] bool copyPacket(Stream& source, Stream& destination, const PacketHeader& header);
[[nodiscard]] bool copyPackets(Stream& source, Stream& destination);

void dumpPacketHeader(const PacketHeader& header, std::optional<std::string_view> majorName,
                      std::optional<std::string_view> minorName, dos::File& output);

} // namespace tools
