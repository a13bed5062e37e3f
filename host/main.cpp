// talo: plays the PC on which the suite's programs run.
#include <iostream>
#include <vector>

#include "host/launch.h"
#include "host/signals.h"

// Both handlers fall through to the last line, so a usage error and a failed start give the same
// code, 125.
int main(int argc, char** argv) {
    constexpr int CannotStart = 125;
    try {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        const host::Options options = host::parseOptions(arguments);
        if (options.wantsHelp) {
            std::cout << host::helpText();
            return 0;
        }
        const int exitCode = host::launch(options);
        // Called once launch has returned, when its monitor and machine are already gone.
        host::endIfSignalled();
        return exitCode;
    } catch (const host::UsageError& error) {
        std::cerr << "talo: " << error.what() << "\nTry 'talo --help'.\n";
    } catch (const std::exception& error) {
        std::cerr << "talo: " << error.what() << '\n';
    }
    return CannotStart;
}
