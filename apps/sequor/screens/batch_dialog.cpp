/*
 * Turns a finished job into a batch file, and then moves that file to the archive. The scene is
 * built first, because the questions to the user depend on what it finds out about the
 * backgrounds. Each question can end the work before the file is touched. Filing is a separate
 * step, which relies on the batch already standing at the job's batch path.
 */
#include "apps/sequor/screens/batch_dialog.h"

#include <algorithm>

#include "apps/sequor/batch/sequence_batch.h"
#include "apps/sequor/screens/messages.h"
#include "frontend/common/exec.h"
#include "frontend/common/number_text.h"
#include "frontend/common/text_screen.h"
#include "frontend/common/waits.h"

namespace sequor {

using namespace frontend;

namespace {

constexpr int Margin = 4;

std::string SizeText(ImageSize size) {
    return IntToText(size.Width) + " " + IntToText(size.Height);
}

// By line feeds, so that a long list scrolls.
void MoveDown(int rows) {
    console::write(Repeat('\n', rows));
    console::moveTo(Margin, console::cursorRow());
}

// Other keys than Y and N write the same prompt again on the same row, so there is no third
// answer.
bool AskToProceed() {
    char key = 0;
    while (key != 'Y' && key != 'N') {
        WriteAt(Margin, console::cursorRow(), "Proceed to render sequence (Y/N): ");
        key = WaitForKey();
    }
    return key == 'Y';
}

// True without a question when every background has the rendering size, and so also when there are
// none. Otherwise the misfits are listed with their sizes and the user decides.
bool ConfirmResolution(std::span<const Background> backgrounds, ImageSize resolution) {
    const auto fits = [&](const Background& background) { return background.Size == resolution; };
    if (std::ranges::all_of(backgrounds, fits)) {
        return true;
    }
    DrawTextWindow("WARNING");
    WriteAt(Margin, 4, "The resolution of background files do not match rendering resolution.");
    WriteAt(Margin, 5, "The rendering resolution is " + SizeText(resolution));
    for (const Background& background : backgrounds) {
        if (!fits(background)) {
            MoveDown(1);
            console::write("Background resolution of " + Quoted(background.Entry.EntryName) + ": " +
                           SizeText(background.Size));
        }
    }
    MoveDown(2);
    return AskToProceed();
}

void DrawPreviewSummary(const BatchJob& job) {
    const auto line = [](int column, int row, const std::string& text, int highlighted) {
        console::moveTo(column, row);
        WriteHighlighted(text, 1, highlighted);
    };
    const bool wireframe = job.Options.WireframeMode == Wireframes::Plain;
    const std::string count = IntToText(job.Range.PreviewFrameCount());
    const std::string length = IntToText(HighestLastFrame(job.Sheet));

    DrawTextWindow("PREVIEW ANIMATION SUMMARY");
    line(Margin, 4, wireframe ? "Type: Wire-frame" : "Type: Rendered", 5);
    line(Margin, 6, "Number of frames in the preview: " + count, 17);
    line(Margin, 8, "Name: " + job.Sheet.SequenceName + "-" + count, 5);
    // Both are texts made from whole numbers, so unequal texts mean unequal counts. The extra line
    // appears only when the preview leaves frames out, as with 20 of 100.
    if (count != length) {
        line(Margin + 2, 12,
             count + " of the " + length + " frames in the sequence will be be previewed.",
             Length(count));
    }
    ShowStatusLine("Select option:", ToContinue, ToSequenceMenu);
}

bool ConfirmPreview(Workstation& station, const BatchJob& job) {
    char key = 0;
    // A key other than Enter or Esc draws the summary afresh and waits again.
    while (key != Key::Enter && key != Key::Esc) {
        DrawPreviewSummary(job);
        key = WaitKeyOrButton(station);
    }
    return key == Key::Enter;
}

} // namespace

bool WriteSequenceBatch(Workstation& station, const BatchJob& job) {
    // Declared before the scene that is given it, so it is destroyed after the scene.
    auto slots = PathSlotTable::AllocatePathSlots();
    ClearTextScreen();
    Scene scene(job, slots, ShowGeneratingPath);
    // The order matters: the resolution question comes first, and a refusal there skips the
    // preview summary. In tape mode the summary is not shown at all.
    if (!ConfirmResolution(scene.Backgrounds(), job.Options.SequenceResolution) ||
        (!job.Options.TapeMode && !ConfirmPreview(station, job))) {
        return false;
    }
    DrawTextWindow({});
    ShowWorking();
    // The whole text is composed before the file is written, so an exception on the way leaves no
    // half-made batch.
    dos::writeFile(job.BatchPath(), ComposeSequenceBatch(job, scene, ShowWorking));
    return true;
}

void FileSequenceBatch(Workstation& station, const BatchJob& job) {
    const std::string batch = job.BatchPath();
    if (CopyFile(job.Paths, batch, job.Paths.ArchiveDir)) {
        // Only after a successful copy, since this removes the work directory's copy.
        RunCommand(job.Paths, "erase " + batch);
    } else {
        BeepMessage(station, 0, "The batch could not be copied to " + job.Paths.ArchiveDir + ".",
                    "It is kept as " + batch + ".");
    }
}

} // namespace sequor
