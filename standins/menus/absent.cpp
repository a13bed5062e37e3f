// Stands in for gantry, cadform and presetr, under whose names it is installed: it says that the
// program is missing and goes back to ferrow.
#include "frontend/common/chain.h"
#include "frontend/common/notices.h"
#include "frontend/common/startup.h"
#include "frontend/common/waits.h"
#include "platform/base/text.h"
#include "platform/dos/directory.h"

namespace standins {
namespace {

using namespace frontend;

void ReportAbsence(Workstation& station, std::string_view path) {
    const std::string name = base::toLower(dos::splitName(dos::splitPath(path).name).stem);
    DisableBreakUnlessChkmem();
    ShowNotice(station, base::toUpper(name), name + " is not part of this installation.");
    TakeWaitingKey(); // the scan code of a cursor key would choose from ferrow's menu
    ChainTo("ferrow.exe");
}

} // namespace
} // namespace standins

int main(int argc, char** argv) {
    return frontend::FrontEndMain(argc, argv, [&](frontend::Workstation& station, const auto&) {
        standins::ReportAbsence(station, argv[0]);
    });
}
