/*
 * Installs texture maps from a diskette and renders the samples that show them. TextureMapsLoop
 * offers two ways: InstallTextureMap handles one map, and RegenerateAllSamples goes through those
 * already in the archive. Both switch to graphics, check the ball model, call RenderTextureSample
 * and finish with ReturnToMenus, which undoes the changes of screen mode and directory. The drive
 * and map number live in InstallTextureMap and are forgotten when its menu is left.
 */
#include "apps/ferrow/dialogs/texture_maps.h"

#include "apps/ferrow/core/texture_samples.h"
#include "apps/ferrow/dialogs/sample_rendering.h"
#include "frontend/common/exec.h"
#include "frontend/common/files.h"
#include "frontend/common/menu.h"
#include "frontend/common/notices.h"
#include "frontend/common/number_field.h"
#include "frontend/common/waits.h"
#include "frontend/graphics/display.h"
#include "frontend/graphics/pointer.h"

namespace ferrow {

using namespace frontend;

namespace {

// Limits what may be entered for an installation; regenerating stops at LastSampledMap instead.
constexpr int LastMapOnDisk = 50;
// Kept as text because it is both shown in the prompt and compared with the end of the volume
// label.
constexpr std::string_view LibraryDiskNumber = "10";

char RunColumnMenu(Workstation& station, const std::string& title,
                   const std::vector<std::string>& items) {
    return RunMenuScreen(
        station,
        {.Title = title, .Menu = ColumnMenu(items), .EscText = "Exit", .OtherKeys = {Key::Esc}});
}

char TextureMapsMenu(Workstation& station) {
    return RunColumnMenu(station, "INSTALL/REGENERATE TEXTURE MAPS",
                         {"Install a texture map", "Regenerate all texture map samples"});
}

// The current drive and number are part of the item texts, so the menu must be built again after
// each change.
char InstallTextureMapsMenu(Workstation& station, const std::string& drive, int mapNumber) {
    return RunColumnMenu(
        station, "INSTALL TEXTURE MAPS",
        {"Drive containing texture map to be loaded (" + drive + ")",
         "Number of texture map to be installed (" + std::to_string(mapNumber) + ")",
         "Start installation"});
}

std::optional<int> AskMapNumber(Workstation& station) {
    DrawTextWindow("");
    console::moveTo(NoticeColumn, NoticeRow);
    // The range in this text is written out, so it must be changed along with LastMapOnDisk.
    const std::string_view prompt = "Enter number of texture map to be installed (1 - 50): ";
    return EditNumberField(station, prompt, 1, LastMapOnDisk).Value;
}

char InsertDiskPrompt(const std::string& diskText, const std::string& drive) {
    DrawTextWindow("");
    WriteAt(NoticeColumn, NoticeRow, "Insert " + diskText + " in Drive " + drive);
    ShowStatusLine("", "to continue", "Exit");
    return ReadKeyEcho();
}

void ShowNoticeWithBell(std::string_view text) {
    DrawNoticeScreen();
    console::write(text);
    Beep();
    WaitForKey();
}

// The label ends the second line of what vol prints.
bool HoldsLibraryDisk(const PathSettings& paths, const std::string& drive) {
    // The output of vol goes through a file in the current directory. If that file does not
    // appear, the disk counts as the wrong one.
    RunCommand(paths, "vol " + drive + ">vol.tmp");
    if (!FileExists("vol.tmp")) {
        return false;
    }
    const std::vector<std::string> lines = ReadTextLines("vol.tmp");
    RunCommand(paths, "del vol.tmp");
    // The size is tested first because the output may have fewer than two lines.
    return lines.size() > 1 && lines[1].ends_with(LibraryDiskNumber);
}

// False when the user gives up.
bool WaitForLibraryDisk(const PathSettings& paths, const std::string& drive) {
    const std::string diskText =
        std::string("Texture Map Library Disk #").append(LibraryDiskNumber);
    // Enter checks the disk and Esc gives up; another key just brings the prompt back.
    for (;;) {
        const char key = InsertDiskPrompt(diskText, drive);
        if (key == Key::Esc) {
            return false;
        }
        if (key == Key::Enter) {
            if (HoldsLibraryDisk(paths, drive)) {
                return true;
            }
            ShowNoticeWithBell("Wrong Disk");
        }
    }
}

void ExtractMap(const PathSettings& paths, const std::string& drive, int mapNumber) {
    // Gives pkunzip a plain black screen for its output; the text screen is cleared again
    // afterwards.
    console::setTextColour(Colour::LightGrey);
    console::setBackground(Colour::Black);
    console::clear();
    // For map 7 the pattern is txr*.7, which covers the two files that IsMapInstalled looks for.
    ExecDos("pkunzip.exe -+ " + drive + "\\txr_1 " + paths.ArchiveDir + " txr*." +
            std::to_string(mapNumber));
    ClearTextScreen();
}

// Rendering leaves the work directory current, so StartDir is restored here along with text mode.
void ReturnToMenus(Workstation& station) {
    SetDisplayMode(ScreenMode::Text);
    SetPointerPosition(station, {CentreX, 10});
    ChangeDirectory(station.Paths.StartDir);
}

// Without the diskette, this still renews the sample of a map that is there already.
void StartInstallation(Workstation& station, const std::string& drive, int mapNumber) {
    if (WaitForLibraryDisk(station.Paths, drive)) {
        ExtractMap(station.Paths, drive, mapNumber);
    }
    // Graphics mode has to come first, since CheckTextureBall draws its notices on the graphics
    // screen. The ball is not checked unless the map is installed.
    SetDisplayMode(station.Display.DisplayMode);
    if (IsMapInstalled(station.Paths, mapNumber) && CheckTextureBall(station)) {
        RenderTextureSample(station, mapNumber, "");
    }
    ReturnToMenus(station);
}

void InstallTextureMap(Workstation& station) {
    std::string drive = "A:";
    int mapNumber = 1;
    for (;;) {
        switch (InstallTextureMapsMenu(station, drive, mapNumber)) {
        case 'D': drive = drive == "A:" ? "B:" : "A:"; break;
        // An entry without a number keeps the one chosen before.
        case 'N': mapNumber = AskMapNumber(station).value_or(mapNumber); break;
        case 'S': StartInstallation(station, drive, mapNumber); break;
        default: return;
        }
    }
}

void RegenerateAllSamples(Workstation& station) {
    SetDisplayMode(station.Display.DisplayMode);
    // One check serves the whole run, as the model is the same for all maps.
    if (CheckTextureBall(station)) {
        for (int mapNumber = 1; mapNumber <= LastSampledMap; ++mapNumber) {
            if (IsMapInstalled(station.Paths, mapNumber)) {
                RenderTextureSample(station, mapNumber, ", Esc to quit");
            }
            // Keys are looked for between maps, so a sample being rendered is finished and filed
            // before the run stops.
            if (TakeWaitingKey()) {
                break;
            }
        }
    }
    ReturnToMenus(station);
}

} // namespace

void TextureMapsLoop(Workstation& station) {
    for (;;) {
        switch (TextureMapsMenu(station)) {
        case 'I': InstallTextureMap(station); break;
        case 'R': RegenerateAllSamples(station); break;
        // Esc has no case of its own and leaves the loop here.
        default: return;
        }
    }
}

} // namespace ferrow
