// Changing the size of the archive's images: to any size with scaler, or by halves with meldar.
#pragma once

#include <cstdint>

#include "frontend/common/workstation.h"

namespace ferrow {

enum class SizeChange : std::uint8_t { Resize, Shrink };

void ResizeShrinkDialog(frontend::Workstation& station, SizeChange change, bool prompt);

} // namespace ferrow
