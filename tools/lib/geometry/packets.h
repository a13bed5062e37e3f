// Vertex lists, cameras and matrices as the packets of tools/lib/packet/pac_file.h, and back.
//
//     writePacFile("a.pl", {vertListPacket(floatVertList(6, {x, y, nx, ny, z, nz}))});
//
//     const std::optional<Packets> model = readPacFile("a.pl");
//     for (const VertList& list : vertListsOf(*model)) { ... list.position(0) ... }
#pragma once

#include <optional>
#include <vector>

#include "tools/lib/geometry/camera.h"
#include "tools/lib/geometry/vert_list.h"
#include "tools/lib/packet/pac_file.h"

namespace tools {

Packet vertListPacket(const VertList& list, int minor = 0, int value = 0);
Packet cameraPacket(const Camera& camera, int minor = 0, int value = 0);

// `operations` are MatrixOp bits. A push or a pop alone has no matrix.
Packet matrixPacket(int operations, const std::optional<Matrix>& m = std::nullopt);

// Nothing for a packet of another type, or one that is damaged. A list comes as floats.
std::optional<VertList> vertListOf(const Packet& packet);
std::optional<Camera> cameraOf(const Packet& packet);

// The sound lists among the packets.
std::vector<VertList> vertListsOf(const Packets& packets);

} // namespace tools
