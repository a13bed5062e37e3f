// Everything that decides what a batch says, apart from the files in the archive.
#pragma once

#include <string>

#include "apps/sequor/batch/frame_range.h"
#include "apps/sequor/batch/options.h"
#include "apps/sequor/files/run_sheet.h"
#include "frontend/common/workstation.h"

namespace sequor {

struct BatchJob {
    RunSheet Sheet;
    SequenceOptions Options;
    FrameRange Range;
    frontend::PathSettings Paths;
    frontend::DisplayConfig Display;
    bool MemoryReport = false; // the batch runs mem before every frame

    std::string BatchPath() const { return Paths.WorkDirBS + Sheet.SequenceName + ".bat"; }

    // The file that the frame becomes.
    std::string OutputName(int frame) const;

    // The batch walks through the frames from 1 to this one: the whole sequence, unless it is a
    // preview, which ends when it is full.
    int LastVisitedFrame() const;
};

} // namespace sequor
