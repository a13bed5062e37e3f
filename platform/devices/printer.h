// The printer on LPT1, in raw mode.
#pragma once

#include "platform/dos/file.h"

namespace printer {

// Appends to the host file or device that TALO_LPT1 names, else to lpt1.txt in the installation.
dos::File open();

} // namespace printer
