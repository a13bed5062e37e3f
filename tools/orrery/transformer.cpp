/*
 * Sorts packets three ways: matrices collect on the stack, a camera takes in what the stack holds,
 * and vertex lists are transformed by the stack's current matrix. In a modeling run the model
 * matrix goes onto the stack; in a viewing run it goes into the camera's view matrix, which is
 * then handed to the stack. This happens at a camera, or at the first other packet if no camera
 * came before it.
 */
#include "tools/orrery/transformer.h"

#include "tools/lib/geometry/convert.h"

namespace orrery {

using tools::catMatrix;
using tools::Major;

Transformer::Transformer(const Options& options)
    : model_(options.model), normals_(options.normals), viewing_(options.viewing) {
    // The callback keeps `this`, as do those from actions(), so the Transformer must stay where it
    // was built while they are in use.
    const auto processCamera = [this](Camera& camera, Stream* output, const Header& header) {
        prepared_ = true;
        return viewing_ ? processCamera_ViewMode(camera, *output, header)
                        : processCamera_NotViewMode(camera, *output, header);
    };
    camera_.initGetCAM(processCamera,
                       viewing_ ? std::optional(options.cameraChange) : std::nullopt);
    // Brings the starting camera up to date before any packet, since viewThroughDefaultCamera
    // builds on its view matrix.
    if (viewing_) {
        Camera& camera = camera_.getCurrCAM();
        updateCamera(camera);
        stack_.updateViewMTX(camera.viewMatrix);
    }
}

std::array<tools::Action, 3> Transformer::actions() {
    const auto onMatrix = [this](Stream& source, Stream* /*output*/, const Header& header) {
        return stack_.getMTXPac(source, header);
    };
    const auto onCamera = [this](Stream& source, Stream* output, const Header& header) {
        return camera_.getCAMPac(source, output, header);
    };
    const auto onOther = [this](Stream& source, Stream* output, const Header& header) {
        return dumpView(source, *output, header);
    };
    // AnyPacket covers matrices and cameras as well, so it stands behind the two narrower matches.
    return {{{tools::ofMajor(Major::Matrix), onMatrix},
             {tools::ofMajor(Major::Camera), onCamera},
             {tools::AnyPacket, onOther}}};
}

// The matrices in front of a camera belong to it, so they are passed on for the viewing run.
bool Transformer::processCamera_NotViewMode(Camera& camera, Stream& output, const Header& header) {
    const tools::Matrix& top = stack_.getMTXTop();
    // The top goes out before the flush, and the model matrix goes in after it, so that it is not
    // written with the camera's own matrices. An identity needs no packet.
    if (!tools::isIdentity(top) && !putMatrixPac(output, top, tools::MatrixOp::Load, 0)) {
        return false;
    }
    stack_.flushMTX();
    applyModelMatrix();
    updateCamera(camera);
    return putCAMPac(camera, &output, header);
}

bool Transformer::processCamera_ViewMode(Camera& camera, Stream& output, const Header& header) {
    updateCamera(camera);
    // The stack's matrix comes first, then the model matrix, then the view. updateCamera has to
    // run before this, and the flush after it.
    camera.viewMatrix = catMatrix(catMatrix(stack_.getMTXTop(), model_), camera.viewMatrix);
    stack_.flushMTX();
    stack_.updateViewMTX(camera.viewMatrix);
    return putCAMPac(camera, &output, header);
}

void Transformer::applyModelMatrix() {
    stack_.multiplyStackMatrices(model_);
    stack_.updateCurrMTX();
}

// The later stages need a camera ahead of the first list.
bool Transformer::viewThroughDefaultCamera(Stream& output) {
    Camera& camera = camera_.getCurrCAM();
    camera.viewMatrix = catMatrix(model_, camera.viewMatrix);
    // The camera now holds the model matrix, so a later camera multiplies by the identity instead
    // of applying it again.
    tools::setIdentity(model_);
    stack_.updateViewMTX(camera.viewMatrix);
    return putCameraPac(output, camera, 0, 0);
}

bool Transformer::dumpView(Stream& source, Stream& output, const Header& header) {
    // The exchange lets this run once at most, and not at all after a camera.
    if (!std::exchange(prepared_, true)) {
        if (!viewing_) {
            applyModelMatrix();
        } else if (!viewThroughDefaultCamera(output)) {
            return false;
        }
    }
    return header.tag.major == Major::VertList ? mtxVertList(source, output, header)
                                               : copyPacket(source, output, header);
}

bool Transformer::mtxVertList(Stream& source, Stream& output, const Header& header) {
    std::optional<tools::VertList> list = getVertList(source, std::move(listStorage_));
    if (!list) {
        return false;
    }
    // Such a list is written on untransformed. A modeling run does not make this check and
    // transforms it.
    if (viewing_ && list->isViewed()) {
        tools::Error("orrery: WARNING vertex list has already been viewed\n");
    } else if (!transform(*list)) {
        return false;
    }
    const bool written = putVertListPac(output, *list, header.tag);
    // Gives the storage back for the next list; the paths that skip this return false, which ends
    // the run.
    listStorage_ = std::move(list->data);
    return written;
}

bool Transformer::transform(tools::VertList& list) const {
    // Both transforms get floats, so the list is also written as floats, whatever type it came in.
    if (!convVertList(list, tools::DataType::Float)) {
        return false;
    }
    if (list.hasZ()) {
        xform3D(list, stack_.getCurrMTX(), normals_);
    } else {
        xform2D(list, stack_.getCurrMTX());
    }
    if (viewing_) {
        // A second viewing run recognises the list by this flag.
        list.vlFlags |= tools::VertListFlag::Viewed;
    }
    return true;
}

} // namespace orrery
