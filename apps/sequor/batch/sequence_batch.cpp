/*
 * Composes the text of the whole batch in memory by visiting the frames in order from 1. Each
 * section hands its number to a shared announcer through the variable oku1, and the announcer
 * jumps back to the label of that number. Sections run on into one another, and the trailer
 * catches both the normal end and a jump to abort. Its blocks end in jumps, so their order in the
 * text matters less than the labels they lead to.
 */
#include "apps/sequor/batch/sequence_batch.h"

#include "apps/sequor/batch/merging.h"
#include "apps/sequor/batch/rendered_block.h"
#include "apps/sequor/batch/wireframe_block.h"
#include "frontend/common/text.h"

namespace sequor {
namespace {

constexpr std::string_view BrightWhite = "\x1B[1;37m";
constexpr std::string_view PlainColours = "\x1B[0m";

void WriteHeader(BatchText& batch, const BatchJob& job) {
    // The leading colon makes this line a label, so the command interpreter does not run it. Both
    // words are padded to one width, and what follows starts in the same column.
    batch.Line(job.Options.OnlineMode == 0 ? ":OFFLINE " : ":ONLINE  ",
               job.Options.TapeMode ? "TAPE " : "PREV");
    batch.Line("@echo off");
    batch.Line(job.Paths.StartDir, "\\vidboot ", static_cast<int>(job.Display.DisplayMode));
}

// goto takes it up to its first blank, and ferrow finds the frame's section by it.
std::string FrameLabel(const BatchJob& job, int frame) {
    return ":" + std::to_string(frame) + " ----- " + job.OutputName(frame) + " -----";
}

void WriteFrameSection(BatchText& batch, const BatchJob& job, const Frame& frame) {
    WriteLightList(batch, frame.Lights);
    // For frame 12 this sets oku1 to 12, the announcer ends in a jump to 12, and the run goes on
    // just below the label that follows. The light list stands before the jump and so is run only
    // once, ahead of the announcement.
    batch.Line("set oku1=", frame.Number);
    batch.Line("goto subr1");
    batch.Line(FrameLabel(job, frame.Number));

    // Made afresh for each frame, so that no position is carried over from the last one. The
    // wire-frame and the rendered block share it, and each places the models itself.
    Placements placements{Lens(job.Options.CurrentPerspective)};
    if (job.Options.HasWireframes()) {
        WriteWireframeBlock(batch, job, frame, placements);
    }
    if (job.Options.RenderedFlag) {
        WriteRenderedBlock(batch, job, frame, placements);
    }
}

void WriteSignOff(BatchText& batch) {
    batch.Line("echo ", PlainColours);
    batch.Line("echo \a");
    batch.Line("set oku1=");
    // Needed by both users of this block: without the jump, the run would go on into whatever
    // section is written next, such as the announcer.
    batch.Line("goto end ");
}

void WriteAbortSection(BatchText& batch, const BatchJob& job) {
    batch.Line(":abort");
    batch.Line("echo Erasing work files");
    if (job.Options.RenderedFlag && !job.Sheet.Lights.empty()) {
        batch.Line("erase templt*");
    }
    batch.Line("erase *.pl");
    batch.Line("erase *.pm");
    batch.Line("erase *.6rn");
    if (!job.Options.TapeMode) {
        const std::string& work = job.Paths.WorkDirBS;
        // The flag file is made by copying default.lit, a file that is already at hand.
        batch.Line("copy ", work, "default.lit ", work, "abortflg>nul");
        batch.Line("erase ", job.Paths.ArchiveDirBS, "*.pv?");
    }
    WriteSignOff(batch);
}

// Announces the frame whose number is in oku1, and returns to that frame's label.
void WriteAnnouncer(BatchText& batch, const BatchJob& job) {
    batch.Line(":subr1");
    batch.Line("echo ", BrightWhite, CursorToRow(1), " NEXT FRAME: ", job.Sheet.SequenceName,
               "%oku1%");
    batch.Line("echo ", BrightWhite, CursorToRow(2), " Press ", frontend::BareEnterGlyph,
               " to stop generating frames.");
    if (job.MemoryReport) {
        batch.Line("echo ", CursorToRow(11));
        batch.Line(job.Paths.StartDir, "\\mem");
    }
    batch.Line("goto %oku1%");
}

void WriteTrailer(BatchText& batch, const BatchJob& job) {
    // Keeps a run that has reached its end out of the abort section.
    batch.Line("goto cleanup");
    WriteAbortSection(batch, job);
    batch.Line(":cleanup");
    batch.Line(":-----  CLEANUP  -----");
    WriteSignOff(batch);
    WriteAnnouncer(batch, job);
    batch.Line(":end ");
    // Both the normal and the aborted run come through here, as each sign-off jumps to end.
    batch.Line(job.Paths.StartDir, "\\vidboot 0");
}

} // namespace

std::string ComposeSequenceBatch(const BatchJob& job, Scene& scene,
                                 const std::function<void()>& progress) {
    BatchText batch;
    WriteHeader(batch, job);
    for (int number = 1, last = job.LastVisitedFrame(); number <= last; ++number) {
        const Frame frame = scene.Visit(number);
        progress();
        // Frames that are not selected are visited as well, because the scene has to be walked in
        // order, and they still pass through WritePanning. They just get no section of their own.
        WritePanning(batch, job, frame);
        if (job.Range.IsSelectedFrame(number)) {
            WriteFrameSection(batch, job, frame);
        }
    }
    WriteTrailer(batch, job);
    return batch.Take();
}

} // namespace sequor
