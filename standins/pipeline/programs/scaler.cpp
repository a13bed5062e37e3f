// scaler: resizes an image.

#include "standins/pipeline/picture/scaled.h"
#include "standins/pipeline/programs/standin.h"

namespace standins {
namespace {

int scaler(const dos::Arguments& arguments) {
    // Stays empty until -r is met, because there is no default size. If -r is repeated, the last
    // one counts.
    std::optional<Size> size;
    tools::CommandLine line(arguments, 2, 2);
    while (const auto option = line.nextOption()) {
        switch (*option) {
        case 'r': size = sizeOption(line); break;
        default: line.unknownOption();
        }
    }
    // Comes before the input is opened, and keeps the dereference below from meeting an empty
    // size.
    if (!size) {
        tools::usage();
    }
    ImageFile image(line.positionals()[0]);
    // Draws its lines from image while save runs, so image has to live until then.
    ScaledPicture scaled(image, *size);
    save(scaled, line.positionals()[1], "scaler");
    return tools::ExitCode::Success;
}

} // namespace
} // namespace standins

int main(int argc, char** argv) {
    return standins::standinMain(argc, argv, "scaler", "-r width height inImgFile outImgFile",
                                 standins::scaler);
}
