// orrery's command line.
#pragma once

#include <optional>
#include <string>

#include "platform/dos/program.h"
#include "tools/lib/geometry/camera.h"
#include "tools/lib/geometry/transform.h"

namespace orrery {

struct Options {
    std::string input;
    std::string output;
    std::optional<std::string> match;
    tools::Matrix model = tools::Identity;
    tools::Normals normals = tools::Normals::Transform;
    bool viewing = false;
    tools::Camera cameraChange = tools::newCamera();
};

// A mistake ends the run through the usage text.
Options readOptions(const dos::Arguments& arguments);

} // namespace orrery
