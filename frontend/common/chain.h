// Handing over to the next program of the suite. A chain that succeeds never returns and runs no
// destructor, so whatever is to be written must be committed first.
#pragma once

#include <string_view>

#include "platform/dos/error.h"

namespace frontend {

// Both return after a message and a key when the chain fails.
void ChainTo(std::string_view program);
void ChainToWithArgs(std::string_view program, std::string_view tail);

// The path is cut to 63 characters and the tail to 82.
dos::Code ChainLoad(std::string_view path, std::string_view tail);

} // namespace frontend
