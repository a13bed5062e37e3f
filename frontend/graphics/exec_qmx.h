// Running a rendering tool.
#pragma once

#include <string_view>

namespace frontend {

// ExecDos, and a message with a key wait unless the tool ends with 0 or with 9, which says that the
// user stopped it. True when it ended with 0.
bool ExecQmx(std::string_view command);

} // namespace frontend
