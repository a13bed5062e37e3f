// Asking which images are to become how transparent.
#pragma once

#include "frontend/common/workstation.h"

namespace ferrow {

void TransparencyDialog(frontend::Workstation& station, bool prompt);

} // namespace ferrow
