/*
 * Runs the main menu and sends each choice to its dialog, to another program or to the submenu of
 * further options. MainMenuLoop redraws the menu after each action and keeps what has to last
 * between them: the prompt flag, and whether the last work path was refused. The path settings
 * live in the station, so a path changed by a dialog is seen by the drawing code and by the
 * writing of the tools' files.
 */
#include "apps/ferrow/dialogs/main_menu.h"

#include "apps/ferrow/dialogs/conversion_dialog.h"
#include "apps/ferrow/dialogs/more_options.h"
#include "apps/ferrow/dialogs/path_change.h"
#include "apps/ferrow/dialogs/small_utilities.h"
#include "frontend/common/chain.h"
#include "frontend/common/menu_drawing.h"
#include "frontend/common/startup.h"

namespace ferrow {

using namespace frontend;

namespace {

void DrawMainMenu(const MenuRecord& menu, const PathSettings& paths) {
    DrawTextWindow("TALO UTILITIES", FullScreen, WindowStyle::Backdrop);
    ShowMaxAvail();
    DrawMenuGroupBox("Data/Output Paths", menu, 1, 46, 4);
    DrawMenuGroupBox("Miscellaneous Options", menu, 3, 71, 6);

    // A box draws one column of items; the second goes over its right half.
    for (const MenuItem& item : std::span(menu.Items).last(4)) {
        DrawBoxMenuItem(item, console::Columns - item.X);
    }

    // The paths go on rows 7 and 8, beside the two items they belong to, and are written after the
    // boxes so that these do not cover them. Padding to 20 columns gives both fields the same
    // width.
    console::setBackground(Colour::Black);
    WriteAt(31, 7, Colour::Yellow, ' ' + PadRight(paths.ArchiveDir, 20));
    WriteAt(31, 8, Colour::Yellow, ' ' + PadRight(paths.WorkDir, 20));
    ShowStatusLine("Select option:", "", "MAIN MENU");
}

char MainMenuScreen(Workstation& station) {
    // The first character of each text is the key that MainMenuLoop switches on, so texts and
    // cases must be changed together. The last four items form the right column that DrawMainMenu
    // draws separately; adding an item there means changing its count of 4.
    const MenuRecord menu{.Items = {{7, 7, "Archive directory path"},
                                    {7, 8, "Work directory path"},
                                    {6, 16, "Display 6RN or PCX file on screen"},
                                    {6, 17, "Resolution of image file"},
                                    {6, 18, "Print PCX file"},
                                    {6, 19, "6RN/TGA file conversions"},
                                    {46, 16, "Video resolution and format"},
                                    {46, 17, "External programs/DOS commands"},
                                    {46, 18, "Hard copy (print .BAT file)"},
                                    {46, 19, "More miscellaneous options"}},
                          .Style = WindowStyle::Backdrop};
    return RunMenuUntilAccepted(station, menu, {Key::Esc},
                                [&] { DrawMainMenu(menu, station.Paths); });
}

// Entering no path refreshes the tools in the present one, unless the last path was refused.
void ChangeWorkPath(Workstation& station, bool& lastPathRefused) {
    // A copy is needed, since the setting may hold the new directory after the dialog, and the
    // transfer is given both.
    const std::string earlierWorkDir = station.Paths.WorkDir;
    const PathOutcome outcome = ChangePathDialog(station, PathKind::Work);
    // With no entry the flag keeps its earlier value. After a refused path, a bare Enter therefore
    // transfers nothing; after an accepted one it transfers again.
    if (outcome != PathOutcome::NotEntered) {
        lastPathRefused = outcome == PathOutcome::Refused;
    }
    if (!lastPathRefused) {
        TransferToolSet(station.Paths, earlierWorkDir);
    }
}

} // namespace

void MainMenuLoop(Workstation& station, bool moreOptionsFirst) {
    const PathSettings& paths = station.Paths;
    // Read once, so the submenu gets the same flag however often it is opened.
    const bool promptFlag = ReadPromptFlag(paths);
    // The submenu comes before the first main menu, and leaving it leads on to that menu.
    if (moreOptionsFirst) {
        MoreOptionsLoop(station, promptFlag);
    }

    bool lastPathRefused = false;
    char key = 0;
    // Esc ends the loop only if no further key is waiting; otherwise the menu is shown again and
    // takes that key.
    do {
        key = MainMenuScreen(station);
        switch (key) {
        case 'A':
            ChangePathDialog(station, PathKind::Archive);
            // The file is written whatever the outcome of the dialog. Clearing the flag then lets
            // a bare Enter in the work path dialog transfer the tools again.
            WriteToolsEnvFile(paths);
            lastPathRefused = false;
            break;
        case 'W': ChangeWorkPath(station, lastPathRefused); break;
        case 'D': DisplayImageFile(station); break;
        case 'R':
        case 'P':
        // These three choices share one program, which is told by the letter in its argument which
        // of them was made.
        case 'V': ChainToWithArgs("gantry.exe", std::string{key}); break;
        case '6': ConvertImagesEntry(station); break;
        case 'E': RunDosCommand(station); break;
        case 'H': PrintBatchFrames(station); break;
        case 'M': MoreOptionsLoop(station, promptFlag); break;
        default: break;
        }
    } while (key != Key::Esc || console::keyWaiting());
}

} // namespace ferrow
