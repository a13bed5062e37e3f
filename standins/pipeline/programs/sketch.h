// The command line that the three wire-frame programs share.
#pragma once

#include "platform/dos/program.h"
#include "platform/machine/screen.h"
#include "standins/pipeline/model/clipping.h"

namespace standins {

inline constexpr std::string_view SketchSynopsis = "[-c] [-e] [-n] [-N near] [-F far] inPacFile";

struct Sketch {
    Scene scene;
    DepthRange range = InFrontOfEye;
    bool clearsScreen = false;
};

Sketch readSketch(const dos::Arguments& arguments);
void draw(const Sketch& sketch, machine::Screen& screen);

} // namespace standins
