// One run of talo: the installation, the machine, a monitor and the first program.
#pragma once

#include "host/options.h"

namespace host {

// Gives talo's exit code. Throws when the program cannot be started.
int launch(const Options& options);

} // namespace host
