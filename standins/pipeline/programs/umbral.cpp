// umbral: gives a model's shadow, to be joined to the model that receives it. This one casts none.

#include "platform/dos/file.h"
#include "standins/pipeline/model/model_file.h"
#include "standins/pipeline/programs/standin.h"

namespace standins {
namespace {

int umbral(const dos::Arguments& arguments) {
    const auto files = operands(arguments, 2, "S");
    readScene(files[0]); // to refuse what is no model
    const std::string_view note = "No shadow";
    dos::writeFile(files[1], encodeNote(note, note.size()));
    return tools::ExitCode::Success;
}

} // namespace
} // namespace standins

int main(int argc, char** argv) {
    return standins::standinMain(argc, argv, "umbral", "-S inPacFile outPacFile", standins::umbral);
}
