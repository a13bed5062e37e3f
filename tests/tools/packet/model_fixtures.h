// Making models for tests, and taking them apart.
#pragma once

#include "tools/lib/geometry/packets.h"

namespace tools {

Packet includePacket(std::string_view fileName);

// `operations` are MatrixOp bits. A push or a pop alone has no matrix.
Packet matrixPacket(int operations, const std::optional<Matrix>& m = std::nullopt);

// Through a Stream, as the tools write.
[[nodiscard]] bool writePacFile(std::string_view path, const Packets& packets);

// Include packets stay as they are.
std::optional<Packets> decodePackets(base::Bytes bytes);

// The sound lists among the packets.
std::vector<VertList> vertListsOf(const Packets& packets);

} // namespace tools
