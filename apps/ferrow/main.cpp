// ferrow: the suite's utilities.

#include "apps/ferrow/dialogs/main_menu.h"
#include "frontend/common/chain.h"
#include "frontend/common/exec.h"
#include "frontend/common/startup.h"

namespace {

// With one of these, a program that chains back returns the user to the More options menu.
bool AsksForMoreOptions(const dos::Arguments& arguments) {
    return !arguments.empty() &&
           (arguments[0] == "4" || arguments[0] == "I" || arguments[0] == "D");
}

void Body(frontend::Workstation& station, const dos::Arguments& arguments) {
    frontend::DisableBreakUnlessChkmem();
    station.Paths = frontend::LoadUserPaths();
    frontend::RunPatchProgram(station.Paths);
    ferrow::MainMenuLoop(station, AsksForMoreOptions(arguments));
    frontend::ChainTo("pavo.exe");
}

} // namespace

int main(int argc, char** argv) { return frontend::FrontEndMain(argc, argv, Body); }
