/*
 * Runs scaler or meldar over an image or a sequence from the archive and writes the results under
 * another name. ResizeShrinkDialog gathers the input, the output and the start of the command line
 * in that order, and stops at the first one not given. MakeFiles then asks for each pass by index,
 * and input and output names are paired one to one.
 */
#include "apps/ferrow/dialogs/resize.h"

#include "apps/ferrow/dialogs/entry_row.h"
#include "apps/ferrow/dialogs/file_work.h"
#include "frontend/common/text_screen.h"
#include "frontend/graphics/exec_qmx.h"
#include "platform/base/text.h"

namespace ferrow {

using namespace frontend;

namespace {

// The upper limit for both sides when resizing; shrinking takes its limits from the logical
// screen.
constexpr int MaxResolution = 8192;

void DrawEntryScreen(SizeChange change, std::string_view name) {
    if (change == SizeChange::Resize) {
        DrawImageEntryScreen("RESIZE 6RN FILE", "    X-res      Y-res", name);
        return;
    }
    DrawImageEntryScreen("SHRINK & FILTER 6RN FILE", "    X-factor   Y-factor", name);
    // By this rule a factor of 2 brings 640 pixels down to 160.
    WriteAt(Margin, 6, Colour::Yellow,
            "The shrink factor is the number of times that the image is");
    WriteAt(Margin, 7, "halved in size.");
}

// The tools cannot write the file that they read.
std::optional<Sequence> AskOutput(Workstation& station, const Sequence& input) {
    std::string name;
    // Asks until the name differs from the input's. Case is ignored because DOS file names have
    // none, so TEST and test are the same file.
    do {
        name = AskText(station, 29);
        if (name.empty()) {
            return std::nullopt;
        }
    } while (base::equalIgnoringCase(name, input.Name));
    return AskOutputFrames(station, name, input, 40);
}

// The tool's command line up to its two files.
std::optional<std::string> AskTool(Workstation& station, SizeChange change) {
    const bool resize = change == SizeChange::Resize;
    const int maxX = resize ? MaxResolution : LogicalScreen.ScreenHeight;
    const int maxY = resize ? MaxResolution : LogicalScreen.ScreenWidth;
    const auto x = AskNumber(station, 48, 1, maxX);
    const auto y = x ? AskNumber(station, 59, 1, maxY) : std::nullopt;
    if (!y) {
        return std::nullopt;
    }
    // Resizing to 640 by 480 gives scaler.exe -r 640 480, to which runTool adds the input and
    // output paths.
    return resize ? "scaler.exe -r " + std::to_string(*x) + ' ' + std::to_string(*y)
                  : "meldar.exe -H " + std::to_string(*x) + " -V " + std::to_string(*y);
}

} // namespace

void ResizeShrinkDialog(Workstation& station, SizeChange change, bool prompt) {
    const auto name = PickImage(station, "FILENAME OF IMAGE TO BE SHRUNK OR RESIZED",
                                "Enter name of file to be shrunk or resized:");
    if (!name) {
        return;
    }
    DrawEntryScreen(change, *name);
    const auto input = AskFrames(station, *name, 15, 21);
    const auto output = input ? AskOutput(station, *input) : std::nullopt;
    const auto tool = output ? AskTool(station, change) : std::nullopt;
    if (!tool) {
        return;
    }

    // The count passed to MakeFiles is the input's, unlike in a merge, where the output sets it.
    const auto passAt = [&](int index) {
        return Pass{{ImagePath(station.Paths, input->NameAt(index))},
                    ImagePath(station.Paths, output->NameAt(index))};
    };
    const auto runTool = [&](const Pass& pass, int /*index*/) {
        ShowWorking();
        ExecQmx(*tool + ' ' + pass.Inputs[0] + ' ' + pass.Output);
        // The tool's result is not looked at, so the remaining images are still tried.
        return true;
    };
    const char* const verb = change == SizeChange::Resize ? "RESIZE" : "SHRINK";
    MakeFiles({.Verb = verb, .Count = input->Count(), .PassAt = passAt, .Make = runTool}, prompt);
}

} // namespace ferrow
