// The files that hold the current graph until the user saves it under a name.
#pragma once

#include <string>

#include "frontend/common/user_paths.h"

namespace pillar {

// In the work directory.
inline const std::string BarModelFile = "noname.pl";
inline const std::string BaseModelFile = "noname0.pl";
inline const std::string WorkDataFile = "noname.dt1";

// In the archive directory: the picture that was rendered last.
inline const std::string ImageFile = "noname.6rn";

void EraseBarWorkFiles(const frontend::PathSettings& paths);

} // namespace pillar
