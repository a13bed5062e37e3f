/*
 * Runs the filter as a chain of passes over image files. run reads the options, copies the file
 * when there is nothing to halve, and otherwise checks the names before runPasses starts. Each
 * vertical halving is a pass of its own, while the horizontal halvings share one final pass.
 * Between passes the image stands in temporary files, which are removed at the end.
 */
#include "tools/meldar/meldar.h"

#include "platform/dos/directory.h"
#include "tools/lib/image/image_io.h"
#include "tools/lib/support/error.h"
#include "tools/lib/support/files.h"
#include "tools/meldar/options.h"
#include "tools/meldar/passes.h"
#include "tools/meldar/temporaries.h"

namespace meldar {
namespace {

using tools::ExitCode;

// Refuses a run that would write over a file that the user has named.
void checkFiles(const Options& options) {
    if (dos::isSameFile(options.input, options.output)) {
        tools::Error("meldar: '%s' is both input and output\n", options.output);
        tools::ourExit(ExitCode::CannotCreate);
    }
    // Vertical 2 and horizontal 3 make 3 passes. A single pass goes straight from input to output,
    // so the temporary names matter from two passes on.
    const int passes = options.vertical + (options.horizontal > 0 ? 1 : 0);
    for (const std::string& path : {options.input, options.output}) {
        if (passes > 1 && isTemporary(path)) {
            tools::Error("meldar: '%s' is needed as a temporary file\n", path);
            tools::ourExit(ExitCode::CannotCreate);
        }
    }
}

// Every pass asks this, so the first one refuses before anything is written.
void checkWidth(int width, const Options& options) {
    // Vertical passes keep the width, so the first pass already sees the one that the horizontal
    // pass will halve.
    if (options.horizontal > 0 && halvedWidth(width, options) == 0) {
        tools::Error("meldar: a width of %d cannot be halved %d times\n", width,
                     options.horizontal);
        tools::ourExit(ExitCode::Usage);
    }
}

enum class Direction : std::uint8_t { Vertical, Horizontal };

void runPass(Direction direction, std::string_view source, std::string_view destination,
             const Options& options) {
    const bool vertical = direction == Direction::Vertical;
    const auto input = tools::openImageFile(source);
    checkWidth(input->xres, options);
    const tools::NewImage halved{
        .program = Meldar.name,
        .width = vertical ? input->xres : halvedWidth(input->xres, options),
        .height = vertical ? halvedHeight(input->yres, options) : input->yres,
        .title = options.title,
    };
    const auto output = tools::creatImageFile(destination, tools::Creation::InPlace, halved);
    (vertical ? verticalPass : horizontalPass)(*input, *output, options);
    // Failure to close comes back as a result, not an exit, so without this test the next pass
    // would start regardless.
    if (!output->closeImage()) {
        tools::ourExit(ExitCode::WriteFailed);
    }
}

void runPasses(const Options& options) {
    std::string_view source = options.input;
    for (int left = options.vertical; left > 0; --left) {
        if (left == 1 && options.horizontal == 0) {
            runPass(Direction::Vertical, source, options.output, options);
            return;
        }
        // With vertical 2 and horizontal 1, the input goes to PassOutput, PassInput to PassOutput,
        // and PassInput to the output file. handOnPassOutput has to run in between, since the next
        // pass reads PassInput.
        runPass(Direction::Vertical, source, PassOutput, options);
        handOnPassOutput();
        source = PassInput;
    }
    // run has dealt with both counts being 0, and with horizontal 0 the last vertical pass has
    // returned above, so here there is width left to halve.
    runPass(Direction::Horizontal, source, options.output, options);
}

} // namespace

int run(const dos::Arguments& arguments) {
    const Options options = readOptions(arguments);
    if (options.vertical == 0 && options.horizontal == 0) {
        return tools::copyFile(options.input, options.output);
    }
    checkFiles(options);
    runPasses(options);
    removeTemporaries(options);
    return ExitCode::Success;
}

} // namespace meldar
