/*
 * Three separate dialogs, each run from start to finish by one call: showing an archive image,
 * running a DOS command and printing frames of a batch file. The first and the last find their
 * file through PickArchiveFile, which works with names relative to the archive. In each, leaving a
 * question unanswered returns to the caller before anything is shown, run or printed.
 */
#include "apps/ferrow/dialogs/small_utilities.h"

#include "apps/ferrow/core/batch_listing.h"
#include "apps/ferrow/dialogs/entry_row.h"
#include "frontend/common/file_picker.h"
#include "frontend/common/kit_calls.h"
#include "frontend/common/line_editors.h"
#include "frontend/common/menu.h"
#include "frontend/common/notices.h"
#include "frontend/common/number_field.h"
#include "frontend/common/pcx_display.h"
#include "frontend/common/waits.h"
#include "frontend/graphics/display.h"
#include "frontend/graphics/exec_qmx.h"
#include "platform/base/text.h"
#include "platform/devices/printer.h"

namespace ferrow {

using namespace frontend;

namespace {

constexpr int MaxCommandLength = 128;
// The upper limit for both the first and the last frame to print.
constexpr int MaxBatchFrame = 600;

// The name, with its extension, of a file that the archive holds.
std::optional<std::string> PickArchiveFile(Workstation& station, const std::string& title,
                                           const std::string& kind, const std::string& extension) {
    const std::string& archive = station.Paths.ArchiveDirBS;
    const PickerDialog dialog{.Title = title,
                              .EnterText = "UTILITIES MENU",
                              .Prompt = "Enter name of " + kind + " file (e.g. enter " +
                                        Quoted("test") + " for " + Quoted("test" + extension) +
                                        "): "};
    // The picked name has no extension, so it is added both for the check and for the result: test
    // becomes test.bat.
    const std::string name = PickFile(station, dialog, archive + '*' + extension);
    if (name.empty() || !FileExistsOrNotify(station, archive + name + extension)) {
        return std::nullopt;
    }
    return name + extension;
}

// Returns P, 6 or Esc; the first two are the first characters of the items.
char ImageTypeMenu(Workstation& station) {
    return RunMenuScreen(station, {.Title = "SELECT FILE TYPE",
                                   .Menu = ColumnMenu({"PCX file", "6RN file"}),
                                   .EscText = "Exit",
                                   .OtherKeys = {Key::Esc}});
}

std::optional<FrameRange> AskFramesToPrint(Workstation& station, const std::string& file) {
    DrawTextWindow("FRAMES TO PRINT FR0M " + file);
    console::moveTo(Margin, 10);
    const auto first = EditNumberField(station, "Enter first frame: ", 1, MaxBatchFrame).Value;
    if (!first) {
        return std::nullopt;
    }
    console::moveTo(Margin, 12);
    // The first frame is the lower limit, so the range cannot run backwards: after 20, only 20 to
    // 600 is accepted.
    const auto last = EditNumberField(station, "Enter last frame: ", *first, MaxBatchFrame).Value;
    return last ? std::optional(FrameRange{*first, *last}) : std::nullopt;
}

} // namespace

void DisplayImageFile(Workstation& station) {
    const char key = ImageTypeMenu(station);
    if (key == Key::Esc) {
        return;
    }
    // Esc has been dealt with, so a key other than P means 6RN. The kind serves as both the
    // wording and the extension.
    const std::string kind = key == 'P' ? "PCX" : "6RN";
    const auto file = PickArchiveFile(station, "NAME OF FILE TO DISPLAY", kind, '.' + kind);
    if (!file) {
        return;
    }

    const std::string path = station.Paths.ArchiveDirBS + *file;
    if (key == 'P') {
        ShowPcxFile(path);
    } else {
        // Viewra needs the graphics mode set beforehand, whereas the PCX branch leaves the display
        // to ShowPcxFile.
        SetDisplayMode(station.Display.DisplayMode);
        ExecQmx("viewra.exe -d " + path);
    }
    // Holds the picture on the screen until the user has seen it; both kinds then leave graphics
    // mode together.
    WaitKeyOrButton(station);
    LeaveGraphicsMode();
}

void RunDosCommand(Workstation& station) {
    DrawTextWindow("PERFORM DOS COMMANDS OR RUN EXTERNAL PROGRAMS");
    ShowStatusLine("", "UTILITIES MENU", "");
    console::moveTo(Margin, 10);
    // Upper case lets the test below find FORMAT however it was typed. The command is also run in
    // this form.
    const std::string line = base::toUpper(
        EditTextLine(station, "Enter DOS command or program name:", 0, MaxCommandLength));
    // A line with FORMAT anywhere in it is dropped without a message, and an empty one means the
    // user changed their mind.
    if (line.empty() || base::contains(line, "FORMAT")) {
        return;
    }

    ClearTextScreen();
    // Going through the command processor makes built-in commands such as DIR work as well as
    // programs.
    ExecQmx(station.Paths.CommandProcessorPath + " /c " + line);
    ShowStatusLine("", "UTILITIES MENU", "");
    WaitKeyOrButton(station);
}

void PrintBatchFrames(Workstation& station) {
    DrawTextWindow("PRINT BATCH FILE");
    ShowStatusLine("", "UTILITIES MENU", "");
    const auto file = PickArchiveFile(station, "NAME OF FILE", ".bat", ".bat");
    // No file means no question about frames, so the one test below covers both answers.
    const auto frames = file ? AskFramesToPrint(station, *file) : std::nullopt;
    if (!frames) {
        return;
    }

    ClearTextScreen();
    const std::string listing =
        ListFrames(dos::readTextFile(station.Paths.ArchiveDirBS + *file), *frames);
    // The printer is opened only if the chosen frames gave some text.
    if (!listing.empty()) {
        dos::File lpt1 = printer::open();
        lpt1.write(listing);
        lpt1.close();
    }
}

} // namespace ferrow
