// The monitor in a terminal, for ssh and tmux.
#pragma once

#include <memory>

#include "host/monitor.h"

namespace host {

// Throws Unavailable when standard input and output are no terminal that can show a screen.
std::unique_ptr<Monitor> openTerminal();

} // namespace host
