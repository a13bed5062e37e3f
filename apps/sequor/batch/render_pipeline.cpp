/*
 * Writes the batch lines that take one placed and lit model through a chain of work files, from
 * the model file by way of fram_mtx.tmp, fram_psh.tmp and fram_clp.tmp to fram_img.tmp and the
 * image file. Each tool reads what an earlier one left, so the order of the lines is the flow of
 * the data. The effects record chooses the options, and super-sampling alters several stages
 * together. Nothing is run here; the functions just append text to the batch.
 */
#include "apps/sequor/batch/render_pipeline.h"

#include <array>

namespace sequor {
namespace {

// Looked up by AntiAliasIndex - 1, so 1 to 4 are the valid indexes and at() throws
// std::out_of_range for others. Index 2 gives the default filter, and no -f is written. Levels 3
// and 4 share a filter; the doubled height sets 4 apart.
constexpr std::array<std::string_view, AntiAliasLevels> Filters{"NHNV", "AHNV", "AHSV", "AHSV"};

// What the tools assume when they are not told.
constexpr std::string_view DefaultFilter = "AHNV";
constexpr Extended DefaultNearPlane = 384;
constexpr Extended DefaultFarPlane = 48384;

bool IsSuperSampled(const EffectsRecord& effects) {
    return effects.AntiAliasIndex == AntiAliasLevels;
}

void WriteTransforms(BatchText& batch, const FrameRenderSettings& settings) {
    const CameraView& camera = settings.Camera;
    batch.Line("orrery -s ", RealText2(settings.Scale), " ", settings.ModelFile, " t_.tmp");
    batch.Line("orrery -v -A ", RealText2(settings.AovDistance), " -O ", RealText2(camera.Eye),
               " -P ", RealText2(camera.PointOfAttention),
               camera.Up == CameraView().Up ? "" : " -U " + RealText5(camera.Up),
               " t_.tmp fram_mtx.tmp");
}

// A model takes up the shadows that it and the models before it have cast on it.
void WriteShadows(BatchText& batch, const RunSheet& sheet, const Model& model) {
    // This comes before the loop because the loop counts the model among its own casters. If
    // models 1 and 3 both cast on model 3, shd.1 and then shd.3 are appended to fram_mtx.tmp. The
    // shd files do not end in .tmp, so they outlast the del that closes an earlier model's
    // pipeline.
    if (model.Effects.ShadowOnModel != 0) {
        batch.Line("umbral -S fram_mtx.tmp shd.", model.Number);
    }
    for (int caster = 1; caster <= model.Number; ++caster) {
        if (sheet.Effects[caster - 1].ShadowOnModel == model.Number) {
            batch.Line("copy fram_mtx.tmp/b+shd.", caster, ">nul");
            batch.Line("del shd.", caster);
        }
    }
}

std::string ClipOptions(const EffectsRecord& effects) {
    std::string options;
    if (effects.NearPlane != DefaultNearPlane) {
        options += " -N " + RealText2(effects.NearPlane);
    }
    if (effects.FarPlane != DefaultFarPlane) {
        options += " -F " + RealText2(effects.FarPlane);
    }
    return options;
}

void WriteScanConversion(BatchText& batch, const BatchJob& job, const EffectsRecord& effects) {
    const bool superSampled = IsSuperSampled(effects);
    const ImageSize screen{job.Display.ModeWidth, job.Display.ModeHeight};
    ImageSize size = job.Options.SequenceResolution;
    // A super-sampled picture of 640 by 480 becomes 640 by 960 here, which on a 640 by 480 screen
    // also leads to the branch with progress reports below.
    size.Height *= superSampled ? 2 : 1;
    const std::string_view filter = Filters.at(effects.AntiAliasIndex - 1);

    std::string line = "pictor -d";
    if (size != screen || superSampled) {
        line += " -r " + RealText2(size.Width) + " " + RealText2(size.Height);
    }
    line += " -Q";
    if (filter != DefaultFilter) {
        line += " -f " + std::string(filter);
    }
    if (effects.ShowRendered == 0 || superSampled) {
        line += " -R";
    }

    // A picture too large to watch reports its progress, lower down than the batch's own messages.
    if (size.Width > screen.Width || size.Height > screen.Height) {
        batch.Line("echo ", CursorToRow(22));
        batch.Line(line, " -p 10 fram_clp.tmp fram_img.tmp");
        batch.Line("echo ", CursorToRow(11));
    } else {
        batch.Line(line, " fram_clp.tmp fram_img.tmp");
    }
}

} // namespace

void WriteModelRenderPipeline(BatchText& batch, const BatchJob& job, const Model& model,
                              const FrameRenderSettings& settings) {
    const EffectsRecord& effects = model.Effects;
    const std::string clipOptions = ClipOptions(effects);

    WriteTransforms(batch, settings);
    WriteShadows(batch, job.Sheet, model);
    batch.Line("lumora", effects.FacetFlag != 0 ? " -P" : "", " fram_mtx.tmp fram_psh.tmp");
    batch.Line("trimvex", clipOptions, " fram_psh.tmp fram_clp.tmp");
    batch.Line("blanker");
    if (effects.ShowWireframe != 0) {
        batch.Line("sketchy -c -n", clipOptions, " -e fram_clp.tmp");
    }
    WriteScanConversion(batch, job, effects);
    if (IsSuperSampled(effects)) {
        // The result goes through super.tmp and back, so that the copy to the image file is the
        // same for all levels.
        batch.Line("meldar -V 1 fram_img.tmp super.tmp");
        batch.Line("copy super.tmp fram_img.tmp>nul");
        batch.Line("del super.tmp");
    }
    // This has to come before the last line, which deletes the work files.
    batch.Line("copy fram_img.tmp ", settings.ImageFile, ">nul");
    if (IsSuperSampled(effects)) {
        batch.Line("viewra -d ", settings.ImageFile);
    }
    batch.Line("del *.tmp>nul");
}

} // namespace sequor
