// Changing the archive and the work directory, and moving in what each must hold.
#pragma once

#include <cstdint>

#include "frontend/common/workstation.h"

namespace ferrow {

enum class PathKind : std::uint8_t { Archive, Work };
enum class PathOutcome : std::uint8_t { Applied, Refused, NotEntered };

// An applied path holds at once and is saved in the user paths file.
PathOutcome ChangePathDialog(frontend::Workstation& station, PathKind kind);

// Tells the tools on the work drive where the archive is.
void WriteToolsEnvFile(const frontend::PathSettings& paths);

// Fills the work directory. When a file does not arrive, says so and makes `earlierWorkDir` the
// work directory again, since no program of the suite would start without its files.
void TransferToolSet(frontend::PathSettings& paths, std::string_view earlierWorkDir);

} // namespace ferrow
