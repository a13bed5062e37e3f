// Running other programs. A command is the program's file, which no PATH is searched for, and from
// the first blank on its tail. An empty command starts the COMSPEC shell.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frontend/common/user_paths.h"
#include "platform/dos/program.h"

namespace frontend {

// Shows the command first under CHKEXEC, and reports a program that cannot be started.
// True when it ran and ended with 0; another exit code is the caller's to tell about.
bool ExecDos(std::string_view command);

// The same, giving how the program ended, or nothing when it did not start.
std::optional<dos::ExitStatus> ExecDosForStatus(std::string_view command);

// ExecDos of the work directory's command processor with "/c " and the line.
bool RunCommand(const PathSettings& paths, std::string_view line);

// The command processor's line for a silent copy, and RunCommand of it.
std::string CopyLine(std::string_view source, std::string_view target);
bool CopyFile(const PathSettings& paths, std::string_view source, std::string_view target);

void RunPatchProgram(const PathSettings& paths);

// The name may be in any case. Empty when it is not set.
std::string EnvValue(std::string_view name);

} // namespace frontend
