/*
 * Turns the words of the command line into an Options, and holds the usage text. Parsing goes once
 * from left to right: the words that begin with a dash are options, the first other word is the
 * program, and the rest becomes its tail. A wrong option ends the parsing with a UsageError,
 * whereas --help is only noted and the words after it are still checked.
 */
#include "host/options.h"

#include <map>

namespace host {
namespace {

void chooseDisplay(Options& options, const std::string& option) {
    static const std::map<std::string_view, Display> displays = {
        {"--window", Display::Window},
        {"--terminal", Display::Terminal},
        {"--pipe", Display::Pipe},
    };
    const auto found = displays.find(option);
    if (found == displays.end()) {
        throw UsageError("unknown option " + option);
    }
    // The same choice may come twice: "--pipe --pipe" passes, but "--pipe --window" throws,
    // because the display is already Pipe.
    if (options.display != Display::Automatic && options.display != found->second) {
        throw UsageError("choose only one of --window, --terminal and --pipe");
    }
    options.display = found->second;
}

} // namespace

Options parseOptions(std::span<const std::string> arguments) {
    Options options;
    auto next = arguments.begin();
    for (; next != arguments.end() && next->starts_with('-'); ++next) {
        if (*next == "--help") {
            options.wantsHelp = true;
        } else if (*next != "--dir") {
            chooseDisplay(options, *next);
        } else if (++next != arguments.end()) {
            // The condition above has stepped on to the value, which may itself begin with a dash.
            // The loop's own step then passes over it.
            options.directory = *next;
        } else {
            throw UsageError("--dir needs a DOS path");
        }
    }
    if (next != arguments.end()) {
        // If the options use up the arguments, the default program stays.
        options.program = *next++;
    }
    for (; next != arguments.end(); ++next) {
        options.tail += ' ' + *next;
    }
    return options;
}

std::string_view helpText() {
    return R"(Usage: talo [--window | --terminal | --pipe] [--dir DOSPATH] [PROGRAM [ARG...]]

Runs a program of the TALO suite: pavo, the main menu, unless you name another
or a batch file. "talo command" gives a DOS prompt.

  --window       show the screen in a window; closing it leaves the suite
  --terminal     show it in this terminal; Ctrl-Q leaves, Ctrl-Z suspends
  --pipe         no screen: each byte of standard input is a key, the tools'
                 output goes to standard error, and the last screen is printed
  --dir DOSPATH  start there instead of in C:\TALO
  --help         print this text

Without a choice talo takes the window when a display opens, else the terminal
when there is one, else the pipe. Ctrl-C goes to the running program, and the
middle mouse button counts as both buttons.

The drives are the folders a, b, c, d and e of $TALO_HOME, by default
~/.local/share/talo. Your models and images are in D:\AR.

The exit code is the last program's, or one of these:
    3  with --pipe, the program wanted a key after the last
  125  talo could not start the program
)";
}

} // namespace host
