// The lines that put a frame's images together: the models' over one another, the first in front,
// and all of them over the background.
#pragma once

#include <string>

#include "apps/sequor/batch/batch_text.h"
#include "apps/sequor/batch/scene.h"

namespace sequor {

// A background that is wider than the picture slides by, from its left edge to its right. These
// write nothing for any other.
void WritePanning(BatchText& batch, const BatchJob& job, const Frame& frame);
void WritePanningCleanUp(BatchText& batch, const BatchJob& job, const Frame& frame);

// Which of the frame's images is being merged.
struct MergeStep {
    bool IsFirst = false;
    bool IsLast = false; // this one leaves the finished frame in the saving directory
};

void WriteMergeStep(BatchText& batch, const BatchJob& job, const Frame& frame,
                    const std::string& image, MergeStep step);

} // namespace sequor
