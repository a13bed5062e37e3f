// pillar: three-dimensional bar graphs, from typed heights or from a worksheet.

#include <chrono>

#include "apps/pillar/dialogs/main_menu.h"
#include "frontend/common/chain.h"
#include "frontend/common/startup.h"
#include "frontend/graphics/pointer.h"

namespace {

void Pillar(frontend::Workstation& station, const dos::Arguments& /*none*/) {
    frontend::ShowMaxAvail(std::chrono::seconds(1));
    station.Paths = frontend::LoadUserPaths();
    frontend::InitPointer(station);
    pillar::RunBarGraphMenu(station);
    frontend::ChainTo("pavo.exe");
}

} // namespace

int main(int argc, char** argv) { return frontend::FrontEndMain(argc, argv, Pillar); }
