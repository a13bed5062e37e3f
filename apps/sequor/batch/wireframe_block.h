// The lines that join a frame's models, placed and viewed, into one wire-frame model.
#pragma once

#include "apps/sequor/batch/batch_text.h"
#include "apps/sequor/batch/scene.h"

namespace sequor {

void WriteWireframeBlock(BatchText& batch, const BatchJob& job, const Frame& frame,
                         Placements& placements);

} // namespace sequor
