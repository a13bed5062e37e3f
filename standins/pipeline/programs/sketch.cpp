/*
 * Splits the work of the wire-frame programs in two: readSketch parses the options and loads the
 * model, and draw puts it on a screen. A caller can thus finish loading before it changes the
 * display mode.
 */
#include "standins/pipeline/programs/sketch.h"

#include "standins/pipeline/model/model_file.h"
#include "standins/pipeline/picture/display.h"
#include "standins/pipeline/programs/standin.h"
#include "standins/pipeline/render/wire_frame.h"

namespace standins {

Sketch readSketch(const dos::Arguments& arguments) {
    Sketch sketch;
    tools::CommandLine line(arguments, 1, 1);
    while (const auto option = line.nextOption()) {
        switch (*option) {
        case 'c': sketch.clearsScreen = true; break;
        // Either plane can be set alone; the other keeps its value from InFrontOfEye.
        case 'N': sketch.range.nearPlane = realNumber(line.value()); break;
        case 'F': sketch.range.farPlane = realNumber(line.value()); break;
        // Accepted without effect.
        case 'e':
        case 'n': break;
        default: line.unknownOption();
        }
    }
    sketch.scene = readScene(line.positionals()[0]);
    return sketch;
}

void draw(const Sketch& sketch, machine::Screen& screen) {
    // Has to precede the drawing, or it would wipe the edges out.
    if (sketch.clearsScreen) {
        blank(screen);
    }
    drawWireFrame(sketch.scene, sketch.range, screen);
}

} // namespace standins
