// The camera in force while a file is read: the default one until a camera packet replaces it.
#pragma once

#include <functional>
#include <optional>

#include "tools/lib/geometry/camera.h"

namespace tools {

class CurrentCamera {
public:
    // Runs after every camera packet; false stops the filter.
    using Callback = std::function<bool(Camera&, Stream* output, const PacketHeader&)>;

    // The change record overrides its fields in every camera, the default one included.
    void initGetCAM(Callback callback, const std::optional<Camera>& change);
    void freeGetCAM();

    // The packet filter's handler for camera packets.
    [[nodiscard]] bool getCAMPac(Stream& source, Stream* output, const PacketHeader& header);

    // Exits with 56 when there is none.
    Camera& getCurrCAM();

private:
    void adopt(const Camera& camera);

    std::optional<Camera> camera_;
    std::optional<Camera> change_;
    Callback callback_;
};

} // namespace tools
