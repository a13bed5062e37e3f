// blanker: clears the graphics screen, if that is what the display shows.

#include "standins/pipeline/picture/display.h"
#include "standins/pipeline/programs/standin.h"

namespace standins {
namespace {

int blanker(const dos::Arguments& arguments) {
    operands(arguments, 0);
    if (machine::Screen* const screen = findGraphicsScreen()) {
        blank(*screen);
    }
    return tools::ExitCode::Success;
}

} // namespace
} // namespace standins

int main(int argc, char** argv) {
    return standins::standinMain(argc, argv, "blanker", "", standins::blanker);
}
