// A run sheet together with the archive's files that it names: what there is to see in each frame.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "apps/sequor/batch/job.h"
#include "apps/sequor/batch/lights.h"
#include "apps/sequor/batch/placement.h"
#include "apps/sequor/paths/path_slots.h"

namespace sequor {

struct Background {
    const RunSheetEntry& Entry;
    ImageSize Size;
    int Number = 0; // in the table
};

// A model that is active in a frame.
struct Actor : Model {
    std::string Stem; // of its file: a meta-sequence has another for every frame
    Pose OnPath;
};

struct Frame {
    int Number = 0;
    std::vector<Actor> Actors; // in the table's order
    const Background* Backdrop = nullptr;
    std::optional<CameraView> Camera;
    LightList Lights;
};

// Whatever reads a file may throw Refusal or FileNotFound.
class Scene {
public:
    // Told the file's name before a path is worked out as a spline.
    using PathNotice = std::function<void(const std::string&)>;

    // Checks the job, and reads the models' paths and the backgrounds' sizes.
    Scene(const BatchJob& job, PathSlotTable& slots, PathNotice notice);

    const std::vector<Background>& Backgrounds() const { return backgrounds_; }

    // Cameras and lights are read when a frame first needs them, so frames are visited in order.
    Frame Visit(int frame);

private:
    void FillSlot(int slot, const PathFile& path, const std::string& stem, int frameCount);
    void LoadModel(const Model& model);
    void LoadCamera(std::size_t index);

    std::vector<Actor> ActorsAt(int frame) const;
    std::optional<CameraView> CameraAt(int frame);
    LightList LightsAt(int frame);
    LightList EntryLightsAt(const RunSheetEntry& entry, int frame);

    const BatchJob& job_;
    Archive archive_;
    PathSlotTable& slots_;
    PathNotice notice_;
    std::map<int, int> metaFrameCounts_; // by model number
    std::vector<Background> backgrounds_;
    std::optional<std::size_t> loadedCamera_; // all cameras share two slots
    std::map<const RunSheetEntry*, std::optional<LightKeys>> lightKeys_;
};

} // namespace sequor
