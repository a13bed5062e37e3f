// pictor: renders a shaded model as an image, and shows that unless -R is given.

#include <stdexcept>

#include "platform/base/text.h"
#include "standins/pipeline/model/model_file.h"
#include "standins/pipeline/picture/display.h"
#include "standins/pipeline/programs/standin.h"
#include "standins/pipeline/render/rendering.h"

namespace standins {
namespace {

constexpr std::string_view DefaultFilter = "AHNV";

// The samples that make one pixel, across and down.
Size samplesFor(std::string_view filter) {
    if (filter == "NHNV") {
        return {1, 1};
    }
    if (filter == "AHNV") {
        return {4, 1};
    }
    if (filter == "AHSV") {
        return {4, 4};
    }
    throw std::runtime_error(tools::formatted("'%s' is not NHNV, AHNV or AHSV", filter));
}

// In text mode it is the size that the display is configured to have.
Size displaySize() {
    if (const machine::Screen* const screen = findGraphicsScreen()) {
        return {screen->mode().width, screen->mode().height};
    }
    const bool isVga = base::equalIgnoringCase(dos::environment("DISPLAYCFG").value_or(""), "VGA");
    return isVga ? Size{320, 200} : Size{640, 480};
}

int pictor(const dos::Arguments& arguments) {
    Size size = displaySize();
    Size samples = samplesFor(DefaultFilter);
    bool shown = true;
    tools::CommandLine line(arguments, 2, 2);
    while (const auto option = line.nextOption()) {
        switch (*option) {
        case 'r': size = sizeOption(line); break;
        case 'f': samples = samplesFor(line.value()); break;
        case 'R': shown = false; break;
        case 'p': realNumber(line.value()); break; // there are no progress reports to space out
        case 'd':
        case 'Q': break;
        default: line.unknownOption();
        }
    }
    const std::string& output = line.positionals()[1];
    Rendering rendering(readScene(line.positionals()[0]), size, samples);
    save(rendering, output, "pictor");
    if (shown) {
        showIfPossible(output);
    }
    return exitCodeAfterFrame();
}

} // namespace
} // namespace standins

int main(int argc, char** argv) {
    return standins::standinMain(
        argc, argv, "pictor",
        "[-d] [-Q] [-R] [-p n] [-r width height] [-f filter] inPacFile outImgFile",
        standins::pictor);
}
