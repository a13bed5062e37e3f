/*
 * Loads what a run sheet names and answers, frame by frame, which models, background, camera and
 * lights there are. The constructor checks the job and fills one path slot for each model; Visit
 * then samples those slots. Cameras share two slots that are refilled as entries begin or take
 * over again, and light keys are kept once they have been read. The job and the slot table are
 * held by reference and must outlive the scene, and a visited frame points into the scene's
 * backgrounds.
 */
#include "apps/sequor/batch/scene.h"

#include <utility>

#include "apps/sequor/batch/job_checks.h"
#include "apps/sequor/paths/path_generator.h"
#include "frontend/common/text.h"

namespace sequor {
namespace {

// The entry's frames are spread evenly over the meta-sequence's files.
int MetaSequenceFrame(int index, const RunSheetEntry& entry, int fileCount) {
    return Spread(1, fileCount, index, entry.FrameCount());
}

} // namespace

Scene::Scene(const BatchJob& job, PathSlotTable& slots, PathNotice notice)
    : job_(job), archive_(job.Paths.ArchiveDirBS), slots_(slots), notice_(std::move(notice)) {
    // Comes first, so that a job that fails the check is turned down before an archive file is
    // read.
    CheckJob(job);
    for (const Model& model : AllModels(job.Sheet)) {
        LoadModel(model);
    }
    const ImageSize screen{job.Display.ModeWidth, job.Display.ModeHeight};
    for (int number = 1; const RunSheetEntry& entry : job.Sheet.Backgrounds) {
        // An image that is missing counts as being as large as the screen. The vector is filled
        // only here, so the pointers that Visit gives out stay valid.
        backgrounds_.push_back(
            {entry, archive_.BackgroundImageSize(entry.EntryName).value_or(screen), number++});
    }
}

Frame Scene::Visit(int frame) {
    const std::optional<std::size_t> background = LastActiveIndex(job_.Sheet.Backgrounds, frame);
    return {frame, ActorsAt(frame), background ? &backgrounds_[*background] : nullptr,
            CameraAt(frame), LightsAt(frame)};
}

// The file's own frames serve when there are just as many as the entry needs.
void Scene::FillSlot(int slot, const PathFile& path, const std::string& stem, int frameCount) {
    // For an entry of 30 frames, a file with 30 frames of its own is finished after this write.
    // For an entry of 45, the same file needs key points, and the 45 frames generated from them
    // replace what was written here.
    slots_.WriteFrames(slot, path.Precomputed);
    if (std::ssize(path.Precomputed) == frameCount) {
        return;
    }
    if (path.Keys.empty()) {
        throw Refusal(PathFileLabel(stem) + " ", " has no key points");
    }
    if (NeedsSpline(path.Keys)) {
        notice_(PathFileName(stem));
    }
    slots_.WriteFrameCount(slot, frameCount);
    slots_.WriteFrames(slot, Blaming(PathFileLabel(stem), [&] {
                           return GeneratePath(path.Keys, frameCount, path.Retiming);
                       }));
}

void Scene::LoadModel(const Model& model) {
    const RunSheetEntry& entry = model.Entry;
    const std::optional<PathFile> path = archive_.ReadPathFile(entry.Column2);
    if (!path) {
        throw NotInCurrentFormat(PathFileLabel(entry.Column2));
    }
    FillSlot(model.Number, *path, entry.Column2, entry.FrameCount());
    if (model.IsMetaSequence()) {
        // Kept for meta-sequences alone, which is enough for the at() in ActorsAt, since it asks
        // under the same condition.
        metaFrameCounts_[model.Number] = archive_.CountMetaSequenceFrames(entry.EntryName);
    }
}

void Scene::LoadCamera(std::size_t index) {
    const RunSheetEntry& entry = job_.Sheet.Cameras[index];
    const auto load = [&](int slot, const std::string& stem) {
        const std::optional<PathFile> path = archive_.ReadPathFile(stem);
        if (!path) {
            throw FileNotFound(PathFileLabel(stem));
        }
        // Both paths get the length of the one entry, so a single index serves the eye and the
        // point of attention.
        FillSlot(slot, *path, stem, entry.FrameCount());
    };
    load(EyeSlot, entry.EntryName);
    load(PointOfAttentionSlot, entry.Column2);
    // Set last, when both slots hold this camera's paths.
    loadedCamera_ = index;
}

std::vector<Actor> Scene::ActorsAt(int frame) const {
    std::vector<Actor> actors;
    for (const Model& model : AllModels(job_.Sheet)) {
        if (!model.Entry.IsActive(frame)) {
            continue;
        }
        // One index picks both the meta-sequence's file and the sample of the path, so the shape
        // and the position stay in step.
        const int index = model.FrameIndex(frame);
        std::string stem = model.Entry.EntryName;
        if (model.IsMetaSequence()) {
            const int files = metaFrameCounts_.at(model.Number);
            stem += std::to_string(MetaSequenceFrame(index, model.Entry, files));
        }
        actors.push_back({model, frontend::Cut(stem, MaxNameLength),
                          slots_.ReadPathSample(model.Number, index)});
    }
    return actors;
}

std::optional<CameraView> Scene::CameraAt(int frame) {
    const std::vector<RunSheetEntry>& cameras = job_.Sheet.Cameras;
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        // Every camera that begins at this frame is loaded, even one that another entry covers, so
        // its files are read and any error in them is raised here.
        if (cameras[i].FirstFrame == frame && cameras[i].IsActive(frame)) {
            LoadCamera(i);
        }
    }
    const std::optional<std::size_t> active = LastActiveIndex(cameras, frame);
    if (!active) {
        return std::nullopt;
    }
    // If camera 0 runs from frame 1 to 20 and camera 1 from 5 to 10, frame 11 falls back to camera
    // 0 while the slots still hold camera 1. Before the first load loadedCamera_ is empty and
    // differs from any active index.
    if (active != loadedCamera_) {
        LoadCamera(*active); // an entry that overlaps it has taken the slots
    }
    const int index = cameras[*active].FrameInEntry(frame);
    return PlaceCamera(slots_.ReadPathSample(EyeSlot, index),
                       slots_.ReadPathSample(PointOfAttentionSlot, index));
}

LightList Scene::LightsAt(int frame) {
    LightList all;
    for (int number = 1; const RunSheetEntry& entry : job_.Sheet.Lights) {
        // Outside the job's range a frame has no lights, and on its account no light file is read.
        if (job_.Range.Holds(frame) && entry.IsActive(frame)) {
            const LightList lights = EntryLightsAt(entry, frame);
            all.insert(all.end(), lights.begin(), lights.end());
        }
        // Checked after each entry, so that the message names the entry that went over the limit.
        if (std::ssize(all) > MaxLights) {
            throw BeyondLimit("Frame #" + std::to_string(frame) + ", with " +
                                  DescribeEntry("light", number, entry) + ",",
                              MaxLights, "lights");
        }
        ++number;
    }
    return all;
}

LightList Scene::EntryLightsAt(const RunSheetEntry& entry, int frame) {
    // The entry's address is the key, which holds as long as the job's sheet is not changed. An
    // empty result is stored as well, so the files are not looked for again at every frame.
    if (!lightKeys_.contains(&entry)) {
        lightKeys_[&entry] = LoadLightKeys(archive_, entry);
    }
    const std::optional<LightKeys>& keys = lightKeys_[&entry];
    if (!keys) {
        return {};
    }
    const int model = TextToInt(entry.Column2); // whose path a local light follows
    // A light tied to a model whose frames are reversed runs backwards too. Models count from 1
    // and their effects from 0.
    const bool reversed = model != 0 && job_.Sheet.Effects[model - 1].ReverseFrames == 1;
    const int index = entry.FrameInEntry(frame, reversed);
    LightList lights = InterpolateLights(*keys, index, entry.FrameCount());
    for (Light& light : lights) {
        if (light.Kind == LightKind::Local) {
            light.Position = slots_.ReadPathSample(model, index).Position;
        }
    }
    return lights;
}

} // namespace sequor
