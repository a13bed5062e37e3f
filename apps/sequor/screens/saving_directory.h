// The dialog that changes where the finished frames are put.
#pragma once

#include "apps/sequor/batch/options.h"
#include "frontend/common/workstation.h"

namespace sequor {

// Only online is the directory looked for, and made: an offline batch runs on another computer.
void ChangeSavingDirectory(frontend::Workstation& station, SequenceOptions& options);

} // namespace sequor
