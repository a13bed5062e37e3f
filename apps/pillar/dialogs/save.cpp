/*
 * Lets the user switch the kinds of file on and off, asks for names, and puts the chosen files in
 * the archive. The models and the picture are copies of files that already exist under fixed
 * names, while the data file is written from the graph in memory. The switches are those in the
 * state itself, so they last from one save to the next until a reset. Only a written data file
 * marks the graph as saved.
 */
#include "apps/pillar/dialogs/save.h"

#include "apps/pillar/dialogs/errors.h"
#include "apps/pillar/dialogs/work_files.h"
#include "apps/pillar/graph/data_file.h"
#include "frontend/common/exec.h"
#include "frontend/common/files.h"
#include "frontend/common/line_editors.h"
#include "frontend/common/menu.h"
#include "frontend/common/text.h"
#include "frontend/common/waits.h"
#include "frontend/graphics/prompts.h"

namespace pillar {
namespace {

using namespace frontend;

char SaveBarGraphMenu(Workstation& station, const SaveFlags& flags) {
    const auto item = [](const std::string& text, bool on) {
        return text + (on ? " (YES)" : " (NO)");
    };
    const MenuScreen screen{
        .Title = "SAVE BAR GRAPH MENU",
        .Menu = ColumnMenu({
            item("Wireframe", flags.Wireframe),
            item("Rendered", flags.Rendered),
            item("Base for interpolation", flags.Base),
            item("Data file", flags.Data),
            item("All", flags.All()),
        }),
        .EnterText = "to continue",
        .EscText = "Bar Graph Menu",
        .OtherKeys = {Key::Enter, Key::Esc},
    };
    return RunMenuScreen(station, screen);
}

// True for Enter, false for Esc.
bool ChooseFiles(Workstation& station, SaveFlags& flags) {
    // The menu is built anew on each pass, so its YES and NO follow the switches. They are changed
    // in place, and Esc does not put them back.
    while (true) {
        switch (const char key = SaveBarGraphMenu(station, flags)) {
        case 'W': flags.Wireframe = !flags.Wireframe; break;
        case 'R': flags.Rendered = !flags.Rendered; break;
        case 'B': flags.Base = !flags.Base; break;
        case 'D': flags.Data = !flags.Data; break;
        // Turns everything on, and a second A does not turn it off again.
        case 'A': flags = {true, true, true, true}; break;
        default: return key == Key::Enter;
        }
    }
}

std::string AskBarName(Workstation& station) {
    DrawTextWindow("PROGRAM TO GENERATE BAR GRAPHS FOR TALO");
    console::moveTo(NoticeColumn, NoticeRow);
    std::string name = EditLineWithHistory(
        station, "Enter a name for bar file (e.g. \"barx\"): ", 0, 5, {.Remember = true});
    WriteAt(46, NoticeRow, Blanks(19));
    return name;
}

std::string AskBaseName(Workstation& station) {
    WriteAt(NoticeColumn, NoticeRow, "Enter a name for base interpolation file (e.g. \"basex\")");
    console::moveTo(NoticeColumn, NoticeRow + 1);
    return EditLineWithHistory(station, "or press return for no base interpolation file: ", 0, 6,
                               {.Remember = true});
}

// Asks only when the name is taken. A refusal marks the graph as unsaved, even if it was saved
// earlier, until a data file is written.
bool OverwriteAllowed(Workstation& station, BarGraphState& state, const std::string& name) {
    if (!FileExists(station.Paths.ArchiveDirBS + name) || ConfirmOverwrite(station, name)) {
        return true;
    }
    state.NothingUnsaved = false;
    return false;
}

void SaveCopy(Workstation& station, BarGraphState& state, const std::string& source,
              const std::string& name) {
    const std::string target = station.Paths.ArchiveDirBS + name;
    // A refusal to overwrite skips the copy without a message. Only a copy that fails is reported.
    if (OverwriteAllowed(station, state, name) && !CopyFile(station.Paths, source, target)) {
        ShowError(station, target + " could not be saved");
    }
}

// The result tells SaveBarGraph whether the graph may count as saved.
bool SaveDataFile(Workstation& station, BarGraphState& state, const std::string& name) {
    const auto write = [&] { WriteBarGraphData(state.Graph, station.Paths.ArchiveDirBS + name); };
    return OverwriteAllowed(station, state, name) && Attempt(station, write);
}

void SaveImage(Workstation& station, BarGraphState& state, const std::string& name) {
    // The picture may not exist, as EraseBarWorkFiles removes it with the old graph and only a
    // rendering brings a new one. The user then gets a notice instead of a copy.
    if (const std::string image = station.Paths.ArchiveDirBS + ImageFile; FileExists(image)) {
        SaveCopy(station, state, image, name);
        return;
    }
    const std::string notice =
        name + " Not Created " + std::string(BareEnterGlyph) + " to continue";
    WriteAt(NoticeColumn, NoticeRow, Colour::Yellow, Blanks(70));
    WriteAt(NoticeColumn, NoticeRow, notice);
    // Other keys are swallowed, so the notice stays until Enter.
    while (WaitKeyOrButton(station) != Key::Enter) {
    }
}

void SaveBarGraph(Workstation& station, BarGraphState& state) {
    const std::string name = AskBarName(station);
    if (name.empty()) {
        // Without a name nothing is written, and the graph counts as unsaved.
        state.NothingUnsaved = false;
        return;
    }
    state.CurrentFileName = name;

    // A reference, so that switching Base off below also shows in the menu next time.
    SaveFlags& flags = state.Save;
    const std::string baseName = flags.Base ? AskBaseName(station) : "";
    // An empty answer means no base file.
    flags.Base = !baseName.empty();

    // With the names barx and basex the files are barx.pl, basex.pl, barx.dt1 and barx.6rn. Both
    // models end in .pl, so giving the same name twice brings up the overwrite question for the
    // second.
    if (flags.Wireframe) {
        SaveCopy(station, state, station.Paths.WorkDirBS + BarModelFile, name + ".pl");
    }
    if (flags.Base) {
        SaveCopy(station, state, station.Paths.WorkDirBS + BaseModelFile, baseName + ".pl");
    }
    const bool dataSaved = flags.Data && SaveDataFile(station, state, name + ".dt1");
    if (flags.Rendered) {
        SaveImage(station, state, name + ".6rn");
    }

    // The other files can all be made again from the data file.
    if (dataSaved) {
        state.NothingUnsaved = true;
    }
}

} // namespace

void RunSaveMenu(Workstation& station, BarGraphState& state) {
    // Enter with all switches off ends here, before a name is asked for.
    if (ChooseFiles(station, state.Save) && state.Save.Any()) {
        SaveBarGraph(station, state);
    }
}

} // namespace pillar
