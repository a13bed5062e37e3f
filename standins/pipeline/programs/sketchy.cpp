// sketchy, also installed as sketchyg: draws a model's edges on the graphics screen.

#include "standins/pipeline/picture/display.h"
#include "standins/pipeline/programs/sketch.h"
#include "standins/pipeline/programs/standin.h"

namespace standins {
namespace {

int sketchy(const dos::Arguments& arguments) {
    const Sketch sketch = readSketch(arguments);
    draw(sketch, graphicsScreen());
    return tools::ExitCode::Success;
}

} // namespace
} // namespace standins

int main(int argc, char** argv) {
    return standins::standinMain(argc, argv, "sketchy", standins::SketchSynopsis,
                                 standins::sketchy);
}
