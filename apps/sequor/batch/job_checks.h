// What a run sheet must be like for its batch to be safe to run, and to make what it describes.
#pragma once

#include <string>

#include "apps/sequor/batch/job.h"

namespace sequor {

// Throws Refusal for the first thing that is wrong. Reads no file.
void CheckJob(const BatchJob& job);

// Refuses an empty name, for a file of which it is the whole name but the extension. A
// background's is checked only where the batch names its image: until then an empty entry does
// no harm.
void CheckStem(const std::string& subject, const std::string& name);

} // namespace sequor
