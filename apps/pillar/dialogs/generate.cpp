/*
 * Turns the current graph into two model files in the work directory, one for the bars and one for
 * the base. A new graph first gets its geometry, heights and base shaders, while a loaded one is
 * used as it stands. Then barform.exe makes a model from each written description, and DOS
 * commands put a common header in front of it.
 */
#include "apps/pillar/dialogs/generate.h"

#include "apps/pillar/dialogs/errors.h"
#include "apps/pillar/dialogs/work_files.h"
#include "apps/pillar/graph/description.h"
#include "apps/pillar/graph/geometry.h"
#include "apps/pillar/graph/shaders.h"
#include "frontend/common/exec.h"
#include "frontend/common/files.h"
#include "frontend/common/text_screen.h"
#include "platform/dos/file.h"

namespace pillar {
namespace {

using namespace frontend;

const std::string BarDescriptionFile = "noname.det";
const std::string BaseDescriptionFile = "noname0.det";

void BuildNewGraph(BarGraph& graph, const BarDesign& design) {
    DrawTextWindow("GENERATING BAR GRAPH FOR TALO");
    WriteAt(NoticeColumn, NoticeRow, Colour::Yellow, "Working ...");
    BuildBarGeometry(graph, design);
    SetBarHeights(graph);
    AppendBaseShaders(graph, design);
}

// The descriptions, and the packet that is to head both models.
void WriteModelSources(const PathSettings& paths, const BarGraph& graph) {
    WriteTextLines(paths.WorkDirBS + BaseDescriptionFile, BarDescription(graph, Model::Base));
    WriteTextLines(paths.WorkDirBS + BarDescriptionFile, BarDescription(graph, Model::Bars));
    dos::writeFile(paths.WorkDirBS + "tmp3.tmp", BarModelHeader(graph));
}

bool PrependModelHeader(const PathSettings& paths, const std::string& name) {
    // The chain stops at the first failure, so the model is erased only after the joined copy was
    // made, and the rename then finds the name free. The /b matters because copy joins files as
    // text by default and would stop at a Ctrl-Z byte.
    const bool done = ChangeDirectory(paths.WorkDir) == 0 &&
                      RunCommand(paths, "copy tmp3.tmp/b+" + name + " tmp4.tmp>NUL") &&
                      RunCommand(paths, "erase " + name + ">NUL") &&
                      RunCommand(paths, "ren tmp4.tmp " + name + ">NUL");
    // Done after a failure too, because barform.exe is started by its bare name.
    ChangeDirectory(paths.StartDir);
    return done;
}

bool MakeModel(const PathSettings& paths, const std::string& description,
               const std::string& model) {
    ExecDos("barform.exe " + paths.WorkDirBS + description + " " + paths.WorkDirBS + model);
    return FileExists(paths.WorkDirBS + model) && PrependModelHeader(paths, model);
}

bool MakeModels(Workstation& station, const BarGraph& graph) {
    const PathSettings& paths = station.Paths;
    const bool described = Attempt(station, [&] { WriteModelSources(paths, graph); });
    // The bars go first, and the base is tried only if they succeeded. Both calls read tmp3.tmp,
    // so it must outlast the first.
    const bool made = described && MakeModel(paths, BarDescriptionFile, BarModelFile) &&
                      MakeModel(paths, BaseDescriptionFile, BaseModelFile);
    RunCommand(paths, "erase " + paths.WorkDirBS + BarDescriptionFile + ">nul");
    RunCommand(paths, "erase " + paths.WorkDirBS + BaseDescriptionFile + ">nul");
    if (!made) {
        ShowError(station, "The models of the bar graph could not be made");
    }
    return made;
}

} // namespace

void GenerateBarGraph(Workstation& station, BarGraphState& state) {
    if (!state.LoadedFromFile) {
        BuildNewGraph(state.Graph, state.Design);
    }
    state.GraphMade = MakeModels(station, state.Graph);
    // Set whatever MakeModels returned; GraphMade alone tells whether it succeeded.
    state.CanSave = true;
    state.NothingUnsaved = false;
    console::clear();
}

} // namespace pillar
