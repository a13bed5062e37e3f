/*
 * Holds the current tool and runs a tool's body in a fixed frame. toolMain notes the program's
 * path and leads through programMain to runTool, which makes the tool current, sets up Ctrl-C if
 * asked and calls runStamped. Failures become exit codes on the way out: runStamped turns lack of
 * memory and dos errors into Fatal, while runTool handles Exit and, for a tool that asks for it,
 * Break.
 */
#include "tools/lib/support/tool.h"

#include <new>
#include <utility>

#include "tools/lib/support/at_args.h"
#include "tools/lib/support/error.h"
#include "tools/lib/support/timer.h"

namespace tools {
namespace {

Tool current;
std::string_view argv0;

int interruptHandler() {
    dos::setBreakMode(dos::BreakMode::Ignore);
    return ExitCode::Interrupted;
}

int runStamped(const dos::Arguments& arguments, const ToolBody& body) {
    try {
        initTime();
        stamp(formatted("%s begin", current.name));
        // Argument files are expanded inside the try, so a dos error there is reported under the
        // tool's name.
        const int code = body(initAtArgs(arguments));
        if (current.handlesInterrupt) {
            dos::checkInterruption(); // one behind the last large read or write counts as well
        }
        stamp(formatted("%s end", current.name));
        return code;
    } catch (const std::bad_alloc&) {
        Error("%s: out of memory\n", current.name);
    } catch (const dos::Error& error) {
        Error("%s: %s\n", current.name, error.what());
    }
    return ExitCode::Fatal;
}

} // namespace

// The former tool is kept and put back, so scopes can nest as long as they end in reverse order.
ToolScope::ToolScope(const Tool& tool) : outer_(std::exchange(current, tool)) {}

ToolScope::~ToolScope() { current = outer_; }

const Tool& currentTool() { return current; }

std::string_view getPgmName() { return current.name; }

// The path is empty when runTool was called without toolMain, or when argc was 0.
std::string_view getArgv0Name() { return argv0.empty() ? current.name : argv0; }

int runTool(const Tool& tool, const dos::Arguments& arguments, const ToolBody& body) {
    const ToolScope scope(tool);
    resetErrorChannel();
    try {
        if (tool.handlesInterrupt) {
            ourInit();
        }
        return runStamped(arguments, body);
    } catch (const Exit& exit) {
        return exit.code;
    } catch (const dos::Break&) {
        if (!tool.handlesInterrupt) {
            throw;
        }
        return interruptHandler();
    }
}

int toolMain(int argc, char** argv, const Tool& tool, const ToolBody& body) {
    argv0 = argc > 0 ? argv[0] : "";
    return dos::programMain(argc, argv, [&](const dos::Arguments& arguments) {
        return runTool(tool, arguments, body);
    });
}

void ourInit() {
    try {
        dos::setBreakMode(dos::BreakMode::Unwind);
    } catch (const std::runtime_error&) {
        Error("ourInit: Couldn't initialize interrupt handler\n");
        ourExit(ExitCode::NoInterruptHandler);
    }
}

void usage() {
    Error("%s", current.usage);
    ourExit(ExitCode::Usage);
}

void version(std::initializer_list<std::string_view> furtherLines) {
    Error("%s\n", current.name);
    // The product line is itself a format: "Tessarine %s M5" with V3.21 gives "Tessarine V3.21
    // M5".
    Error("\t%s\n", formatted(current.productLine, current.version));
    for (const std::string_view line : furtherLines) {
        Error("\t%s\n", line);
    }
    Error("\n");
    usage();
}

} // namespace tools
