/*
 * Both the default camera and those read from a stream enter through one function, which applies
 * the change record before a callback or a caller can see the result.
 */
#include "tools/lib/geometry/current_camera.h"

#include <utility>

#include "tools/lib/support/error.h"

namespace tools {

void CurrentCamera::initGetCAM(Callback callback, const std::optional<Camera>& change) {
    callback_ = std::move(callback);
    change_ = change;
    adopt(getDefaultCamera());
}

void CurrentCamera::freeGetCAM() { *this = {}; }

bool CurrentCamera::getCAMPac(Stream& source, Stream* output, const PacketHeader& header) {
    const std::optional<Camera> camera = getCamera(source);
    if (!camera) {
        return false;
    }
    adopt(*camera);
    // The callback gets the stored camera by reference, so whatever it alters stays in force for
    // later getCurrCAM calls.
    return !callback_ || callback_(*camera_, output, header);
}

Camera& CurrentCamera::getCurrCAM() {
    if (!camera_) {
        Error("getCurrCAM: no camera!\n");
        ourExit(ExitCode::NoCamera);
    }
    return *camera_;
}

void CurrentCamera::adopt(const Camera& camera) {
    camera_ = camera;
    if (change_) {
        changeCamera(*camera_, *change_);
    }
}

} // namespace tools
