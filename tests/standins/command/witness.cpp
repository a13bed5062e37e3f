// A program for the command processor to run. It prints where it was found and its tail, and its
// first argument says how it ends: with that exit code, after a key, or killed.
#include <csignal>

#include "platform/base/text.h"
#include "platform/dos/program.h"

int main(int argc, char** argv) {
    return dos::programMain(argc, argv, [&](const dos::Arguments& arguments) {
        dos::print(base::toUpper(argv[0]) + "[" + dos::commandTail() + "]\r\n");
        const std::string ending = arguments.empty() ? "0" : arguments.front();
        if (ending == "wait") {
            dos::readKey();
        } else if (ending == "killed") {
            std::raise(SIGKILL);
        }
        return base::parseNumber<int>(ending).value_or(0);
    });
}
