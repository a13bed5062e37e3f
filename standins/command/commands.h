// The internal commands that work on files and directories. Each takes the text behind its name,
// gives the text that it has to show, and throws Failure or dos::Error when it fails.
#pragma once

#include <string>
#include <string_view>

namespace command {

inline const std::string LineEnd = "\r\n";

// copy SOURCE[+SOURCE...] [DESTINATION]. Always byte for byte, so /b changes nothing.
std::string copyFiles(std::string_view tail);

std::string eraseFiles(std::string_view tail);

// The new name is a bare one: the file stays in its directory.
std::string renameFile(std::string_view tail);

std::string changeDirectory(std::string_view tail);
std::string listDirectory(std::string_view tail);
std::string showVolume(std::string_view tail);

} // namespace command
