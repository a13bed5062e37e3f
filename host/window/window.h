// The monitor on the desktop.
#pragma once

#include <memory>

#include "host/monitor.h"

namespace host {

// Throws Unavailable when no display opens.
std::unique_ptr<Monitor> openWindow();

} // namespace host
