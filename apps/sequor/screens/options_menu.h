// sequor's one menu: the generation settings, and Enter to make the batch.
#pragma once

#include "apps/sequor/files/hand_over.h"
#include "frontend/common/workstation.h"

namespace sequor {

// Ends with Esc, or after one batch has been written or abandoned.
void RunSequenceOptionsMenu(frontend::Workstation& station, const HandOver& handOver);

} // namespace sequor
