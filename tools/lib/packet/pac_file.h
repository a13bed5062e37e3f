// Whole PacFiles as plain values, for programs that hold a model in memory. Failures are reported
// through Error. tools/lib/geometry/packets.h turns the packets into lists and cameras.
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

// "-" is standard input. Included files take the place of their include packets.
std::optional<Packets> readPacFile(std::string_view path);

// The bytes of a file.
base::Bytes encodePackets(const Packets& packets);

} // namespace tools
