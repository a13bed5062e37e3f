/*
 * Renders a ball wearing a given texture map and places the picture in a library image in the
 * archive, where each map has its slot. RenderTextureSample makes the library if needed, clears
 * the slot, renders the ball through a chain of tools and merges it in. The steps hand files on by
 * fixed tmp names in the current directory, so the work directory must be current. Callers should
 * first check the map with IsMapInstalled and the model with CheckTextureBall.
 */
#include "apps/ferrow/dialogs/sample_rendering.h"

#include "apps/ferrow/core/path_names.h"
#include "apps/ferrow/core/texture_samples.h"
#include "frontend/common/exec.h"
#include "frontend/common/files.h"
#include "frontend/common/graphic_text.h"
#include "frontend/common/notices.h"
#include "frontend/common/waits.h"
#include "frontend/graphics/display.h"
#include "frontend/graphics/exec_qmx.h"

namespace ferrow {

using namespace frontend;

namespace {

// Two numbers as the tools take them on a command line, such as 640 480.
std::string Pair(int a, int b) { return std::to_string(a) + ' ' + std::to_string(b); }

std::string BallPath(const PathSettings& paths) {
    return PathIn(paths.ArchiveDir, TextureBallModel);
}

// Notices stand at the foot of a 640 x 480 screen, far below the last row of 320 x 200.
void MakeRoomForNotice(const DisplayConfig& display) {
    if (display.ModeHeight < LogicalScreen.ScreenHeight) {
        SetDisplayMode(ScreenMode::Vga640x480x16);
    }
}

void ShowBallNotice(Workstation& station, std::string_view trouble) {
    MakeRoomForNotice(station.Display);
    DrawGraphicWindow("");
    ShowPromptLine("", "MAIN MENU", "");
    DrawTextAt(1, 42, trouble);
    DrawTextAt(1, 43, "Reload it from your original texture map diskettes.");
    WaitKeyOrButton(station);
}

// Puts tmp4._rn into the slot. The new library is also left in tmp5._rn.
void PlaceInLibrary(Workstation& station, const std::string& library, const SampleSlot& slot) {
    // Joinery reads the library, so it writes to tmp5._rn, which is copied over the library only
    // if the merge succeeded.
    const bool merged =
        ExecQmx("joinery.exe -d -F " + Pair(slot.X, slot.Y) + ' ' + library + " tmp4._rn tmp5._rn");
    if (merged && !CopyFile(station.Paths, "tmp5._rn", library)) {
        MakeRoomForNotice(station.Display);
        ShowMessageBoxAndWait(station, "", library, " could not be written");
        // The notice may have switched modes, and the rendering goes on in the configured one.
        SetDisplayMode(station.Display.DisplayMode);
    }
}

// Into tmp4._rn.
void RenderBall(const PathSettings& paths, int mapNumber, const std::string& size) {
    // The model is changed in memory and written to the current directory, so the archive's copy
    // stays as it was.
    base::Bytes ball = dos::readFile(BallPath(paths));
    DressTextureBall(ball, mapNumber);
    dos::writeFile(TextureBallModel, ball);

    // With /b, DOS joins the files as binary data and does not stop at an end-of-file character.
    CopyFile(paths, "default.lit/b+txtrball._pl", "tmp1._pl");
    ExecQmx("blanker.exe");
    // Each tool from here on reads what the one before it wrote, so the order is fixed.
    ExecQmx("orrery.exe -v -A 2.00 tmp1._pl tmp2._pl");
    ExecQmx("lumora.exe tmp2._pl tmp3._pl");
    ExecQmx("trimvex.exe tmp3._pl tmp4._pl");
    ExecQmx("pictor.exe -d -r " + size + " -f AHSV  tmp4._pl tmp4._rn");
}

} // namespace

// Map 7 needs both txrmap.7 and txrdat.7.
bool IsMapInstalled(const PathSettings& paths, int mapNumber) {
    const std::string number = std::to_string(mapNumber);
    return FileExists(paths.ArchiveDirBS + "txrmap." + number) &&
           FileExists(paths.ArchiveDirBS + "txrdat." + number);
}

bool CheckTextureBall(Workstation& station) {
    const std::string ball = BallPath(station.Paths);
    if (!FileExists(ball)) {
        ShowBallNotice(station,
                       "The file TXTRBALL._PL is missing from your archicve subdirectory,");
        return false;
    }
    if (dos::File::open(ball).size() > MaxTextureBallSize) {
        ShowBallNotice(station, "The file TXTRBALL._PL in your archive subdirectory is too large,");
        return false;
    }
    return true;
}

void RenderTextureSample(Workstation& station, int mapNumber, std::string_view hint) {
    const PathSettings& paths = station.Paths;
    const ImageSize screen{station.Display.ModeWidth, station.Display.ModeHeight};
    // The slot and the library it lies in depend on the screen size as well as on the map.
    const SampleSlot slot = SlotOfMap(mapNumber, screen);
    const std::string library = paths.ArchiveDirBS + slot.Library;
    const std::string sampleSize = Pair(slot.Size.Width, slot.Size.Height);

    if (!FileExists(library)) {
        ExecQmx("canvasr.exe " + library + " 0 0 0 0 " + Pair(screen.Width, screen.Height));
    }
    ChangeDirectory(paths.WorkDir);

    // The ball has a clear background, through which an earlier sample would show.
    ExecQmx("canvasr.exe tmp4._rn 0 0 0 255 " + sampleSize);
    // The first placing clears the slot, the second after RenderBall fills it.
    PlaceInLibrary(station, library, slot);

    ShowMessageBox("", "Adding texture map " + std::to_string(mapNumber) + " to the library", hint);
    RenderBall(paths, mapNumber, sampleSize);
    PlaceInLibrary(station, library, slot);
    // The last merge left the whole new library in tmp5._rn, so this shows the new sample among
    // the others.
    ExecQmx("viewra.exe -d tmp5._rn");

    // These wildcards act on the current directory. It must be the work directory here, or the
    // archive's ball model and images could be deleted.
    RunCommand(paths, "del *._pl");
    RunCommand(paths, "del *._rn");
}

} // namespace ferrow
