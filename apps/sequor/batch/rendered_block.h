// The lines that render a frame: each model is placed, lit, rendered and merged into the picture.
#pragma once

#include "apps/sequor/batch/batch_text.h"
#include "apps/sequor/batch/scene.h"

namespace sequor {

// Throws Refusal when two models that are to be combined have one name.
void WriteRenderedBlock(BatchText& batch, const BatchJob& job, const Frame& frame,
                        Placements& placements);

} // namespace sequor
