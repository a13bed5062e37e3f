// Argument files: "-@ name" on a command line stands for the arguments written in that file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dos/program.h"

namespace tools {

// The arguments with every "-@" pair expanded, behind those of the default file if that exists.
// A missing file ends the run through usage(); one that cannot be read or names itself, with 13.
dos::Arguments initAtArgs(const dos::Arguments& arguments,
                          const std::optional<std::string>& defaultFile = std::nullopt);

enum class MustExist : std::uint8_t { No, Yes };

// Appends the arguments of one file, those of the files that it names included.
void getFileArgs(dos::Arguments& arguments, const std::string& name, MustExist mustExist);

// The words and quoted texts of an argument file, without its comments. "-@" is a word like any.
dos::Arguments splitArgumentFile(std::string_view text);

} // namespace tools
