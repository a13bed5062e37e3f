// lumora: shades a viewed model from its lights; with -P every face as a facet.

#include "standins/pipeline/model/model_file.h"
#include "standins/pipeline/model/shading.h"
#include "standins/pipeline/programs/standin.h"

namespace standins {
namespace {

int lumora(const dos::Arguments& arguments) {
    Facets facets = Facets::AsModelled;
    tools::CommandLine line(arguments, 2, 2);
    while (const auto option = line.nextOption()) {
        switch (*option) {
        case 'P': facets = Facets::Everywhere; break;
        default: line.unknownOption();
        }
    }
    Scene scene = readScene(line.positionals()[0]);
    shade(scene, facets);
    writeScene(line.positionals()[1], scene);
    return tools::ExitCode::Success;
}

} // namespace
} // namespace standins

int main(int argc, char** argv) {
    return standins::standinMain(argc, argv, "lumora", "[-P] inPacFile outPacFile",
                                 standins::lumora);
}
