/*
 * Walks through a frame's models in table order and writes the lines that place each one in a file
 * of its own. A model that is not merged waits; the next merged one takes in all that are waiting,
 * and the combined file is lit, rendered and merged into the picture. Placing, combining and
 * rendering meet only in the work files, which are named after the models' stems. The light files
 * serve the whole frame and are erased after its last model.
 */
#include "apps/sequor/batch/rendered_block.h"

#include <algorithm>

#include "apps/sequor/batch/merging.h"
#include "apps/sequor/batch/render_pipeline.h"
#include "platform/base/text.h"

namespace sequor {
namespace {

int CountMergedModels(const Frame& frame) {
    return static_cast<int>(std::ranges::count_if(frame.Actors, &Actor::IsMerged));
}

Refusal SameModelName(int frame, const Actor& earlier, const Actor& later) {
    return {"In frame #" + std::to_string(frame) + ", model #" + std::to_string(earlier.Number) +
                " and model #" + std::to_string(later.Number) + " cannot be",
            "combined because they both have the model name: " + Quoted(earlier.Stem + ".pl")};
}

// Leaves the placed model in the work directory under its own name.
void WritePlacing(BatchText& batch, const BatchJob& job, const Actor& actor,
                  const Placement& placement) {
    // The copy under a neutral name lets orrery write its result as the stem's .pl file, whether
    // the source was a .pm or a .pl.
    batch.Line("copy ", job.Options.ArchiveDirBS, actor.Stem,
               actor.IsMetaSequence() ? ".pm" : ".pl", " tempfl.tmp>nul");
    batch.Line("orrery tempfl.tmp ", actor.Stem, ".pl ", PlacementOptions(placement));
}

// Appends the models that have been waiting for this one, the latest first. Each was placed in a
// file of its own name, so one that shares the name with a later model has been overwritten.
void WriteCombining(BatchText& batch, int frame, const Actor& actor,
                    std::vector<const Actor*>& waiting) {
    // Holds every model already in the combined file, so that each new one is compared with all of
    // them. With A and B waiting for C, B is checked against C, then A against C and B, and the
    // file ends up as C, B, A. The loop leaves `waiting` empty, which the caller relies on for the
    // next group.
    std::vector<const Actor*> later{&actor};
    for (; !waiting.empty(); waiting.pop_back()) {
        const Actor& other = *waiting.back();
        for (const Actor* each : later) {
            if (base::equalIgnoringCase(other.Stem, each->Stem)) {
                throw SameModelName(frame, other, *each);
            }
        }
        later.push_back(&other);
        batch.Line("copy ", actor.Stem, ".pl/b+", other.Stem, ".pl>nul");
        batch.Line("erase ", other.Stem, ".pl");
    }
}

void WriteLighting(BatchText& batch, const Frame& frame, const std::string& modelFile) {
    if (frame.Lights.empty()) {
        batch.Line("copy default.lit/b+", modelFile, " tempfl.tmp>nul");
    } else {
        // Made anew from templt1 for each merged model. Neither file ends in .tmp, so both outlast
        // the pipeline's clean-up and serve the frame's next model.
        batch.Line("lampset -@ templt1 templt0");
        batch.Line("copy templt0/b+", modelFile, " tempfl.tmp>nul");
    }
    batch.Line("copy tempfl.tmp ", modelFile, ">nul");
}

void WriteRendering(BatchText& batch, const BatchJob& job, const Frame& frame, const Actor& actor,
                    const Vector& scale, MergeStep step) {
    const FrameRenderSettings settings{
        .ModelFile = actor.Stem + ".pl",
        .ImageFile = actor.ModelImageName(),
        .Scale = scale,
        .AovDistance = Lens(job.Options.CurrentPerspective).AovDistance,
        .Camera = frame.Camera.value_or(CameraView()),
    };
    WriteLighting(batch, frame, settings.ModelFile);
    WriteModelRenderPipeline(batch, job, actor, settings);
    // copy and del leave the error level alone, so this is the code of the pipeline's last tool.
    batch.Line("if errorlevel 1 goto abort");
    WriteMergeStep(batch, job, frame, settings.ImageFile, step);
    // No placed model is still needed here: those that waited have been joined in, and the next
    // group has not been placed yet.
    batch.Line("erase *.pl");
    if (step.IsLast) {
        WritePanningCleanUp(batch, job, frame);
    }
}

} // namespace

void WriteRenderedBlock(BatchText& batch, const BatchJob& job, const Frame& frame,
                        Placements& placements) {
    // Counted beforehand so that the last merge can be recognised when it comes. With a single
    // merged model, IsFirst and IsLast are both true.
    const int mergedModels = CountMergedModels(frame);
    int mergeCount = 0;
    std::vector<const Actor*> waiting;
    for (const Actor& actor : frame.Actors) {
        const Placement placement = placements.Place(actor, actor.OnPath);
        WritePlacing(batch, job, actor, placement);
        if (!actor.IsMerged()) {
            waiting.push_back(&actor);
            continue;
        }
        WriteCombining(batch, frame.Number, actor, waiting);
        ++mergeCount;
        WriteRendering(batch, job, frame, actor, placement.Scale,
                       {.IsFirst = mergeCount == 1, .IsLast = mergeCount == mergedModels});
    }
    if (!frame.Lights.empty()) {
        batch.Line("erase templt*");
    }
}

} // namespace sequor
