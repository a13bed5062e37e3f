// joinery: merges the second image over the first; with -s it shows the result.

#include "standins/pipeline/picture/display.h"
#include "standins/pipeline/picture/merged.h"
#include "standins/pipeline/programs/standin.h"

namespace standins {
namespace {

Offset offsetOption(tools::CommandLine& line) {
    // Negative distances are allowed, since the upper picture may start left of the lower one or
    // below it.
    const auto distance = [&] {
        return wholeNumber(line.value(), -MaxPictureSide, MaxPictureSide);
    };
    // Braces fix the order of the two calls, so -F 10 20 gives x 10 and y 20. As arguments in
    // parentheses they could run in either order.
    return {distance(), distance()};
}

int joinery(const dos::Arguments& arguments) {
    Offset offset;
    bool shown = false;
    tools::CommandLine line(arguments, 3, 3);
    while (const auto option = line.nextOption()) {
        switch (*option) {
        case 'F': offset = offsetOption(line); break;
        case 's': shown = true; break;
        case 'd': break;
        default: line.unknownOption();
        }
    }
    const std::vector<std::string>& files = line.positionals();
    ImageFile lower(files[0]);
    ImageFile upper(files[1]);
    // Keeps references to both files, which therefore have to outlive it.
    MergedPicture merged(lower, upper, offset);
    save(merged, files[2], "joinery");
    if (shown) {
        // Shows the saved file, because the merged picture has already been read to its end.
        showIfPossible(files[2]);
    }
    return tools::ExitCode::Success;
}

} // namespace
} // namespace standins

int main(int argc, char** argv) {
    return standins::standinMain(argc, argv, "joinery",
                                 "[-d] [-s] [-F x y] lowerImgFile upperImgFile outImgFile",
                                 standins::joinery);
}
