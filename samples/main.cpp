// Writes the default installation's settings and sample files into the folder that it is given.
#include <exception>

#include "platform/dos/program.h"
#include "samples/samples.h"

namespace samples {
namespace {

void WriteAll(const Template& target) {
    // In this order, since a later topic may build on the files of an earlier one.
    WriteSettings(target);
    WritePictures(target);
    WriteTextures(target);
    WriteBarGraph(target);
    WriteDemoSequence(target);
}

int Run(const dos::Arguments& arguments) {
    if (arguments.size() != 1) {
        dos::printError("Usage: make_samples FOLDER\n");
        return 2;
    }
    try {
        WriteAll(Template(arguments.front()));
        return 0;
    } catch (const std::exception& error) {
        dos::printError("make_samples: " + std::string(error.what()) + '\n');
        return 1;
    }
}

} // namespace
} // namespace samples

int main(int argc, char** argv) { return dos::programMain(argc, argv, samples::Run); }
