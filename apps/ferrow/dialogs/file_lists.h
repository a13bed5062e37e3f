// Listing the archive's files of one kind.
#pragma once

#include "frontend/common/workstation.h"

namespace ferrow {

void ListFilesByType(frontend::Workstation& station);

} // namespace ferrow
