// What orrery does with each packet: matrices go onto the stack, cameras are brought up to date,
// vertex lists are transformed, and the rest is copied.
#pragma once

#include <array>

#include "tools/lib/geometry/current_camera.h"
#include "tools/lib/geometry/matrix_stack.h"
#include "tools/lib/packet/packet_filter.h"
#include "tools/orrery/options.h"

namespace orrery {

class Transformer {
public:
    explicit Transformer(const Options& options);

    // For a filter that has an output.
    std::array<tools::Action, 3> actions();

private:
    using Camera = tools::Camera;
    using Header = tools::PacketHeader;
    using Stream = tools::Stream;

    bool processCamera_NotViewMode(Camera& camera, Stream& output, const Header& header);
    bool processCamera_ViewMode(Camera& camera, Stream& output, const Header& header);
    bool dumpView(Stream& source, Stream& output, const Header& header);
    bool mtxVertList(Stream& source, Stream& output, const Header& header);

    void applyModelMatrix();
    bool viewThroughDefaultCamera(Stream& output);
    bool transform(tools::VertList& list) const;

    tools::Matrix model_;
    tools::Normals normals_;
    bool viewing_;
    bool prepared_ = false; // the model matrix has taken effect, at a camera or in place of one
    tools::CurrentCamera camera_;
    tools::MatrixStack stack_ = tools::initGetMTX();
    tools::Buffer<std::uint8_t> listStorage_; // passed from list to list
};

} // namespace orrery
