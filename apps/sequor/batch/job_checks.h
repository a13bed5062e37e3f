// What a run sheet must be like for its batch to be safe to run, and to make what it describes.
#pragma once

#include "apps/sequor/batch/job.h"

namespace sequor {

// Throws Refusal for the first thing that is wrong. Reads no file.
void CheckJob(const BatchJob& job);

} // namespace sequor
