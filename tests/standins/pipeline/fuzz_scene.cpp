// A model file through every stage that reads one.
#include "standins/pipeline/model/model_file.h"
#include "standins/pipeline/model/shading.h"
#include "standins/pipeline/render/rendering.h"
#include "standins/pipeline/render/wire_frame.h"
#include "tests/standins/pipeline/fixtures.h"
#include "tests/support/fuzz.h"
#include "tests/tools/packet/model_fixtures.h"

using namespace standins;
using namespace testing_support;

void fuzzOne(base::ByteView input) {
    const tools::ErrorCapture messages;
    Scene scene;
    try {
        // Bytes that do not form packets become an empty list, so the decoder still gets something
        // to judge.
        scene = decodeScene(
            tools::decodePackets({input.begin(), input.end()}).value_or(tools::Packets()));
    } catch (const std::runtime_error&) {
        return;
    }
    // Gives the same three pixels for every number, so that a scene may name a map without a file
    // for it.
    const auto anyMap = [](int) {
        Bitmap map({3, 1}, {Red, Green, Blue});
        return Texture(map, {2, 3});
    };
    // Building the Bitmap reads each line and so forces the whole rendering. It happens once with
    // the lighting as decoded and once after shade has replaced it in the scene.
    const Bitmap asRead(Rendering(scene, {5, 4}, {2, 2}, anyMap));
    shade(scene, Facets::AsModelled);
    const Bitmap shaded(Rendering(scene, {5, 4}, {2, 2}, anyMap));

    // Kept from one input to the next; the mode is therefore set only while the screen is still in
    // text mode.
    static machine::Screen screen;
    if (screen.mode().isText()) {
        screen.setMode({320, 200, 256});
    }
    drawWireFrame(scene, {384, 48384}, screen);
}

std::vector<base::Bytes> fuzzSeeds() {
    // Two overlapping faces at different depths, one textured and one translucent metal, and a
    // local light give the seeds a share in several branches. The second seed adds a view without
    // perspective.
    const Model model{
        {rectangle(-9000, -900, 900, 9000, 5000, {.textureMap = 1}),
         rectangle(-500, -5000, 5000, 500, 4000, {.kind = ShaderKind::Metal, .opacity = 99})},
        {{LightKind::Local, {1, 2, 3}, {200, 200, 200}}}};
    return {encodeModel(model), encodeScene({model, {.perspective = false}})};
}
