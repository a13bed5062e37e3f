// trimvex: clips a viewed model to the near and far planes, and fixes the picture's aspect.

#include <cmath>
#include <stdexcept>

#include "standins/pipeline/model/clipping.h"
#include "standins/pipeline/model/model_file.h"
#include "standins/pipeline/programs/standin.h"

namespace standins {
namespace {

float aspectOption(tools::CommandLine& line) {
    const float width = realNumber(line.value());
    const float height = realNumber(line.value());
    // Two positive floats can still have a useless quotient: 1e30 / 1e-30 overflows to infinity,
    // and the reverse underflows to 0. The tests for 0 come first, so there is no division by it.
    if (width <= 0 || height <= 0 || !std::isnormal(width / height)) {
        throw std::runtime_error("the aspect takes two numbers above 0");
    }
    return width / height;
}

int trimvex(const dos::Arguments& arguments) {
    DepthRange range{.nearPlane = 384, .farPlane = 48384};
    // Without -s this default still replaces the aspect that the scene was read with, since the
    // assignment after clipping is unconditional.
    float aspect = View().aspect;
    tools::CommandLine line(arguments, 2, 2);
    // The options are settled before the scene is read, so a malformed number throws before either
    // file is touched.
    while (const auto option = line.nextOption()) {
        switch (*option) {
        case 'N': range.nearPlane = realNumber(line.value()); break;
        case 'F': range.farPlane = realNumber(line.value()); break;
        case 's': aspect = aspectOption(line); break;
        default: line.unknownOption();
        }
    }
    Scene scene = readScene(line.positionals()[0]);
    clip(scene.model.faces, range);
    scene.view.aspect = aspect;
    writeScene(line.positionals()[1], scene);
    return tools::ExitCode::Success;
}

} // namespace
} // namespace standins

int main(int argc, char** argv) {
    return standins::standinMain(argc, argv, "trimvex",
                                 "[-N near] [-F far] [-s x y] inPacFile outPacFile",
                                 standins::trimvex);
}
