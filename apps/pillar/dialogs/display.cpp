#include "apps/pillar/dialogs/display.h"

#include "apps/pillar/dialogs/effects_menu.h"
#include "apps/pillar/dialogs/errors.h"
#include "apps/pillar/dialogs/work_files.h"
#include "apps/pillar/graph/data_file.h"
#include "frontend/common/exec.h"
#include "frontend/common/files.h"
#include "frontend/common/menu.h"
#include "frontend/common/text.h"
#include "frontend/graphics/display.h"
#include "frontend/graphics/exec_qmx.h"
#include "frontend/graphics/prompts.h"
#include "platform/dos/directory.h"

// The tools are started by their bare names and work in the start directory, where they lie. One
// that fails is reported by ExecQmx, and the others run on whatever files there are.

namespace pillar {
namespace {

using namespace frontend;

char DisplayBarGraphMenu(Workstation& station) {
    const MenuScreen screen{
        .Title = "DISPLAY BAR GRAPH",
        .Menu = ColumnMenu({"Rendered ", "Wireframe"}),
        .EscText = "Bar Graph Menu",
        .OtherKeys = {Key::Esc},
    };
    return RunMenuScreen(station, screen);
}

// Copies the model into the start directory, with the default lights in front of it.
void FetchLitModel(const PathSettings& paths) {
    const std::string copy = paths.CommandProcessorPath + " /c copy ";
    ExecQmx(copy + paths.WorkDirBS + BarModelFile + ">nul");
    ExecQmx(copy + "default.lit/b+" + BarModelFile + " tempx1>nul");
    CopyFile(paths, "tempx1", BarModelFile);
    RunCommand(paths, "erase tempx*");
}

// From the lit model to the image, both in the start directory.
void RenderBarGraphFrame(const PathSettings& paths, const RenderSettings& settings) {
    ExecQmx("orrery.exe  " + BarModelFile + " tempfile.tmp");
    ExecQmx("orrery.exe " + ViewingOptions(settings) + " tempfile.tmp fram_mtx.tmp");
    ExecQmx("lumora.exe  fram_mtx.tmp fram_psh.tmp");
    ExecQmx("trimvex.exe " + ClippingOptions(settings) + " fram_psh.tmp fram_clp.tmp");
    ExecQmx("pictor.exe " + ScanConversionOptions(settings) + " fram_clp.tmp fram_img.tmp");

    // Wipes the row on which a renderer may report its progress, unless the picture stands there.
    if (!settings.NativeSize) {
        WriteAt(1, 22, Colour::LightGrey, std::string{' ', Glyph::VerticalLine} + Blanks(20));
    }

    if (settings.SuperSampling) {
        ExecQmx("meldar.exe -V 1 fram_img.tmp super.tmp");
        CopyFile(paths, "super.tmp", "fram_img.tmp");
        RunCommand(paths, "del super.tmp");
    }
    CopyFile(paths, "fram_img.tmp", ImageFile);
    if (settings.SuperSampling) {
        ExecQmx("viewra.exe -d " + ImageFile);
    }
    RunCommand(paths, "del *.tmp>nul");
}

bool ArchiveImage(const PathSettings& paths, const std::string& background) {
    if (background.empty()) {
        return CopyFile(paths, ImageFile, paths.ArchiveDir);
    }
    return ExecQmx("joinery.exe -d -s " + paths.ArchiveDirBS + background + ".6rn " + ImageFile +
                   " " + paths.ArchiveDirBS + ImageFile);
}

void MakeAndDisplay(Workstation& station, RenderChoices& choices) {
    const PathSettings& paths = station.Paths;
    const std::optional order = RunSpecialEffectsMenu(station, choices);
    if (!order) {
        return;
    }

    // If this render fails, the picture of an earlier graph must not pass for its result.
    if (FileExists(ImageFile) && !Attempt(station, [] { dos::removeFile(ImageFile); })) {
        return;
    }

    FetchLitModel(paths);
    SetDisplayMode(station.Display.DisplayMode);
    ExecQmx("blanker.exe");
    RenderBarGraphFrame(paths, ResetRenderSettings(choices));
    const bool archived = ArchiveImage(paths, order->BackgroundName);
    RunCommand(paths, "erase " + BarModelFile);
    WaitThenSetDisplayMode(station, ScreenMode::Text);

    if (!archived) {
        ShowError(station, "No new picture could be put into the archive");
    }
}

// c!rrent.pl keeps the model that was shown last. The first tool draws from it, so it is copied
// before the drawing, and a copy that fails leaves that tool nothing of this graph to draw.
void ShowWireframe(Workstation& station, const std::string& modelPath) {
    const PathSettings& paths = station.Paths;
    const bool copied = CopyFile(paths, modelPath, "c!rrent.pl");
    if (paths.SecondWireToolFlag) {
        // This one reads the model itself, and sees to the display mode and the wait.
        ExecQmx(paths.WorkDirBS + "sketchy2.exe " + modelPath + " -c");
    } else if (copied) {
        SetDisplayMode(ScreenMode::Vga640x480x16);
        ExecDos("sketchyg.exe c!rrent.pl -c");
        WaitThenSetDisplayMode(station, ScreenMode::Text);
    }
    if (!copied) {
        ShowError(station, modelPath + " could not be copied");
    }
}

} // namespace

void DisplayBarGraph(Workstation& station, const BarGraph& graph, RenderChoices& choices) {
    const char key = DisplayBarGraphMenu(station);
    if (key == Key::Esc) {
        return;
    }

    // A copy of the graph lies in the work directory while other programs have the machine.
    const std::string& work = station.Paths.WorkDirBS;
    if (!Attempt(station, [&] { WriteBarGraphData(graph, work + WorkDataFile); })) {
        return;
    }

    if (key == 'R') {
        MakeAndDisplay(station, choices);
    } else {
        console::setTextColour(Colour::Yellow);
        ShowWireframe(station, work + BarModelFile);
    }
    ChangeDirectory(station.Paths.StartDir);
}

} // namespace pillar
