/*
 * Frames a program's life: programMain() adopts what the parent passed on, runs the body and turns
 * an unwinding Break or Shutdown into the proper end. run() starts a child one level deeper and
 * waits for it, while chain() replaces this program at the same depth. Neither searches for its
 * program; findProgram() does that.
 */
#include "platform/dos/program.h"

#include <csignal>

#include "platform/base/text.h"
#include "platform/dos/child.h"
#include "platform/dos/directory.h"
#include "platform/machine/machine.h"

namespace dos {
namespace {

std::optional<std::string> programAt(const std::string& path) {
    if (base::contains(splitPath(path).name, '.')) {
        return isFile(path) ? std::optional(path) : std::nullopt;
    }
    for (const char* extension : {".com", ".exe", ".bat"}) {
        if (isFile(path + extension)) {
            return path + extension;
        }
    }
    return std::nullopt;
}

} // namespace

bool hasMachine() { return machine::find() != nullptr; }

int programMain(int argc, char** argv, const std::function<int(const Arguments&)>& body) {
    adoptInheritance();
    std::signal(SIGXFSZ, SIG_IGN); // a limit on file sizes is a full disk, and no crash
    try {
        return body(Arguments(argv + std::min(argc, 1), argv + argc));
    } catch (const Shutdown&) {
        return 0;
    } catch (const Break&) {
        // The parent tells a break from an exit code by the signal.
        std::signal(SIGINT, SIG_DFL);
        // With the default action back in place, the signal ends the process here.
        return std::raise(SIGINT);
    }
}

std::string commandTail() { return inheritance().tail; }

ExitStatus run(std::string_view program, std::string_view tail, File* output) {
    unwindOnShutdown(); // so that no child outlives its parent
    checkInterruption();
    const int depth = inheritance().depth + 1;
    // The first program that is refused would be at depth 17, with MaxDepth at 16.
    if (depth > MaxDepth) {
        throw Error(Code::NotEnoughMemory, program);
    }
    const ExitStatus status =
        Child(Launch(program, tail, depth), output, Child::Rank::Inner).wait();
    // A break or shutdown that came while the child ran takes precedence over its status.
    checkInterruption();
    return status;
}

void chain(std::string_view program, std::string_view tail) {
    checkInterruption();
    const Launch launch(program, tail, inheritance().depth);
    launch.execute();
    // Reached only when execute() could not replace the program.
    throw launch.failure();
}

std::optional<std::string> findProgram(std::string_view command) {
    const std::string name(command);
    // A drive or directory in the command, as in "A:EDIT", rules out the search along PATH.
    if (auto found = programAt(name); found || !splitPath(name).directory.empty()) {
        return found;
    }
    for (const std::string& directory : base::split(environment("PATH").value_or(""), ";")) {
        if (auto found = programAt(directory + (directory.ends_with('\\') ? "" : "\\") + name)) {
            return found;
        }
    }
    return std::nullopt;
}

} // namespace dos
