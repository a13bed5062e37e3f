// Whole PacFiles as plain values, for programs that hold a model in memory. Failures are reported
// through Error. tools/lib/geometry/packets.h turns the packets into lists, cameras and matrices.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "tools/lib/packet/packet.h"

namespace tools {

struct Packet {
    Tag tag;
    base::Bytes body;

    bool operator==(const Packet&) const = default;
};

using Packets = std::vector<Packet>;

Packet includePacket(std::string_view fileName);

// "-" is standard input or output. Reading puts included files in place of their include packets.
std::optional<Packets> readPacFile(std::string_view path);
[[nodiscard]] bool writePacFile(std::string_view path, const Packets& packets);

// The bytes of a file, and back. Include packets stay as they are.
base::Bytes encodePackets(const Packets& packets);
std::optional<Packets> decodePackets(base::Bytes bytes);

} // namespace tools
