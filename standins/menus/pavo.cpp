// Stands in for the suite's main menu.
#include "frontend/common/chain.h"
#include "frontend/common/menu.h"
#include "frontend/common/startup.h"
#include "frontend/graphics/pointer.h"

namespace standins {
namespace {

using namespace frontend;

void LeavePlainScreen() {
    console::setBackground(Colour::Black);
    console::setTextColour(Colour::LightGrey);
    console::clear();
}

void Pavo(Workstation& station, const dos::Arguments& /*arguments*/) {
    const MenuScreen mainMenu{
        .Title = "TALO MAIN MENU",
        .Menu = ColumnMenu({"Bar graphs", "Generate an animated sequence", "Utilities"}),
        .EscText = "Leave TALO",
        .OtherKeys = {Key::Esc},
    };
    DisableBreakUnlessChkmem();
    InitPointer(station); // for ferrow too, which takes the pointer as it finds it
    for (;;) {
        switch (RunMenuScreen(station, mainMenu)) {
        case 'B': ChainTo("pillar.exe"); break;
        case 'G': ChainTo("cantor.exe"); break;
        case 'U': ChainTo("ferrow.exe"); break;
        default: LeavePlainScreen(); return;
        }
    }
}

} // namespace
} // namespace standins

int main(int argc, char** argv) { return frontend::FrontEndMain(argc, argv, standins::Pavo); }
