/*
 * Leads the user from the dimensions of a bar graph through its heights to its colours, filling in
 * the graph and the design on the way. The heights come before the colours because one colour is
 * picked for each bar, and the heights step succeeds only with a bar count other than zero.
 * Leaving the heights menu goes back to the dimensions, and Esc there gives up. Answers are
 * written straight into graph and design, so giving up does not undo them.
 */
#include "apps/pillar/dialogs/design_menus.h"

#include "apps/pillar/dialogs/heights_menu.h"
#include "apps/pillar/dialogs/palette_picker.h"
#include "apps/pillar/graph/scaling.h"
#include "apps/pillar/graph/shaders.h"
#include "frontend/common/kit_calls.h"
#include "frontend/common/menu.h"
#include "frontend/common/number_field.h"
#include "frontend/common/number_text.h"
#include "frontend/common/text.h"
#include "frontend/graphics/display.h"
#include "frontend/graphics/prompts.h"

namespace pillar {
namespace {

using namespace frontend;

// --- Dimensions

constexpr int PromptRow = 20;

std::string BaseLabel(BaseType type) {
    switch (type) {
    case BaseType::Square: return "  (SQUARE) ";
    case BaseType::Monument: return "  (MONUMENT) ";
    default: return "  (NO BASE) ";
    }
}

// Goes round from square to monument to none and back to square, so choosing the item three times
// restores the base.
BaseType NextBaseType(BaseType type) {
    switch (type) {
    case BaseType::Square: return BaseType::Monument;
    case BaseType::Monument: return BaseType::None;
    default: return BaseType::Square;
    }
}

char BarDimensionsMenu(Workstation& station, const BarGraph& graph, const BarDesign& design) {
    const MenuScreen screen{
        .Title = "SELECT BAR DIMENSIONS",
        .Menu = ColumnMenu({
            "Area of bar graph",
            "Depth of bar (" + IntToText(Round(design.Depth)) + ")",
            "Space between bars (" + IntToText(design.Spacing) + ")",
            "Base Type" + BaseLabel(graph.BaseLetter),
        }),
        .EnterText = "to continue",
        .EscText = "Bar Graph menu",
        .OtherKeys = {Key::Enter, Key::Esc},
    };
    return RunMenuScreen(station, screen);
}

// The rectangle is dragged in graphics mode, which is left before returning because the caller
// goes on with a text menu.
WorldRegion SelectRegion(Workstation& station) {
    SetDisplayMode(ScreenMode::Vga640x480x16);
    const PixelRect pixels = DragRectangle(station, "REGION TO BE USED FOR BAR GRAPH");
    LeaveGraphicsMode();
    return RegionOfPixels(pixels);
}

// An answer without a number gives the standard length, not the one set before: with a depth of
// 500 already chosen, it sets the depth back to 2000.
int AskLength(Workstation& station, const std::string& what, int max, int standard) {
    const std::string prompt = "Enter " + what + " (Range: 0 " + Glyph::LeftRightArrow + " " +
                               IntToText(max) + ", Default = " + IntToText(standard) + "): ";
    console::moveTo(4, PromptRow);
    return EditNumberField(station, prompt, 0, max).Value.value_or(standard);
}

// True for Enter, false for Esc.
bool ChooseDimensions(Workstation& station, BarGraph& graph, BarDesign& design) {
    while (true) {
        const char key = BarDimensionsMenu(station, graph, design);
        // Blanks columns 4 to 77 of the row that AskLength uses, so that its question starts on an
        // empty row.
        WriteAt(4, PromptRow, Blanks(74));
        switch (key) {
        case 'A': graph.Region = SelectRegion(station); break;
        case 'D': design.Depth = AskLength(station, "depth of bar", 8000, 2000); break;
        case 'S':
            design.Spacing = AskLength(station, "distance between each bar", 1000, 300);
            break;
        case 'B': graph.BaseLetter = NextBaseType(graph.BaseLetter); break;
        default: return key == Key::Enter;
        }
    }
}

// --- Colours

enum class ColourChoice : std::uint8_t { Default, Selected };

constexpr std::string_view ColoursTitle = "SELECT BAR COLORS";

// The design keeps an opacity and not the percentage that was typed, so the number shown here is
// worked back from it.
std::string TransparencyLabel(std::uint8_t opacity) {
    switch (opacity) {
    case Opaque: return " (OPAQUE)";
    case Clear: return " (CLEAR)";
    default: return " (" + IntToText(PercentOfOpacity(opacity)) + "%)";
    }
}

char BarColoursMenu(Workstation& station, ColourChoice choice, const BarDesign& design) {
    const std::string choiceLabel = choice == ColourChoice::Selected ? " (SELECT) " : " (DEFAULT) ";
    const MenuScreen screen{
        .Title = std::string(ColoursTitle),
        .Menu = ColumnMenu({
            "Color selection" + choiceLabel,
            "Transparency " + TransparencyLabel(design.Transparency),
        }),
        .EnterText = "to continue",
        .OtherKeys = {Key::Enter},
    };
    return RunMenuScreen(station, screen);
}

void SelectColours(Workstation& station, BarGraph& graph, BarDesign& design) {
    DrawTextWindow(ColoursTitle);
    WriteAt(4, 10, "Select one color for each bar ");
    PickedBarColours(graph, design, SelectBarColours(station, graph.BarCount));
    // Without a base no colour is asked for, and design.BaseColour keeps the value it had.
    if (graph.BaseLetter != BaseType::None) {
        design.BaseColour = SelectBaseColour(station);
    }
}

std::uint8_t AskTransparency(Workstation& station) {
    WriteAt(4, 12, "Enter transparency as percent ");
    console::moveTo(5, 13);
    const NumberEntry percent =
        EditNumberField(station, "(e.g. 0 = opaque, 100 = clear): ", 0, 100);
    // An answer without a number counts as 0 percent, which is opaque.
    return OpacityOfPercent(percent.Value.value_or(0));
}

void ChooseColours(Workstation& station, BarGraph& graph, BarDesign& design) {
    ColourChoice choice = ColourChoice::Default;
    for (char key = 0; (key = BarColoursMenu(station, choice, design)) != Key::Enter;) {
        if (key == 'C') {
            choice = ColourChoice::Selected;
            SelectColours(station, graph, design);
        } else {
            // The menu has two items and Enter, so a key that is neither C nor Enter means the
            // transparency.
            design.Transparency = AskTransparency(station);
        }
    }
    // The default colours are filled in only if C was not used during this visit. Once it was, the
    // choice stays at Selected until the menu is left.
    if (choice == ColourChoice::Default) {
        DefaultBarColours(graph, design);
    }
    // Comes after the colours are settled, so the transparency goes onto the final shaders in
    // whatever order the two items were used.
    ApplyTransparencyToShaders(graph, design);
}

} // namespace

bool DesignBarGraph(Workstation& station, BarGraph& graph, BarDesign& design) {
    // Declared outside the loop, so a worksheet chosen on one visit to the heights menu is still
    // the source on the next.
    HeightsSource source = HeightsSource::Keyboard;
    while (ChooseDimensions(station, graph, design)) {
        if (ChooseHeights(station, graph, design, source)) {
            ChooseColours(station, graph, design);
            return true;
        }
    }
    return false;
}

} // namespace pillar
