// sequor turns the run sheet that cantor hands over into a batch file that renders its frames.

#include "apps/sequor/files/hand_over.h"
#include "apps/sequor/screens/options_menu.h"
#include "frontend/common/chain.h"
#include "frontend/common/exec.h"
#include "frontend/common/startup.h"
#include "frontend/graphics/pointer.h"

namespace sequor {
namespace {

void RunSequor(frontend::Workstation& station, const dos::Arguments& /*arguments*/) {
    frontend::DisableBreakUnlessChkmem();
    station.Paths = frontend::LoadUserPaths();
    frontend::RunPatchProgram(station.Paths);
    frontend::InitPointer(station);

    const HandOver handOver = LoadRunSheetHandOver(station.Paths.WorkDirBS);
    try {
        RunSequenceOptionsMenu(station, handOver);
    } catch (...) {
        // A run-time error, a halt, or the suite being closed: the editor still gets its run sheet.
        SaveRunSheetHandOver(station.Paths.WorkDirBS, handOver);
        throw;
    }
    SaveRunSheetHandOver(station.Paths.WorkDirBS, handOver);
    frontend::ChainToWithArgs("cantor.exe", "sequor");
}

} // namespace
} // namespace sequor

int main(int argc, char** argv) { return frontend::FrontEndMain(argc, argv, sequor::RunSequor); }
