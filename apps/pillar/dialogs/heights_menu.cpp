#include "apps/pillar/dialogs/heights_menu.h"

#include <array>
#include <optional>
#include <vector>

#include "apps/pillar/dialogs/errors.h"
#include "apps/pillar/dialogs/worksheet_dialog.h"
#include "apps/pillar/graph/scaling.h"
#include "frontend/common/menu.h"
#include "frontend/common/number_field.h"
#include "frontend/common/number_text.h"

namespace pillar {
namespace {

using namespace frontend;

// The number of the ScaleMode is the index, so the order must match the enum. The blank after \x1D
// ends the escape, which would otherwise swallow the digits of 100.
constexpr std::array ScaleModeNames{
    "Relative to max and min",
    "Absolute: 0 \x1D 100",
    "Absolute: -100 \x1D 100",
};

ScaleMode NextScaleMode(ScaleMode mode) {
    // The length of the name list sets the wrap: with three names, 2 + 1 gives 0.
    return static_cast<ScaleMode>((static_cast<std::size_t>(mode) + 1) % ScaleModeNames.size());
}

char BarHeightsMenu(Workstation& station, ScaleMode mode) {
    const std::string scale = ScaleModeNames.at(static_cast<std::size_t>(mode));
    const MenuScreen screen{
        .Title = "LOAD LOTUS FILE",
        .Menu = ColumnMenu({
            "Load bar heights from Lotus file ",
            "Input bar heights from keyboard",
            "Scale (" + scale + ")",
        }),
        .EnterText = "To Continue",
        .EscText = "Select Bar Menu",
        .OtherKeys = {Key::Enter, Key::Esc},
    };
    return RunMenuScreen(station, screen);
}

// The first entry that is not a number ends the list.
std::vector<float> TypeHeights(Workstation& station) {
    DrawTextWindow("SELECT BAR HEIGHT");
    ShowStatusLine("Select option:", "to continue", "");

    std::vector<float> values;
    for (int bar = 1; bar <= MaxBars; ++bar) {
        // Bar 1 is asked for on row 4 and each further bar one row lower, so MaxBars also decides
        // how far down the screen the prompts reach.
        console::moveTo(4, 3 + bar);
        const std::string prompt =
            "Enter height for bar #" + IntToText(bar) + " (range -100 to 100): ";
        const std::optional value = EditNumberField(station, prompt, -100, 100).Value;
        if (!value) {
            break;
        }
        values.push_back(static_cast<float>(*value));
    }
    return values;
}

// Whatever goes wrong leaves the graph without bars, so that they have to be given again.
void SelectBarHeights(Workstation& station, BarGraph& graph, BarDesign& design,
                      HeightsSource source, ScaleMode mode) {
    // Cleared before anything is read, so that an early return leaves a count that Enter refuses
    // in ChooseHeights.
    graph.BarCount = 0;
    const std::optional<std::vector<float>> values =
        source == HeightsSource::Worksheet ? LoadLotusHeights(station) : TypeHeights(station);
    // Only the worksheet can give nothing here. Typing no number at all gives an empty list, which
    // still goes on to ScaleBarHeights.
    if (!values) {
        return;
    }
    switch (ScaleBarHeights(graph, design, *values, mode)) {
    case Scaling::Done: break;
    case Scaling::NotFinite: RefuseHeights(station, "Error: a cell holds no usable number"); break;
    case Scaling::TooLarge:
        RefuseHeights(station, "Error: the values are too large for an absolute scale");
        break;
    }
}

} // namespace

bool ChooseHeights(Workstation& station, BarGraph& graph, BarDesign& design,
                   HeightsSource& source) {
    ScaleMode mode = ScaleMode::Relative;
    bool asked = false;
    while (true) {
        switch (BarHeightsMenu(station, mode)) {
        case 'L':
            source = HeightsSource::Worksheet;
            asked = true;
            break;
        case 'I':
            SelectBarHeights(station, graph, design, source, mode);
            asked = true;
            break;
        case 'S': mode = NextScaleMode(mode); break;
        case Key::Enter:
            // After L alone the heights are those of the graph before, which nobody has scaled.
            if (asked && graph.BarCount != 0 && HeightsFit(graph)) {
                return true;
            }
            // A refused Enter changes nothing, and the menu comes up again.
            Beep();
            break;
        default: return false;
        }
    }
}

} // namespace pillar
