/*
 * Reads the options into a model matrix and a set of camera changes, then takes the positionals.
 * Each letter is offered to the view options first and to the model options next, and one that
 * neither takes is refused. Both draw values from the same CommandLine, so the order of reading is
 * the order of typing.
 */
#include "tools/orrery/options.h"

#include "tools/lib/support/command_line.h"

namespace orrery {
namespace {

using tools::CameraFlag;
using tools::CommandLine;

float readNumber(CommandLine& line) { return static_cast<float>(tools::leadingReal(line.value())); }

tools::Vector readVector(CommandLine& line) {
    // The braces matter: they evaluate from left to right, which the arguments of a function call
    // need not do. So 1 2 3 is read as x = 1, y = 2, z = 3.
    return {readNumber(line), readNumber(line), readNumber(line)};
}

// These two give false for a letter that is not theirs.

bool readModelOption(char letter, CommandLine& line, Options& options) {
    // Each transformation is added to the matrix built so far, so repeated options accumulate and
    // their order counts.
    switch (letter) {
    case 't': catTrans(options.model, readVector(line)); return true;
    case 's': catScale(options.model, readVector(line)); return true;
    case 'x': tools::catXRotate(options.model, readNumber(line)); return true;
    case 'y': tools::catYRotate(options.model, readNumber(line)); return true;
    case 'z': tools::catZRotate(options.model, readNumber(line)); return true;
    case 'n': options.normals = tools::Normals::Keep; return true;
    default: return false;
    }
}

bool readViewOption(char letter, CommandLine& line, tools::Camera& change) {
    // Stores a value and flags it as given, which tells it apart from the defaults of newCamera.
    const auto give = [&](CameraFlag given, auto& field, auto value) {
        field = value;
        change.set(given);
        return true;
    };
    switch (letter) {
    // Sets nothing itself: the true result is what turns viewing on, as it does for the other view
    // letters.
    case 'v': return true;
    case 'O': return give(CameraFlag::EyeGiven, change.eye, readVector(line));
    case 'U': return give(CameraFlag::UpGiven, change.up, readVector(line));
    case 'A': return give(CameraFlag::AovDistGiven, change.aovDist, readNumber(line));
    case 'S': return give(CameraFlag::PpSizeGiven, change.ppSize, readNumber(line));
    case 'P':
    case 'p':
        // Written for both letters, so the later one wins whole: after -p 0 0 1 -P 0 0 5 the look
        // is (0, 0, 5) and no longer a direction.
        change.set(CameraFlag::LookIsDirection, letter == 'p');
        return give(CameraFlag::LookGiven, change.look, readVector(line));
    default: return false;
    }
}

} // namespace

Options readOptions(const dos::Arguments& arguments) {
    Options options;
    CommandLine line(arguments, 2, 3);
    while (const std::optional<char> letter = line.nextOption()) {
        if (readViewOption(*letter, line, options.cameraChange)) {
            options.viewing = true;
        } else if (!readModelOption(*letter, line, options)) {
            line.unknownOption();
        }
    }
    const std::vector<std::string>& positionals = line.positionals();
    options.input = positionals[0];
    options.output = positionals[1];
    if (positionals.size() > 2) {
        options.match = positionals[2];
    }
    return options;
}

} // namespace orrery
