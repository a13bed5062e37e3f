// lampset: turns a list of infinite (-l) and local (-L) lights into a model.

#include "platform/dos/file.h"
#include "standins/pipeline/model/model_file.h"
#include "standins/pipeline/programs/standin.h"

namespace standins {
namespace {

Light readLight(LightKind kind, tools::CommandLine& line) {
    const auto real = [&] { return realNumber(line.value()); };
    const auto byte = [&] { return byteNumber(line.value()); };
    // Each call takes the next word, and braces run them from left to right: after -l, the words 0
    // 0 1 255 128 0 become the position (0, 0, 1) and the colour (255, 128, 0). Reordering the
    // calls would change the meaning of the command line.
    return {.kind = kind, .position = {real(), real(), real()}, .colour = {byte(), byte(), byte()}};
}

int lampset(const dos::Arguments& arguments) {
    Model model;
    tools::CommandLine line(arguments, 1, 1);
    while (const auto option = line.nextOption()) {
        switch (*option) {
        // Lights may repeat and mix, and the model keeps them in the order given.
        case 'l': model.lights.push_back(readLight(LightKind::Infinite, line)); break;
        case 'L': model.lights.push_back(readLight(LightKind::Local, line)); break;
        default: line.unknownOption();
        }
    }
    // Without any light option this still writes a model, one with an empty list of lights.
    dos::writeFile(line.positionals()[0], encodeModel(model));
    return tools::ExitCode::Success;
}

} // namespace
} // namespace standins

int main(int argc, char** argv) {
    return standins::standinMain(argc, argv, "lampset", "[-lL x y z red green blue]... outPacFile",
                                 standins::lampset);
}
