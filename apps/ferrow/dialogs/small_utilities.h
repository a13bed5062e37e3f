// Showing an image, running a DOS command, and printing part of a batch file.
#pragma once

#include "frontend/common/workstation.h"

namespace ferrow {

void DisplayImageFile(frontend::Workstation& station);
void RunDosCommand(frontend::Workstation& station);
void PrintBatchFrames(frontend::Workstation& station);

} // namespace ferrow
