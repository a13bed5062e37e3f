/*
 * Runs a menu whose choices work on sets of images and files or hand over to another program.
 * MoreOptionsLoop holds the prompt flag and the input and output directories as its own state and
 * draws the menu anew after each choice. The dialogs get the flag as an argument, while the
 * directories go to the file operations and the converter only.
 */
#include "apps/ferrow/dialogs/more_options.h"

#include "apps/ferrow/dialogs/entry_row.h"
#include "apps/ferrow/dialogs/file_lists.h"
#include "apps/ferrow/dialogs/file_operations.h"
#include "apps/ferrow/dialogs/file_work.h"
#include "apps/ferrow/dialogs/merge.h"
#include "apps/ferrow/dialogs/resize.h"
#include "apps/ferrow/dialogs/texture_maps.h"
#include "apps/ferrow/dialogs/transparency_dialog.h"
#include "frontend/common/chain.h"
#include "frontend/common/defaults.h"
#include "frontend/common/menu.h"

namespace ferrow {

using namespace frontend;

namespace {

// Drawn on row 22, just above the prompt and directory settings on row 23.
void DrawSettingsBracket() {
    const std::string title = Glyph::HorizontalLine + std::string("For the Options above");
    WriteAt(Margin, 22, Colour::White,
            Glyph::TopLeft + title + Repeat(Glyph::HorizontalLine, 19) + Glyph::TopRight);
}

char MoreOptionsScreen(Workstation& station, bool promptFlag, const Directories& directories) {
    // FLI animations exist at 320 x 200 only.
    const std::string fli = station.Display.DisplayMode == ScreenMode::Vga320x200x256 ? "/FLI" : "";
    // The first two numbers are column and row. The first character of a text is the key that
    // MoreOptionsLoop switches on, so a reworded item needs its case changed too, and no two items
    // may begin alike.
    const MenuRecord menu{{
        {4, 4, "Merge 6RN files"},
        {4, 6, "Resize 6RN files"},
        {4, 8, "Shrink & filter 6RN files"},
        {4, 10, "Transparency change"},
        {4, 12, "6RN/PCX/FLC/TIF" + fli + " conversions"},
        {4, 14, "Copy files"},
        {4, 16, "Erase files"},
        {4, 18, "Name change"},
        {4, 20, "Use 0's to pad sequence names to 3 digits"},
        {4, 23, promptFlag ? "Prompt (YES)" : "Prompt (NO)"},
        {20, 23, "Directories (" + FromTo(directories.Input, directories.Output) + ")"},
        {40, 4, "Values for TALO defaults"},
        {40, 6, "Import DXF file"},
        {40, 8, "File directories"},
        {40, 10, "Load texture maps/regenerate samples"},
    }};
    return RunMenuScreen(station, {.Title = "MORE MISCELLANEOUS OPTIONS",
                                   .Menu = menu,
                                   .EscText = "UTILITIES MENU",
                                   .OtherKeys = {Key::Esc},
                                   .Decorate = DrawSettingsBracket});
}

// The prompt flag is the sign between the directories: d:\ar and e:\wk give d:\ar+e:\wk with
// prompting and d:\ar-e:\wk without.
std::string ConverterTail(bool promptFlag, const Directories& directories) {
    return directories.Input + (promptFlag ? '+' : '-') + directories.Output;
}

} // namespace

bool ReadPromptFlag(const PathSettings& paths) { return ReadDefaultsRecord(paths).PromptFlag; }

void MoreOptionsLoop(Workstation& station, bool promptFlag) {
    // Input and output both start as the archive each time the menu is entered.
    Directories directories{station.Paths.ArchiveDir, station.Paths.ArchiveDir};
    // Captured by reference, so a flag or directory changed in the menu counts for the next
    // operation.
    const auto onFiles = [&](FileOperation operation) {
        SequenceFileOperation(station, operation, promptFlag, directories);
    };

    for (;;) {
        switch (MoreOptionsScreen(station, promptFlag, directories)) {
        case 'M': MergeImagesDialog(station, promptFlag); break;
        case 'R': ResizeShrinkDialog(station, SizeChange::Resize, promptFlag); break;
        case 'S': ResizeShrinkDialog(station, SizeChange::Shrink, promptFlag); break;
        case 'T': TransparencyDialog(station, promptFlag); break;
        case '6': ChainToWithArgs("gantry.exe", ConverterTail(promptFlag, directories)); break;
        case 'C': onFiles(FileOperation::Copy); break;
        case 'E': onFiles(FileOperation::Erase); break;
        case 'N': onFiles(FileOperation::Rename); break;
        case 'U': onFiles(FileOperation::PadWithZeros); break;
        // The new value shows in the item's text when the menu is drawn again.
        case 'P': promptFlag = !promptFlag; break;
        case 'D': InputOutputPathsDialog(station, directories); break;
        case 'V': ChainTo("presetr.exe"); break;
        case 'I': ChainTo("cadform.exe"); break;
        case 'F': ListFilesByType(station); break;
        case 'L': TextureMapsLoop(station); break;
        // Esc comes here, as it has no case of its own.
        default: return;
        }
    }
}

} // namespace ferrow
