// sketchy2: draws a model's edges on a graphics screen of its own, and waits for a key.

#include "platform/base/keys.h"
#include "standins/pipeline/picture/display.h"
#include "standins/pipeline/programs/sketch.h"
#include "standins/pipeline/programs/standin.h"

namespace standins {
namespace {

constexpr int TextMode = 0;
constexpr int SixteenColourMode = 1;

int sketchy2(const dos::Arguments& arguments) {
    const Sketch sketch = readSketch(arguments);
    setDisplayMode(SixteenColourMode);
    draw(sketch, graphicsScreen());
    if (dos::readKey() == Key::Extended) {
        dos::readKey();
    }
    setDisplayMode(TextMode);
    return tools::ExitCode::Success;
}

} // namespace
} // namespace standins

int main(int argc, char** argv) {
    return standins::standinMain(argc, argv, "sketchy2", standins::SketchSynopsis,
                                 standins::sketchy2);
}
