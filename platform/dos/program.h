// Programs: their arguments and environment, running a child, chaining, and being interrupted.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/error.h"
#include "platform/dos/file.h"

namespace dos {

bool hasMachine();

// The arguments behind the program's name.
using Arguments = std::vector<std::string>;

// The frame of every main: gives the body's exit code, and ends the program in the proper way
// when a Break or a Shutdown has unwound it.
int programMain(int argc, char** argv, const std::function<int(const Arguments&)>& body);

// The text behind the program's name as its parent gave it, with every blank.
std::string commandTail();

// The PC's environment: this program's copy of its parent's, which its children get a copy of.
// Names are exact, and an empty value removes the variable. The host environment is never
// changed, and without a machine it stands in for the PC's.
std::optional<std::string> environment(std::string_view name);
bool setEnvironment(std::string_view name, std::string_view value); // false: no room left
std::vector<std::string> environmentEntries();                      // "NAME=value"

// For talo, which seeds the PC's environment once the machine is made.
void clearEnvironment();

// A variable of the host environment that talo was given, which every program keeps: the layer's
// own settings, and what the host's displays need. No DOS program can change them.
std::optional<std::string> hostVariable(std::string_view name);
std::vector<std::string> hostEnvironment(); // all of it, "NAME=value"

enum class Ending : std::uint8_t { Normal = 0, Break = 1, CriticalError = 2 };

struct ExitStatus {
    std::uint8_t code = 0;
    Ending ending = Ending::Normal;

    int word() const { return static_cast<int>(ending) * 256 + code; }
};

// The most programs that run one inside another, the first of the machine included. A PC runs out
// of memory for more, and so one that starts itself over and over ends by itself.
inline constexpr int MaxDepth = 16;

// Runs the file `program` (no search, no added extension) and waits for its end. The tail is cut
// into arguments at its blanks. Standard output goes to `output` when given, else to the screen.
// Throws Error when the program cannot be started, with NotEnoughMemory beyond MaxDepth.
ExitStatus run(std::string_view program, std::string_view tail, File* output = nullptr);

// Puts `program` in the place of this one, without unwinding. Throws Error when it cannot.
[[noreturn]] void chain(std::string_view program, std::string_view tail);

// The file that a command word stands for: with .com, .exe or .bat unless it has an extension,
// and when it names no directory, in the current one and then along PATH.
std::optional<std::string> findProgram(std::string_view command);

// Until a mode is set, Ctrl-C ends the program on the spot.
enum class BreakMode : std::uint8_t {
    Ignore,
    Unwind, // the next wait, or the next large read or write, throws Break
};
void setBreakMode(BreakMode mode);

// From now on, switching the machine off unwinds this program instead of ending it on the spot.
void unwindOnShutdown();

// Throws Shutdown or Break when one is due. For long loops that never wait.
void checkInterruption();

// The keyboard. An extended key is two codes: Key::Extended and its scan code.
bool keyWaiting();
char readKey();

} // namespace dos
