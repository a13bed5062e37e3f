// Writing the batch, with the warnings and questions on the way, and filing it in the archive.
#pragma once

#include "apps/sequor/batch/job.h"
#include "frontend/common/workstation.h"

namespace sequor {

// Into the work directory. False when the user calls it off; throws Refusal or FileNotFound when
// the run sheet or a file stands in the way. In neither case is anything written.
bool WriteSequenceBatch(frontend::Workstation& station, const BatchJob& job);

// Moves it to the archive. When the copy fails it stays where it is, and the user is told.
void FileSequenceBatch(frontend::Workstation& station, const BatchJob& job);

} // namespace sequor
