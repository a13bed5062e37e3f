// What sets one tool apart from another, and the frame in which each of them runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "platform/dos/program.h"

namespace tools {

enum class Clock : std::uint8_t {
    TimeOfDay, // stamps show elapsed time; dates are "Mar  5  9:07:09 1992"
    Processor, // stamps show processor time; dates are "Mar  5 09:07:09 1992" and a line end
};

struct Tool {
    std::string_view name = "tool";
    std::string_view version;
    std::string_view productLine = "Tessarine %s"; // of the banner; %s is the version
    std::string_view usage;                        // with its line ends
    std::size_t maxBlockSize = 4'294'967'258;
    Clock clock = Clock::TimeOfDay;
    bool handlesInterrupt = false; // Ctrl-C ends the run with exit code 9
};

// Makes a tool the current one for as long as it lives. Outside any, Tool's defaults hold.
class ToolScope {
public:
    explicit ToolScope(const Tool& tool);
    ~ToolScope();
    ToolScope(const ToolScope&) = delete;
    ToolScope& operator=(const ToolScope&) = delete;

private:
    Tool outer_;
};

const Tool& currentTool();
std::string_view getPgmName();
std::string_view getArgv0Name(); // the program's path as it was started

// Gets the arguments behind the program's name, argument files expanded, and gives the exit code.
using ToolBody = std::function<int(const dos::Arguments&)>;

// One run: ourInit if the tool asks for it, initTime, the stamp "<name> begin", initAtArgs, the
// body and the stamp "<name> end". Gives the body's code, or that of ourExit without the stamp.
int runTool(const Tool& tool, const dos::Arguments& arguments, const ToolBody& body);

// The whole of a tool's main.
int toolMain(int argc, char** argv, const Tool& tool, const ToolBody& body);

// From now on Ctrl-C unwinds the program at its next large read or write.
void ourInit();

// The current tool's usage text, or its banner and then that text; both exit with 90.
[[noreturn]] void usage();
[[noreturn]] void version(std::initializer_list<std::string_view> furtherLines = {});

} // namespace tools
