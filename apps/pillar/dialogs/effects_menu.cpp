/*
 * Runs the menu that settles how the next picture is rendered. Anti-aliasing and resolution are
 * changed directly in the caller's RenderChoices, while the background goes into a RenderOrder
 * that starts empty on each call. The menu is drawn again after each change, with labels made from
 * the current values. Enter hands back the order; Esc, or showing the picture that is already
 * there, gives nothing.
 */
#include "apps/pillar/dialogs/effects_menu.h"

#include <array>
#include <vector>

#include "apps/pillar/dialogs/work_files.h"
#include "frontend/common/file_picker.h"
#include "frontend/common/files.h"
#include "frontend/common/menu.h"
#include "frontend/common/notices.h"
#include "frontend/common/number_field.h"
#include "frontend/common/number_text.h"
#include "frontend/common/text.h"
#include "frontend/graphics/display.h"
#include "frontend/graphics/exec_qmx.h"
#include "frontend/graphics/prompts.h"

namespace pillar {
namespace {

using namespace frontend;

// The number of the enum value is the index, so the labels must stand in the order of
// AntiAliasing. If AntiAliasingTypes grows without a new label, the last entry is a null pointer
// and the compiler does not object.
constexpr std::array<const char*, AntiAliasingTypes> AntiAliasingLabels{"(NONE)", "(HORIZONTAL)",
                                                                        "(HORIZ/VERT)", "(SUPER)"};

AntiAliasing NextAntiAliasing(AntiAliasing type) {
    // The remainder wraps the last type round to the first: with four types, 3 + 1 gives 0, so
    // (SUPER) is followed by (NONE).
    return static_cast<AntiAliasing>((static_cast<int>(type) + 1) % AntiAliasingTypes);
}

std::string ResolutionText(Resolution size) { return IntToText(size.X) + " " + IntToText(size.Y); }

char SpecialEffectsScreen(Workstation& station, const RenderChoices& choices,
                          const std::string& background, bool imageExists) {
    const std::string antiAliasing =
        AntiAliasingLabels.at(static_cast<std::size_t>(choices.AntiAliasSetting));
    const Resolution size = choices.RenderResolution;

    // A resolution equal to ScreenResolution is shown as DEFAULT, even when its numbers were typed
    // in.
    std::vector<std::string> items{
        "Background (" + (background.empty() ? "none" : background) + ")",
        "Anti-aliasing type " + antiAliasing,
        "Resolution " + (size == ScreenResolution ? "DEFAULT" : "(" + ResolutionText(size) + ")"),
    };
    // The item is there only if ShowImage has a file to show.
    if (imageExists) {
        items.emplace_back("Display rendered bar graph");
    }
    const MenuScreen screen{
        .Title = "SPECIAL EFFECTS MENU",
        .Menu = ColumnMenu(items),
        .EnterText = "to continue",
        .EscText = "Bar Graph Menu",
        .OtherKeys = {Key::Enter, Key::Esc},
    };
    return RunMenuScreen(station, screen);
}

std::optional<int> AskPixels(Workstation& station, const std::string& axis, int row) {
    console::moveTo(4, row);
    const std::string prompt =
        "Enter " + axis + "-resolution (4 " + Glyph::LeftRightArrow + " 8192):";
    return EditNumberField(station, prompt, 4, 8192).Value;
}

Resolution EnterResolution(Workstation& station) {
    DrawTextWindow("");
    ShowStatusLine("", "MAIN MENU", "");
    WriteAt(4, 10,
            "The default resolution is " + ResolutionText(ScreenResolution) +
                ". Be sure that you have enough space on");
    WriteAt(4, 11, "the Work and Archive subdirectories for the rendered images.");
    WriteAt(4, 12, "For example, 4096 by 3072 image may require 5 megabytes to store.");

    // The two fields fall back differently. Without X only the width takes its default, but
    // without Y the width is dropped too: 4096 followed by no number gives ScreenResolution, not
    // 4096 by the default height.
    const int width = AskPixels(station, "X", 14).value_or(ScreenResolution.X);
    const std::optional height = AskPixels(station, "Y", 16);
    return height ? Resolution{width, *height} : ScreenResolution;
}

// Without a usable answer the choice stays as it is.
void PickBackground(Workstation& station, std::string& background) {
    const PickerDialog dialog{
        .Title = "FILENAME OF BACKGROUND",
        .EnterText = "MAIN MENU",
        .Prompt = "Enter name of background file: ",
    };
    const std::string& archive = station.Paths.ArchiveDirBS;
    const std::string name = PickFile(station, dialog, archive + "*.6RN");
    // The name is kept bare. Directory and extension are added here for the check, and whoever
    // opens the file must add them again. No branch of the menu empties the name, so a background
    // can be replaced but not taken back during this call.
    if (!name.empty() && FileExistsOrNotify(station, archive + name + ".6rn")) {
        background = name;
    }
}

void ShowImage(Workstation& station, const std::string& path) {
    // The mode is set before the viewer starts, and text mode returns only after the wait, so that
    // the picture stays visible until then.
    SetDisplayMode(station.Display.DisplayMode);
    ExecQmx(station.Paths.WorkDirBS + "viewra.exe -d " + path);
    WaitThenSetDisplayMode(station, ScreenMode::Text);
}

} // namespace

std::optional<RenderOrder> RunSpecialEffectsMenu(Workstation& station, RenderChoices& choices) {
    const std::string lastImage = station.Paths.ArchiveDirBS + ImageFile;
    // One look before the loop is enough, as no item of the menu makes or removes the picture.
    const bool imageExists = FileExists(lastImage);

    RenderOrder order;
    while (true) {
        switch (SpecialEffectsScreen(station, choices, order.BackgroundName, imageExists)) {
        case 'B': PickBackground(station, order.BackgroundName); break;
        case 'A': choices.AntiAliasSetting = NextAntiAliasing(choices.AntiAliasSetting); break;
        case 'R': choices.RenderResolution = EnterResolution(station); break;
        case 'D': ShowImage(station, lastImage); return std::nullopt;
        case Key::Enter: return order;
        default: return std::nullopt;
        }
    }
}

} // namespace pillar
