// Copying, erasing and renaming single files and numbered sequences, through the command processor.
#pragma once

#include <cstdint>

#include "apps/ferrow/dialogs/directories.h"
#include "frontend/common/workstation.h"

namespace ferrow {

enum class FileOperation : std::uint8_t { Copy, Erase, Rename, PadWithZeros };

void SequenceFileOperation(frontend::Workstation& station, FileOperation operation, bool prompt,
                           const Directories& directories);

} // namespace ferrow
