/*
 * Writes the batch lines that join a frame's model images and lay them over its background.
 * WritePanning has to come before the merge steps of a frame, because the last step reads the
 * panned background that it makes, and WritePanningCleanUp after them. WriteMergeStep is called
 * once for each image, from front to back, and the batch carries the partial result from step to
 * step in a file in the work directory.
 */
#include "apps/sequor/batch/merging.h"

#include "apps/sequor/batch/job_checks.h"

namespace sequor {
namespace {

// Both are made in the archive, where the other backgrounds are.
constexpr std::string_view EmptyCanvas = "back!.6rn";
constexpr std::string_view PannedBackground = "bkdpan!.6rn";

bool Pans(const BatchJob& job, const Frame& frame) {
    return frame.Backdrop != nullptr &&
           frame.Backdrop->Size.Width > job.Options.SequenceResolution.Width;
}

std::string BackgroundImage(const BatchJob& job, const Background& background) {
    // Throws a Refusal when the entry has no name, as the path would then be a bare extension.
    CheckStem("Background #" + std::to_string(background.Number), background.Entry.EntryName);
    return job.Options.ArchiveDirBS + background.Entry.EntryName + ".6rn";
}

// The frame must have a backdrop: the pointer is followed without a test.
std::string BackgroundFile(const BatchJob& job, const Frame& frame) {
    return Pans(job, frame) ? job.Options.ArchiveDirBS + std::string(PannedBackground)
                            : BackgroundImage(job, *frame.Backdrop);
}

} // namespace

void WritePanning(BatchText& batch, const BatchJob& job, const Frame& frame) {
    if (!Pans(job, frame)) {
        return;
    }
    const std::string& archive = job.Options.ArchiveDirBS;
    const ImageSize picture = job.Options.SequenceResolution;
    const Background& background = *frame.Backdrop;
    const RunSheetEntry& entry = background.Entry;
    // For a 640-wide picture and a 1000-wide background dx runs from 0 to -360; step 4 of 10 gives
    // 3 * -360 / 9 = -120. The vertical shift stays the same throughout.
    const int dx = Spread(0, picture.Width - background.Size.Width,
                          entry.FrameInEntry(frame.Number), entry.FrameCount());
    const int dy = picture.Height - background.Size.Height;

    // The canvas has the size of the picture and must exist before joinery reads it on the next
    // line.
    batch.Line("canvasr ", archive, EmptyCanvas, " 0 0 0 0 ", picture.Width, " ", picture.Height);
    batch.Line("joinery -d -F ", dx, " ", dy, " ", archive, EmptyCanvas, " ",
               BackgroundImage(job, background), " ", archive, PannedBackground);
}

void WritePanningCleanUp(BatchText& batch, const BatchJob& job, const Frame& frame) {
    // A preview leaves both files in the archive.
    if (Pans(job, frame) && job.Options.TapeMode) {
        batch.Line("del ", job.Options.ArchiveDirBS, PannedBackground);
        batch.Line("del ", job.Options.ArchiveDirBS, EmptyCanvas);
    }
}

void WriteMergeStep(BatchText& batch, const BatchJob& job, const Frame& frame,
                    const std::string& image, MergeStep step) {
    // The images merged so far lie in the work directory under the frame's own name.
    const std::string soFar = job.OutputName(frame.Number);
    const std::string finished = job.Options.SavingDirBS + soFar;
    // The display option goes on this line alone, so a frame that is finished by a plain copy is
    // not shown by joinery.
    const auto finish = [&](const std::string& lower, const std::string& upper) {
        batch.Line("joinery -d ", job.Options.DisplayEachFrame ? " -s" : "", " ", lower, " ", upper,
                   " ", finished);
    };
    const auto erase = [&](const auto&... files) { (batch.Line("erase ", files), ...); };
    const bool overBackground = step.IsLast && frame.Backdrop != nullptr;

    // Every branch erases `image`, so no later line of the batch may need it.
    if (step.IsFirst && overBackground) {
        finish(BackgroundFile(job, frame), image);
        erase(image);
    } else if (step.IsFirst) {
        // A lone image without a background is already the finished frame; otherwise it starts the
        // partial result.
        batch.Line("copy ", image, " ", step.IsLast ? finished : soFar, ">nul");
        erase(image);
    } else if (overBackground) {
        // The new image goes underneath what is merged so far, and the background underneath both,
        // which takes two joins.
        batch.Line("joinery -d ", image, " ", soFar, " tempfl.tmp");
        erase(soFar, image);
        finish(BackgroundFile(job, frame), "tempfl.tmp");
        erase("tempfl.tmp");
    } else if (step.IsLast) {
        finish(image, soFar);
        erase(soFar, image);
    } else {
        batch.Line("joinery -d ", image, " ", soFar, " tempfl.tmp");
        // The join reads the partial result, so its output goes through tempfl.tmp before it
        // replaces that file.
        batch.Line("copy tempfl.tmp ", soFar, ">nul");
        erase("tempfl.tmp", image);
    }
}

} // namespace sequor
