// command.com: with /c it carries out one line, and without it is a prompt.
#include "platform/base/text.h"
#include "platform/dos/program.h"
#include "standins/command/interpreter.h"

namespace {

int process(const dos::Arguments& arguments) try {
    if (!dos::hasMachine()) {
        dos::printError("The command processor is started by talo: talo command\n");
        return 1;
    }
    dos::setBreakMode(dos::BreakMode::Unwind);
    dos::unwindOnShutdown();

    command::Interpreter interpreter;
    if (arguments.empty()) {
        interpreter.converse();
        return 0;
    }
    // Only two characters are compared, so "/cdir" is accepted like "/c dir".
    if (!base::equalIgnoringCase(arguments.front().substr(0, 2), "/c")) {
        dos::print("Usage: command [/c LINE]\r\n");
        return 1;
    }
    const std::string tail = dos::commandTail();
    // The line is cut from the command tail, because the arguments are already split into words.
    // The first argument begins with a slash, so the first slash is the one of /c: "/c dir /w"
    // gives " dir /w".
    return interpreter.runLine(tail.substr(tail.find('/') + 2));
} catch (const dos::Error& error) {
    dos::printError(std::string(error.what()) + "\r\n");
    return 1;
}

} // namespace

int main(int argc, char** argv) { return dos::programMain(argc, argv, process); }
