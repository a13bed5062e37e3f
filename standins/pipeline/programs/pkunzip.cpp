// pkunzip: extracts the members of a zip archive that match a pattern.

#include <stdexcept>

#include "platform/dos/directory.h"
#include "standins/pipeline/programs/standin.h"
#include "standins/pipeline/unzip/unzip.h"

namespace standins {
namespace {

int pkunzip(const dos::Arguments& arguments) {
    const auto words = operands(arguments, 3, "+");
    // Looks at the last part of the path alone, so a dot in a directory name does not count. The
    // archive parts becomes parts.zip, while parts.exe stays as it is.
    const bool hasExtension = !dos::splitName(dos::splitPath(words[0]).name).extension.empty();
    const std::string archive = hasExtension ? words[0] : words[0] + ".zip";

    // The pattern goes before the directory here, the reverse of their order on the command line.
    const std::vector<std::string> names = unzip(archive, words[2], words[1]);
    // A pattern that matches nothing is an error, not an empty success.
    if (names.empty()) {
        throw std::runtime_error(archive + " holds no " + words[2]);
    }
    for (const std::string& name : names) {
        dos::print("Extracted " + name + '\n');
    }
    return tools::ExitCode::Success;
}

} // namespace
} // namespace standins

int main(int argc, char** argv) {
    return standins::standinMain(argc, argv, "pkunzip", "[-+] archive directory pattern",
                                 standins::pkunzip);
}
