// The two directories in which the operations on files work.
#pragma once

#include <string>

#include "frontend/common/workstation.h"

namespace ferrow {

struct Directories {
    std::string Input;
    std::string Output; // of copies; a renamed file stays where it is
};

void InputOutputPathsDialog(frontend::Workstation& station, Directories& directories);

} // namespace ferrow
