// The "CONVERT 6RN/TGA FILES" dialog.
#pragma once

#include <string_view>

#include "frontend/common/workstation.h"

namespace ferrow {

void ConvertImagesDialog(frontend::Workstation& station, std::string_view inDir,
                         std::string_view outDir);

// From the archive into the archive.
void ConvertImagesEntry(frontend::Workstation& station);

} // namespace ferrow
