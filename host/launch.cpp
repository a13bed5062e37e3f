/*
 * Carries out one run from the options to the exit code: it installs the files, makes the machine
 * and its environment, finds the program and leaves it to a monitor until that returns. The order
 * of steps in launch matters, as the search for the program uses the environment and the directory
 * set just before it.
 */
#include "host/launch.h"

#include <iostream>

#include "host/installation.h"
#include "host/pipe.h"
#include "host/signals.h"
#include "host/terminal/terminal.h"
#include "host/window/window.h"
#include "platform/base/text.h"
#include "platform/dos/directory.h"
#include "platform/machine/machine.h"

namespace host {
namespace {

std::filesystem::path templateFolder() {
    // An executable at /usr/bin/talo, with symbolic links resolved, gives /usr/share/talo.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "share/talo";
}

struct Invocation {
    std::string file;
    std::string tail;
};

Invocation resolve(const Options& options) {
    const auto file = dos::findProgram(options.program);
    if (!file) {
        throw std::runtime_error("there is no program " + options.program + " in " +
                                 dos::currentDirectory() + " or along the suite's PATH");
    }
    // A batch file is handed to COMSPEC: C:\GO.BAT with the tail " x" becomes the tail " /c
    // C:\GO.BAT x".
    if (base::toLower(*file).ends_with(".bat")) {
        return {dos::environment("COMSPEC").value_or(""), " /c " + *file + options.tail};
    }
    return {*file, options.tail};
}

std::unique_ptr<Monitor> openMonitor(Display display) {
    switch (display) {
    case Display::Window: return openWindow();
    case Display::Terminal: return openTerminal();
    case Display::Pipe: return openPipe();
    case Display::Automatic: break;
    }
    // Only the automatic choice falls back; for a display asked for by name, Unavailable passes to
    // the caller.
    for (const auto open : {openWindow, openTerminal}) {
        try {
            return open();
        } catch (const Unavailable&) {
            continue;
        }
    }
    return openPipe();
}

// As a shell tells it: 128 and the signal for a program that was interrupted or has crashed.
int exitCodeOf(dos::ExitStatus status) {
    if (status.ending == dos::Ending::Normal) {
        return status.code;
    }
    // SIGINT is 2, so a break gives 130.
    return 128 + (status.ending == dos::Ending::Break ? SIGINT : status.code);
}

} // namespace

int launch(const Options& options) {
    const std::filesystem::path home = installationHome();
    install(templateFolder(), home);
    const machine::Owner machine(home);
    setSuiteEnvironment();
    const SignalHandler signals = switchOffOnSignals();
    dos::enterDirectory(options.directory);
    // Resolved before the monitor opens, so a missing program throws before any display is taken
    // over.
    const Invocation invocation = resolve(options);

    std::unique_ptr<Monitor> monitor = openMonitor(options.display);
    dos::BootedProgram program(invocation.file, invocation.tail);
    const Parting parting = monitor->attend(program);
    const dos::ExitStatus status = program.stop();
    // Closes the display before the parting text goes to standard output.
    monitor.reset();

    std::cout << parting.text << std::flush;
    return parting.exitCode.value_or(exitCodeOf(status));
}

} // namespace host
