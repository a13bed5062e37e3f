/*
 * Asks for a rendered image or a sequence of them, for the output and for the new transparencies,
 * then hands the work to MakeFiles. Each question is put only if the one before it was answered,
 * so an empty optional travels down to a single check that stands before any file is changed. The
 * answers become two pairs of opacities, for the first and the last file, between which the rest
 * are interpolated. MakeFiles gets two callbacks, one naming the files of a pass and one changing
 * them.
 */
#include "apps/ferrow/dialogs/transparency_dialog.h"

#include "apps/ferrow/core/image_headers.h"
#include "apps/ferrow/core/transparency.h"
#include "apps/ferrow/dialogs/entry_row.h"
#include "apps/ferrow/dialogs/file_work.h"
#include "frontend/common/number_field.h"
#include "frontend/common/text_screen.h"

namespace ferrow {

using namespace frontend;

namespace {

constexpr std::string_view Operation = "CHANGE TRANSPARENCY";

// Of the first and of the last file.
struct Fade {
    Opacities First;
    Opacities Last;
};

// The typed number is a transparency, but an opacity is returned, so nothing further on has to
// handle percentages. An answer without a number gives nothing, which the callers treat as giving
// up.
std::optional<std::uint8_t> AskOpacity(Workstation& station, int column) {
    console::moveTo(column, 19);
    const auto percent = EditNumberField(station, "", 0, 100).Value;
    return percent ? std::optional(OpacityOf(*percent)) : std::nullopt;
}

std::optional<Opacities> AskOpacities(Workstation& station, int nonBlackColumn, int blackColumn) {
    const auto nonBlack = AskOpacity(station, nonBlackColumn);
    const auto black = nonBlack ? AskOpacity(station, blackColumn) : std::nullopt;
    return black ? std::optional(Opacities{*nonBlack, *black}) : std::nullopt;
}

std::optional<Fade> AskFade(Workstation& station, const Sequence& input) {
    WriteAt(Margin, 15, "Enter the transparency as a percentage: ");
    WriteHighlighted("Opaque = 0", 1, 9);
    WriteHighlighted("  Clear = 100", 1, 10);

    // A single image has no last frame, so one pair of answers serves as both ends of the fade.
    if (!input.Frames) {
        WriteAt(Margin, 17, Bracket("Transparency", 22));
        WriteAt(Margin, 18, " Non-black      Black");
        const auto opacities = AskOpacities(station, 4, 21);
        return opacities ? std::optional(Fade{*opacities, *opacities}) : std::nullopt;
    }
    WriteAt(Margin, 17, Colour::Yellow,
            Bracket("Transparency of 1st output file", 35) + ' ' +
                Bracket("Transparency of last output file", 36));
    WriteAt(Margin, 18, " Non-black                   Black   Non-black                    Black");
    const auto first = AskOpacities(station, 5, 32);
    const auto last = first ? AskOpacities(station, 41, 69) : std::nullopt;
    return last ? std::optional(Fade{*first, *last}) : std::nullopt;
}

// An empty name gives nothing, which ends the dialog.
std::optional<Sequence> AskOutput(Workstation& station, const Sequence& input) {
    const std::string name = AskText(station, 29);
    return name.empty() ? std::nullopt : AskOutputFrames(station, name, input, 40);
}

// Only UnsupportedImage is turned into a message and false; other exceptions pass through to the
// caller.
bool ChangeFile(const std::string& source, const std::string& target, Opacities opacities) {
    ShowWorking();
    try {
        ChangeTransparencyFile(source, target, opacities);
        return true;
    } catch (const UnsupportedImage&) {
        ShowCannotBox(source, " is not an encoded 6RN file", Operation);
        return false;
    }
}

} // namespace

void TransparencyDialog(Workstation& station, bool prompt) {
    const auto name = PickImage(station, "FILENAME OF RENDERED IMAGE",
                                "Enter name of file whose transparency is to be changed:");
    if (!name) {
        return;
    }
    DrawImageEntryScreen("TRANSPARENCY OPTIONS", "", *name);
    const auto input = AskFrames(station, *name, 15, 21);
    const auto output = input ? AskOutput(station, *input) : std::nullopt;
    const auto fade = output ? AskFade(station, *input) : std::nullopt;
    // Without input there is no output, and without output no fade, so this one test covers them
    // all. The callbacks below rely on it when they dereference the three optionals.
    if (!fade) {
        return;
    }

    const int count = input->Count();
    // Both callbacks hold references to locals of this function and must not be called after it
    // returns.
    const auto passAt = [&](int index) {
        return Pass{{ImagePath(station.Paths, input->NameAt(index))},
                    ImagePath(station.Paths, output->NameAt(index))};
    };
    const auto change = [&](const Pass& pass, int index) {
        return ChangeFile(pass.Inputs[0], pass.Output,
                          InterpolateOpacities(fade->First, fade->Last, index, count));
    };
    MakeFiles({.Verb = Operation, .Count = count, .PassAt = passAt, .Make = change}, prompt);
}

} // namespace ferrow
