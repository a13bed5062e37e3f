#include "tools/meldar/meldar.h"

#include "platform/dos/directory.h"
#include "tools/lib/image/image_io.h"
#include "tools/lib/support/error.h"
#include "tools/lib/support/files.h"
#include "tools/meldar/passes.h"
#include "tools/meldar/settings.h"
#include "tools/meldar/temporaries.h"

namespace meldar {
namespace {

using tools::ExitCode;

// Refuses a run that would write over a file that the user has named.
void checkFiles(const Settings& settings) {
    if (dos::isSameFile(settings.input, settings.output)) {
        tools::Error("meldar: '%s' is both input and output\n", settings.output);
        tools::ourExit(ExitCode::CannotCreate);
    }
    const int passes = settings.vertical + (settings.horizontal > 0 ? 1 : 0);
    for (const std::string& path : {settings.input, settings.output}) {
        if (passes > 1 && isTemporary(path)) {
            tools::Error("meldar: '%s' is needed as a temporary file\n", path);
            tools::ourExit(ExitCode::CannotCreate);
        }
    }
}

// Every pass asks this, so the first one refuses before anything is written.
void checkWidth(int width, const Settings& settings) {
    if (settings.horizontal > 0 && halvedWidth(width, settings) == 0) {
        tools::Error("meldar: a width of %d cannot be halved %d times\n", width,
                     settings.horizontal);
        tools::ourExit(ExitCode::Usage);
    }
}

enum class Direction : std::uint8_t { Vertical, Horizontal };

void runPass(Direction direction, std::string_view source, std::string_view destination,
             const Settings& settings) {
    const bool vertical = direction == Direction::Vertical;
    const auto input = tools::openImageFile(source);
    checkWidth(input->xres, settings);
    const tools::NewImage halved{
        .program = Meldar.name,
        .width = vertical ? input->xres : halvedWidth(input->xres, settings),
        .height = vertical ? halvedHeight(input->yres, settings) : input->yres,
        .title = settings.title,
    };
    const auto output = tools::creatImageFile(destination, tools::Creation::InPlace, halved);
    (vertical ? verticalPass : horizontalPass)(*input, *output, settings);
    if (!output->closeImage()) {
        tools::ourExit(ExitCode::WriteFailed);
    }
}

void runPasses(const Settings& settings) {
    std::string_view source = settings.input;
    for (int left = settings.vertical; left > 0; --left) {
        if (left == 1 && settings.horizontal == 0) {
            runPass(Direction::Vertical, source, settings.output, settings);
            return;
        }
        runPass(Direction::Vertical, source, PassOutput, settings);
        handOnPassOutput();
        source = PassInput;
    }
    runPass(Direction::Horizontal, source, settings.output, settings);
}

} // namespace

int run(const dos::Arguments& arguments) {
    const Settings settings = parseArguments(arguments);
    if (settings.vertical == 0 && settings.horizontal == 0) {
        return tools::copyFile(settings.input, settings.output);
    }
    checkFiles(settings);
    runPasses(settings);
    removeTemporaries(settings);
    return ExitCode::Success;
}

} // namespace meldar
