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

// ferrow's main menu passes gantry one letter, and its More options menu passes gantry the two
// directories and starts the other two. ferrow opens More options first when it is given "4".
bool CameFromMoreOptions(std::string_view name, const dos::Arguments& arguments) {
    return name != "gantry" || (!arguments.empty() && arguments.front().size() > 1);
}

void ReportAbsence(Workstation& station, std::string_view path, const dos::Arguments& arguments) {
    const std::string name = base::toLower(dos::splitName(dos::splitPath(path).name).stem);
    DisableBreakUnlessChkmem();
    ShowNotice(station, base::toUpper(name), name + " is not part of this installation.");
    TakeWaitingKey(); // the scan code of a cursor key would choose from ferrow's menu
    if (CameFromMoreOptions(name, arguments)) {
        ChainToWithArgs("ferrow.exe", "4");
    } else {
        ChainTo("ferrow.exe");
    }
}

} // namespace
} // namespace standins

int main(int argc, char** argv) {
    return frontend::FrontEndMain(
        argc, argv, [&](frontend::Workstation& station, const dos::Arguments& arguments) {
            standins::ReportAbsence(station, argv[0], arguments);
        });
}
