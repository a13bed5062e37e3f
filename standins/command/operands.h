// The operands of the internal commands, and the files that they name.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace command {

// The words of a command's tail. A slash begins a switch, also straight after a name; the one
// switch that the command knows is left out, and any other is a Failure.
std::vector<std::string> operandsOf(std::string_view tail, std::string_view knownSwitch = {});

// Throws Failure unless there are that many.
void requireCount(std::span<const std::string> operands, std::size_t least, std::size_t most);

// Throws Failure when the path holds a wildcard.
void requireSingleName(std::string_view path);

std::string joinPath(std::string_view directory, std::string_view name);

// A directory stands for all its files, and any other operand for itself.
std::string patternOf(std::string_view operand);

// The paths of the files that an operand names. Throws dos::Error when there is none.
std::vector<std::string> filesOf(std::string_view operand);

} // namespace command
