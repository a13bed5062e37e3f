/*
 * Lays pairs of archive images over one another, one joinery run for each output image.
 * MergeImagesDialog asks for background, foreground and output in turn; each answer is an optional
 * Sequence, and an empty one ends the dialog before any file is made. The three questions share
 * one row of the screen, so the columns asked at must match the headings. The finished answers
 * become a function from index to Pass, which MakeFiles works through with Merge.
 */
#include "apps/ferrow/dialogs/merge.h"

#include "apps/ferrow/dialogs/entry_row.h"
#include "apps/ferrow/dialogs/file_work.h"
#include "frontend/common/number_field.h"
#include "frontend/common/text_screen.h"
#include "frontend/graphics/exec_qmx.h"

namespace ferrow {

using namespace frontend;

namespace {

void DrawMergeScreen(const Sequence& background) {
    DrawTextWindow("MERGE RENDERED IMAGES");
    ShowStatusLine("", "to continue", "");
    DrawHeadings(Bracket("Background", 20) + Blanks(3) + Bracket("Foreground", 20) + Blanks(3) +
                     Bracket("Output", 20),
                 "Name    <1st> <Last>   Name    <1st> <Last>   Name    <1st> <last>");
    WriteAt(Margin, EntryRow, Colour::White, background.Name);
    // The columns 13 and 19 are those where AskBackground asked for the frames, so a redrawn
    // screen shows them in place.
    if (background.Frames) {
        WriteAt(13, EntryRow, std::to_string(background.Frames->First));
        WriteAt(19, EntryRow, std::to_string(background.Frames->Last));
    }
}

// A last frame of at least `min`. Not entering one gives as many frames as `model` has.
std::optional<int> AskLastFrame(Workstation& station, int column, int first, int min,
                                const Sequence& model) {
    // From first frame 5, a model of 10 frames proposes 5 + 10 - 1 = 14.
    const int proposal = first + model.Count() - 1;

    // A foreground that runs backwards has nothing to propose for the output.
    if (proposal < min) {
        // With no proposal to fall back on, an empty field is asked again; any other status ends
        // the loop.
        NumberEntry entry;
        do {
            console::moveTo(column, EntryRow);
            entry = EditNumberField(station, "", min, MaxFrame);
        } while (entry.Status == FieldStatus::Empty);
        return entry.Value;
    }

    if (model.Frames) {
        ShowEnterHint(Quoted(std::to_string(proposal)));
    }
    const auto last = AskNumber(station, column, min, MaxFrame);
    ClearEnterHint();
    if (!last) {
        WriteAt(column, EntryRow, Colour::White, std::to_string(proposal));
    }
    // On this path there is always a result, since no entry means the proposal.
    return last.value_or(proposal);
}

std::optional<Sequence> AskBackground(Workstation& station) {
    const auto name = PickImage(station, "FILENAME FOR BACKGROUND",
                                "Enter name of file to be used as the background:");
    if (!name) {
        return std::nullopt;
    }
    DrawMergeScreen({*name});
    return AskFrames(station, *name, 13, 19);
}

// Without a first frame the foreground is a single image. The last frame may be as low as 1, even
// below the first, which gives a foreground that runs backwards.
std::optional<Sequence> AskForeground(Workstation& station, const Sequence& background) {
    const auto name = PickImage(station, "FILENAME FOR FOREGROUND",
                                "Enter name of file to be used as the foreground:");
    if (!name) {
        return std::nullopt;
    }
    DrawMergeScreen(background);
    WriteAt(27, EntryRow, *name);

    const auto first = AskFirstFrame(station, 36);
    if (!first) {
        return Sequence{*name};
    }
    const auto last = AskLastFrame(station, 42, *first, 1, background);
    return last ? std::optional(Sequence{*name, FrameRange{*first, *last}}) : std::nullopt;
}

std::optional<Sequence> AskOutput(Workstation& station, const Sequence& background,
                                  const Sequence& foreground) {
    const std::string name = AskText(station, 49);
    if (name.empty()) {
        return std::nullopt;
    }
    // Two single images give one output, so no frame numbers are asked. Otherwise the output's
    // last frame must not lie below its first.
    if (!background.Frames && !foreground.Frames) {
        return Sequence{name};
    }
    const auto first = AskNumber(station, 59, 1, MaxFrame);
    const auto last = first ? AskLastFrame(station, 65, *first, *first, foreground) : std::nullopt;
    return last ? std::optional(Sequence{name, FrameRange{*first, *last}}) : std::nullopt;
}

// A tool that fails has had its say, and the next image is still tried.
bool Merge(const Pass& pass, int /*index*/) {
    ExecQmx("joinery.exe -d " + pass.Inputs[0] + ' ' + pass.Inputs[1] + ' ' + pass.Output);
    return true;
}

} // namespace

void MergeImagesDialog(Workstation& station, bool prompt) {
    const auto background = AskBackground(station);
    const auto foreground = background ? AskForeground(station, *background) : std::nullopt;
    const auto output = foreground ? AskOutput(station, *background, *foreground) : std::nullopt;
    if (!output) {
        return;
    }

    // The output's length sets the number of passes. Both inputs are spread over that count, so
    // their own lengths may differ from it.
    const int count = output->Count();
    const auto passAt = [&](int index) {
        return Pass{{ImagePath(station.Paths, background->NameSpread(index, count)),
                     ImagePath(station.Paths, foreground->NameSpread(index, count))},
                    ImagePath(station.Paths, output->NameAt(index))};
    };
    MakeFiles({.Verb = "MERGE", .QuestionGap = 1, .Count = count, .PassAt = passAt, .Make = Merge},
              prompt);
}

} // namespace ferrow
