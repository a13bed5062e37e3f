// Showing a PCX file.
#pragma once

#include <string_view>

namespace frontend {

// Enters the graphics mode that suits the picture and draws it at the top left. A failure writes
// one line. Either way the caller waits for the user and returns to text mode.
void ShowPcxFile(std::string_view path);

} // namespace frontend
