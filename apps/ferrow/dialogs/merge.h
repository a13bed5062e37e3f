// Laying the archive's images over one another with joinery.
#pragma once

#include "frontend/common/workstation.h"

namespace ferrow {

void MergeImagesDialog(frontend::Workstation& station, bool prompt);

} // namespace ferrow
