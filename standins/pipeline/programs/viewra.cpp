// viewra: shows an image on the graphics screen, and leaves it there.

#include "standins/pipeline/picture/display.h"
#include "standins/pipeline/programs/standin.h"

namespace standins {
namespace {

int viewra(const dos::Arguments& arguments) {
    ImageFile image(operands(arguments, 1, "d")[0]);
    show(image, graphicsScreen());
    return exitCodeAfterFrame();
}

} // namespace
} // namespace standins

int main(int argc, char** argv) {
    return standins::standinMain(argc, argv, "viewra", "[-d] inImgFile", standins::viewra);
}
