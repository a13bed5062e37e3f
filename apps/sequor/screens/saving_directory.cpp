/*
 * Prompts for a directory name, vets it and stores it in the sequence options. With OnlineMode 1
 * the name is tried on disk first, and that trial is itself a change of directory, so the start
 * directory is restored before the options are written. A name that is turned down leaves
 * SavingDir and SavingDirBS as they were.
 */
#include "apps/sequor/screens/saving_directory.h"

#include "frontend/common/files.h"
#include "frontend/common/line_editors.h"
#include "frontend/common/notices.h"
#include "frontend/common/text_screen.h"
#include "frontend/common/waits.h"
#include "frontend/graphics/prompts.h"
#include "platform/dos/directory.h"

namespace sequor {

using namespace frontend;

namespace {

constexpr int MinDirectoryLength = 4;
constexpr int MaxDirectoryLength = 8;

std::string AskDirectoryName(Workstation& station, const std::string& current) {
    DrawNoticeScreen("CHANGE SUBDIRECTORY FOR SAVING FRAMES");
    Write(Colour::Yellow, "The current subdirectory for saving frames is ");
    Write(Colour::White, current);
    console::writeLine();
    WriteAt(NoticeColumn, console::cursorRow(), Colour::Yellow,
            "Enter new name of subdirectory (e.g. d:\\arch): ");
    return EditLineWithHistory(station, {}, -1, MaxDirectoryLength);
}

bool FindOrMakeDirectory(Workstation& station, const std::string& name) {
    if (ChangeDirectory(name) == 0) {
        return true;
    }
    if (!Confirm(station, {}, name + " does not exist. Make subdirectory?", NoticeColumn,
                 console::cursorRow() + 2)) {
        return false;
    }
    try {
        dos::makeDirectory(name);
        return true;
    } catch (const dos::Error&) {
        WriteAt(NoticeColumn, console::cursorRow() + 2,
                name + " can not be accessed, check path specification");
        WaitForKey();
        return false;
    }
}

} // namespace

void ChangeSavingDirectory(Workstation& station, SequenceOptions& options) {
    const std::string name = AskDirectoryName(station, options.SavingDir);
    // An empty entry fails on its length, as does `d:\` with 3 characters; `d:\a` with 4 is the
    // shortest that passes. The final backslash is refused because SavingDirBS gets its own below.
    if (Length(name) < MinDirectoryLength || name.ends_with('\\')) {
        Beep();
        return;
    }
    if (options.OnlineMode == 1 && !FindOrMakeDirectory(station, name)) {
        return;
    }
    ChangeDirectory(station.Paths.StartDir);
    options.SavingDir = name;
    options.SavingDirBS = name + '\\';
}

} // namespace sequor
