/*
 * Writes the lines that fetch, place and view each model of a frame, and append it to one output
 * file, which is then moved to the saving directory. Each model passes through tempfl.tmp,
 * whichever steps it takes, so the joining line is the same for all. The models are placed in
 * table order through the Placements object that the caller supplies.
 */
#include "apps/sequor/batch/wireframe_block.h"

namespace sequor {
namespace {

void WriteFetch(BatchText& batch, const BatchJob& job, const Actor& actor) {
    const std::string source = job.Options.ArchiveDirBS + actor.Stem;
    if (actor.IsMetaSequence()) {
        // A meta-sequence's file becomes a .pl on the way, so that the next step can read either
        // kind by one name.
        batch.Line("copy ", source, ".pm ", job.Paths.WorkDirBS, actor.Stem, ".pl>nul");
    } else {
        batch.Line("copy ", source, ".pl ", job.Paths.WorkDir, ">nul");
    }
}

// Leaves the viewed model in tempfl.tmp.
void WriteTransforms(BatchText& batch, const SequenceOptions& options, const Actor& actor,
                     const Placement& placement, const std::optional<CameraView>& camera) {
    const std::string scale = options.TapeMode ? " -s " + RealText2(placement.Scale) : "";
    const std::string view =
        " -v -A " + RealText2(Lens(options.CurrentPerspective).AovDistance) + " ";

    // Without a camera, one call both places and views the model. With one, this call only places
    // it, and a second call views it from the eye.
    batch.Line("orrery", PlacementOptions(placement), scale, camera ? " " : view, actor.Stem,
               ".pl tempfl.tmp");
    if (camera) {
        // The second call reads the copy, so it does not write over its own input.
        batch.Line("copy tempfl.tmp tempx.tmp>nul");
        batch.Line("orrery ", view, "-O ", RealText1(camera->Eye), " -U ", RealText5(camera->Up[X]),
                   " ", RealText5(camera->Up[Y]), " 0.0 -P ", RealText1(camera->PointOfAttention),
                   " tempx.tmp tempfl.tmp");
    }
}

void WriteClipping(BatchText& batch, const EffectsRecord& effects) {
    batch.Line("trimvex -N ", RealText0(effects.NearPlane), " -F ", RealText0(effects.FarPlane),
               " tempfl.tmp tempclp.tmp");
    // Brings the clipped model back under the name that the joining line reads.
    batch.Line("copy tempclp.tmp tempfl.tmp>nul");
}

} // namespace

void WriteWireframeBlock(BatchText& batch, const BatchJob& job, const Frame& frame,
                         Placements& placements) {
    // With no models there would be no output file for the closing copy and erase.
    if (frame.Actors.empty()) {
        return;
    }
    const bool clipped = job.Options.WireframeMode == Wireframes::Clipped;
    const std::string output = job.OutputName(frame.Number);
    for (const Actor& actor : frame.Actors) {
        WriteFetch(batch, job, actor);
        WriteTransforms(batch, job.Options, actor, placements.Place(actor, actor.OnPath),
                        frame.Camera);
        if (clipped) {
            WriteClipping(batch, actor.Effects);
        }
        const bool isFirst = &actor == &frame.Actors.front();
        // The first model replaces any file left under the output's name; later ones are appended
        // to it. For models A and B the file holds A, then A and B.
        batch.Line("copy ", isFirst ? "" : output + "/b+", "tempfl.tmp ", output, ">nul");
        // Runs on the joined file, so it takes in the models up to this one and not just the
        // current model.
        if (actor.Effects.ShowWireframe == 1 && !clipped) {
            batch.Line("sketchy ", output, " -c");
        }
        batch.Line("erase *.tmp");
    }
    batch.Line("copy ", output, " ", job.Options.SavingDir, ">nul");
    batch.Line("erase ", output);
}

} // namespace sequor
