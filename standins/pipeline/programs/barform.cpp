// barform: turns a bar description into a model.

#include "platform/dos/file.h"
#include "standins/pipeline/model/bar_description.h"
#include "standins/pipeline/model/model_file.h"
#include "standins/pipeline/programs/standin.h"

namespace standins {
namespace {

int barform(const dos::Arguments& arguments) {
    const auto files = operands(arguments, 2);
    // The model is read, parsed and encoded before writeFile is entered, so a description that
    // makes one of those steps throw leaves an existing output file as it was.
    dos::writeFile(files[1], encodeModel(parseBarDescription(dos::readTextFile(files[0]))));
    return tools::ExitCode::Success;
}

} // namespace
} // namespace standins

int main(int argc, char** argv) {
    return standins::standinMain(argc, argv, "barform", "inDetFile outPacFile", standins::barform);
}
