// Host processes for DOS programs. For the platform.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dos/descriptor.h"
#include "platform/dos/program.h"

namespace dos {

// What a parent hands its child beside the host environment that talo was given, each in a host
// variable that the child takes out of its own environment at its start.
// The tail keeps its blanks there, which the arguments cannot.
inline constexpr std::string_view TailVariable = "TALO_COMMAND_TAIL";
inline constexpr std::string_view EnvironmentVariable = "TALO_ENVIRONMENT";
inline constexpr std::string_view DepthVariable = "TALO_DEPTH";

struct Inheritance {
    std::string tail;
    int depth = 0; // of programs running one inside another, this one included
};

// What this program was handed. Outside any program of a machine, an empty tail at depth 0.
const Inheritance& inheritance();

// Takes the tail, the depth and the PC's environment over from the host environment.
void adoptInheritance();

// Everything that exec needs, made beforehand: after a fork, nothing may be allocated.
class Launch {
public:
    Launch(std::string_view program, std::string_view tail, int depth);
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;

    // Returns only on failure, with errno set.
    void execute() const;

    // The error for that errno.
    Error failure() const;

private:
    std::string program_;
    std::string path_;
    std::vector<std::string> arguments_;
    std::vector<std::string> variables_;
    std::vector<char*> argumentPointers_;
    std::vector<char*> variablePointers_;
};

// A running program. It is the machine's foreground until wait() returns.
class Child {
public:
    enum class Rank : std::uint8_t {
        First, // leads a process group, and is told when its parent dies
        Inner,
    };

    Child(const Launch& launch, File* output, Rank rank);

    int process() const { return process_; }

    // Puts what the child writes to its streams on the screen, until it has ended.
    ExitStatus wait();

private:
    Descriptor console_;
    int process_ = 0;
    int outerForeground_;
    std::uint64_t outerConsole_;
};

} // namespace dos
