// The lines that take one placed and lit model through the pipeline to its image.
#pragma once

#include <string>

#include "apps/sequor/batch/batch_text.h"
#include "apps/sequor/batch/job.h"
#include "apps/sequor/batch/placement.h"

namespace sequor {

inline constexpr int AntiAliasLevels = 4; // the highest is super-sampling

// What the pipeline needs beside the model's effects.
struct FrameRenderSettings {
    std::string ModelFile;
    std::string ImageFile;
    Vector Scale{};
    Real48 AovDistance;
    CameraView Camera;
};

void WriteModelRenderPipeline(BatchText& batch, const BatchJob& job, const Model& model,
                              const FrameRenderSettings& settings);

} // namespace sequor
