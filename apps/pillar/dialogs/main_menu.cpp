/*
 * Runs the menu loop around one BarGraphState, which lives as long as the loop. Each pass shows
 * the menu and hands the key to Obey, where the flags in the state decide whether displaying and
 * saving do anything. Creating and loading both ask about unsaved work, reset the state, erase the
 * old work files and then generate models, but loading reads the new file before it gives up the
 * old graph. Leaving erases the work files, so what was not saved is gone.
 */
#include "apps/pillar/dialogs/main_menu.h"

#include "apps/pillar/dialogs/design_menus.h"
#include "apps/pillar/dialogs/display.h"
#include "apps/pillar/dialogs/errors.h"
#include "apps/pillar/dialogs/generate.h"
#include "apps/pillar/dialogs/save.h"
#include "apps/pillar/dialogs/state.h"
#include "apps/pillar/dialogs/work_files.h"
#include "apps/pillar/graph/data_file.h"
#include "frontend/common/file_picker.h"
#include "frontend/common/menu.h"
#include "frontend/common/number_text.h"
#include "frontend/common/startup.h"
#include "frontend/graphics/prompts.h"

namespace pillar {
namespace {

using namespace frontend;

constexpr char ListHeightsKey = 'B'; // no item offers it

// Returns the key that Obey compares with the first letters of the items (C, L, M, S), or one of
// OtherKeys.
char ShowBarGraphMenu(Workstation& station, const BarGraphState& state) {
    const auto showCurrentFile = [&] {
        ShowMaxAvail();
        if (state.LoadedFromFile) {
            console::moveTo(40, 4);
            WriteHighlighted("Current file:");
            console::write(" (" + state.CurrentFileName + ")");
        }
    };
    const MenuScreen screen{
        .Title = "BAR GRAPH MENU",
        .Menu = ColumnMenu({"Create bar graph file ", "Load bar graph data file",
                            "Make and Display", "Save files created"}),
        .EscText = "MAIN MENU",
        .OtherKeys = {Key::Esc, ListHeightsKey},
        .Decorate = showCurrentFile,
    };
    return RunMenuScreen(station, screen);
}

// A user who wants to save the graph first is sent back to the menu.
bool MayReplaceGraph(Workstation& station, BarGraphState& state, std::string_view saveQuestion) {
    // With nothing to lose, no question is asked.
    if (state.NothingUnsaved) {
        return true;
    }
    if (Confirm(station, "", saveQuestion)) {
        return false;
    }
    // The answer No gives up the name only. The graph itself stays in the state until
    // DiscardGraph.
    state.CurrentFileName = "Noname";
    return true;
}

// Its models go with it, so there is nothing to display until the next graph is made.
void DiscardGraph(const PathSettings& paths, BarGraphState& state) {
    ResetBarGraph(state, ReadDefaultsRecord(paths));
    EraseBarWorkFiles(paths);
    // ResetBarGraph leaves this flag alone, so it is cleared here, along with the models that it
    // vouches for.
    state.GraphMade = false;
}

// The old graph goes before the design dialog opens, so giving up there does not bring it back.
// Only its heights remain, since ResetBarGraph keeps them.
void CreateGraph(Workstation& station, BarGraphState& state) {
    if (!MayReplaceGraph(station, state, "Save bar graph?")) {
        return;
    }
    DiscardGraph(station.Paths, state);
    if (DesignBarGraph(station, state.Graph, state.Design)) {
        GenerateBarGraph(station, state);
    }
}

// Nothing, after a notice, when the file cannot be used.
std::optional<BarGraph> ReadArchivedGraph(Workstation& station, const std::string& name) {
    const std::string path = station.Paths.ArchiveDirBS + name + ".dt1";
    std::optional<BarGraph> graph;
    // The message is for a file that could be read but that the parser turned down, which leaves
    // `graph` empty.
    if (FileExistsOrNotify(station, path) &&
        Attempt(station, [&] { graph = ReadBarGraphData(path); }) && !graph) {
        ShowError(station, name + ".dt1 is damaged, or is not a bar graph data file");
    }
    return graph;
}

// A cancelled picker or an unusable file leaves the present graph and its work files in place,
// since nothing is discarded until the new graph has been read.
void LoadGraph(Workstation& station, BarGraphState& state) {
    if (!MayReplaceGraph(station, state, "Save bar graph:")) {
        return;
    }
    const PickerDialog dialog{
        .Title = "FILENAME OF BAR GRAPH",
        .EnterText = "Bar Graph Menu",
        .Prompt = "Enter bar graph file: ",
    };
    const std::string name = PickFile(station, dialog, station.Paths.ArchiveDirBS + "*.dt1");
    if (name.empty()) {
        return;
    }
    if (const std::optional graph = ReadArchivedGraph(station, name)) {
        // Must come before the assignments below: the reset in it would clear the new graph, its
        // name and LoadedFromFile.
        DiscardGraph(station.Paths, state);
        state.Graph = *graph;
        state.LoadedFromFile = true;
        state.CurrentFileName = name;
        GenerateBarGraph(station, state);
    }
}

// Asks nothing until a graph can be saved. After that, a loaded graph passes without a question
// while Save.Data is on, but with Save.Data off the question comes for a saved graph too.
bool MayLeave(Workstation& station, const BarGraphState& state) {
    const bool onlyInMemory = !state.NothingUnsaved && !state.LoadedFromFile;
    const bool warn = state.CanSave && (onlyInMemory || !state.Save.Data);
    return !warn || Confirm(station, "", "Data file not saved. OK to exit");
}

// M without models, S without a graph to save, and Esc match no branch and do nothing here.
void Obey(Workstation& station, BarGraphState& state, char key) {
    if (key == 'C') {
        CreateGraph(station, state);
    } else if (key == 'L') {
        LoadGraph(station, state);
    } else if (key == 'M' && state.GraphMade) {
        DisplayBarGraph(station, state.Graph, state.Render);
    } else if (key == 'S' && state.CanSave) {
        RunSaveMenu(station, state);
    } else if (key == ListHeightsKey) {
        ShowBarHeights(state.Graph);
    }
}

} // namespace

void RunBarGraphMenu(Workstation& station) {
    BarGraphState state;
    console::setBackground(Colour::Blue);
    ResetBarGraph(state, ReadDefaultsRecord(station.Paths));

    char key = 0;
    do {
        key = ShowBarGraphMenu(station, state);
        // MayLeave is reached for Esc alone, and the answer No shows the menu again.
        Obey(station, state, key);
    } while (key != Key::Esc || !MayLeave(station, state));

    EraseBarWorkFiles(station.Paths);
}

void ShowBarHeights(const BarGraph& graph) {
    constexpr int Column = 63;
    constexpr int TitleRow = 3;

    if (graph.BarCount >= 2) {
        WriteAt(Column, TitleRow, "Bar Heights");
        for (int bar = 1; bar <= graph.BarCount; ++bar) {
            // Takes the last row of bars, which is the second one when a data file brought two.
            // Bar 1 goes on screen row 4 and bar 20 on row 23.
            const float height = graph.EnteredHeights(bar, graph.BarRows);
            WriteAt(Column, TitleRow + bar,
                    "Bar #" + IntToText(bar) + " = " + FixedPointText(height, 3, 2));
        }
    }
    console::moveTo(15, 25);
}

} // namespace pillar
