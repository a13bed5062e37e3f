// Path files (.PTH): key points, a re-timing, and the frames that the path editor made of them.
#pragma once

#include <optional>
#include <string>

#include "apps/sequor/paths/path.h"
#include "platform/base/bytes.h"

namespace sequor {

inline constexpr int MaxPathFileSize = 64'000;

struct PathFile {
    KeyArray Keys;
    PathRetiming Retiming;
    Frames Precomputed;
};

// Nothing for a file of another format. Throws Refusal, with `name`, for one that is damaged or
// beyond the limits.
std::optional<PathFile> DecodePathFile(base::ByteView bytes, const std::string& name);

} // namespace sequor
