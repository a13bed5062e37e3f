// Vertex lists and cameras as the packets of tools/lib/packet/pac_file.h, and back.
#pragma once

#include <optional>

#include "tools/lib/geometry/camera.h"
#include "tools/lib/geometry/vert_list.h"
#include "tools/lib/packet/pac_file.h"

namespace tools {

Packet vertListPacket(const VertList& list, int minor = 0, int value = 0);
Packet cameraPacket(const Camera& camera, int minor = 0, int value = 0);

// Nothing for a packet of another type, or one that is damaged. A list comes as floats.
std::optional<VertList> vertListOf(const Packet& packet);
std::optional<Camera> cameraOf(const Packet& packet);

} // namespace tools
