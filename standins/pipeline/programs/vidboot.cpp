// vidboot: sets the display mode at the start of a sequence batch, and mode 0 at its end.

#include "standins/pipeline/picture/display.h"
#include "standins/pipeline/programs/standin.h"

namespace standins {
namespace {

int vidboot(const dos::Arguments& arguments) {
    const int mode = wholeNumber(operands(arguments, 1)[0], 0, LastDisplayMode);
    setDisplayMode(mode);
    // The Enter that has stopped a sequence is not meant for whoever reads the keyboard next.
    while (mode == 0 && dos::keyWaiting()) {
        dos::readKey();
    }
    return tools::ExitCode::Success;
}

} // namespace
} // namespace standins

int main(int argc, char** argv) {
    return standins::standinMain(argc, argv, "vidboot", "mode", standins::vidboot);
}
