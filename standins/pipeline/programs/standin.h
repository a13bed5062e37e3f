// What the stand-ins' mains share: their frame, and the numbers on their command lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "standins/pipeline/picture/picture.h"
#include "tools/lib/support/command_line.h"
#include "tools/lib/support/error.h"
#include "tools/lib/support/tool.h"

namespace standins {

// As tools::toolMain. A std::runtime_error is reported under the program's name, with exit code 1.
int standinMain(int argc, char** argv, std::string_view name, std::string_view synopsis,
                const tools::ToolBody& body);

// The arguments of a command line that has `count` operands and no options but the letters of
// `ignored`, which callers pass and which ask for nothing that a stand-in does not do anyway.
std::vector<std::string> operands(const dos::Arguments& arguments, std::size_t count,
                                  std::string_view ignored = {});

// These throw when the text is no such number. Callers write whole numbers as 640 or as 640.00.
float realNumber(std::string_view text);
int wholeNumber(std::string_view text, int least, int most);
std::uint8_t byteNumber(std::string_view text);
Size pictureSize(std::string_view width, std::string_view height);

// The two values of an option.
Size sizeOption(tools::CommandLine& line);

// The exit code of a program that ends a model's lines in a sequence batch. That batch invites the
// user to press Enter to stop it, but all it does is test the error level behind each model. So
// these programs finish their work and then give 9, "stopped by the user", while Enter is waiting.
// The key stays where it is, because with super-sampling only the second of two is tested.
int exitCodeAfterFrame();

} // namespace standins
