// The monitor for scripts: keys from standard input, and the last screen on standard output.
#pragma once

#include <memory>

#include "host/monitor.h"

namespace host {

// Before the first program starts, because it asks the machine for a transcript.
std::unique_ptr<Monitor> openPipe();

} // namespace host
