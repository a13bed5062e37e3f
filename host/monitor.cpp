/*
 * Tells whether the program still runs, and gathers the text it leaves on the screen, without the
 * blank lines around it.
 */
#include "host/monitor.h"

#include "host/screen_text.h"
#include "platform/machine/machine.h"

namespace host {

bool isRunning(const dos::BootedProgram& program) {
    return !program.ended() && !machine::current().switchedOff;
}

Parting lastWords() {
    if (machine::current().switchedOff) {
        return {};
    }
    const std::string text = screenText(machine::current().screen);
    const std::size_t first = text.find_first_not_of('\n');
    if (first == std::string::npos) {
        return {};
    }
    // Keeps one closing newline: in "\n\nAB\n" first is 2 and the last letter at 3, so 3
    // characters are taken, "AB\n".
    return {text.substr(first, text.find_last_not_of('\n') + 2 - first)};
}

} // namespace host
