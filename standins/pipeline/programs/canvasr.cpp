// canvasr: makes an image of one colour.

#include "standins/pipeline/programs/standin.h"

namespace standins {
namespace {

int canvasr(const dos::Arguments& arguments) {
    // The output comes first, then four colour values, then width and height.
    const auto words = operands(arguments, 7);
    const Pixel colour{byteNumber(words[1]), byteNumber(words[2]), byteNumber(words[3]),
                       byteNumber(words[4])};
    // Holds just the size and the colour. The pixels arise line by line in save, after every
    // number has been parsed.
    PlainPicture canvas(pictureSize(words[5], words[6]), colour);
    save(canvas, words[0], "canvasr");
    return tools::ExitCode::Success;
}

} // namespace
} // namespace standins

int main(int argc, char** argv) {
    return standins::standinMain(
        argc, argv, "canvasr", "outImgFile red green blue opacity width height", standins::canvasr);
}
