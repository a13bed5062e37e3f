/*
 * Shows the current input and output paths and asks for new ones. Each entry is tried out by
 * changing to that directory, and only one that works is stored in the caller's Directories. The
 * output path is asked for only if the input path was kept or replaced; a refused input ends the
 * dialog.
 */
#include "apps/ferrow/dialogs/directories.h"

#include "apps/ferrow/dialogs/entry_row.h"
#include "frontend/common/files.h"
#include "frontend/common/line_editors.h"
#include "frontend/common/text_screen.h"

namespace ferrow {

using namespace frontend;

namespace {

void DrawExplanation(const Directories& directories) {
    DrawTextWindow("PATHS FOR INPUT/OUTPUT FILES");
    WriteAt(Margin, 4, "This option is for the ");
    for (const char* option : {"Copy, ", "Erase, ", "Name change, or ", "6RN/PCX Conversion"}) {
        WriteHighlighted(option);
    }
    WriteAt(Margin, 5, "options. Use it for files that are not necessarily on the archive");
    WriteAt(Margin, 6, "subdirectory. Only the ");
    WriteHighlighted("Copy and ");
    WriteHighlighted("6RN/PCX options use the output path.");

    console::moveTo(Margin, 9);
    WriteHighlighted("The current input path is:  " + directories.Input, 1, 26);
    console::moveTo(Margin, 10);
    WriteHighlighted("The current output path is: " + directories.Output, 1, 27);
}

// False, with a bell, for an entry that is no directory.
bool AskDirectory(Workstation& station, int row, std::string_view prompt, std::string& directory) {
    ShowEnterHint(Quoted(directory));
    console::moveTo(Margin, row);
    const std::string entry = EditTextLine(station, prompt, 0, MaxPathLength);
    // A bare Enter keeps the present directory and writes it into the field, so that the row shows
    // what holds.
    if (entry.empty()) {
        console::write(directory);
    } else if (ChangeDirectory(entry) == 0) {
        directory = entry;
        // The trial has moved the current directory to the entry, so it is set back to StartDir at
        // once.
        ChangeDirectory(station.Paths.StartDir);
    } else {
        // The stored directory stays as it was, and the false result tells the dialog not to go
        // on.
        Beep();
        return false;
    }
    ClearEnterHint();
    return true;
}

} // namespace

void InputOutputPathsDialog(Workstation& station, Directories& directories) {
    DrawExplanation(directories);
    if (AskDirectory(station, 14, "Enter new path for input file:", directories.Input)) {
        AskDirectory(station, 15, "Enter new path for output file", directories.Output);
    }
}

} // namespace ferrow
