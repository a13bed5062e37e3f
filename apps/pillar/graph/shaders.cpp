/*
 * Fills the graph's shader table, which the description refers to by position: five entries for
 * each bar in order, then three for the base. DefaultBarColours or PickedBarColours comes first,
 * because both empty the table, and AppendBaseShaders follows once the base type is settled. The
 * base's entry numbers are kept in the graph for the faces to use.
 */
#include "apps/pillar/graph/shaders.h"

#include <array>
#include <iterator>

namespace pillar {
namespace {

constexpr base::Rgb Black{0, 0, 0};
constexpr base::Rgb White{255, 255, 255};

constexpr std::array<base::Rgb, 6> DefaultColours{{
    {255, 0, 0},
    {0, 255, 0},
    {0, 0, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 0},
}};

constexpr int NearShade = 30;
constexpr int FarShade = 60;

// A double lies just below 2.55, and the products are exact in long double: 50 % is 127, not 128.
constexpr long double OpacityPerPercent = 2.55;

// Each component darker by `step`, but lighter where it is below `darkLimit`.
base::Rgb Shade(base::Rgb colour, int step, int darkLimit) {
    // Stays within a byte as long as step is at most darkLimit and the two add up to no more than
    // 256.
    const auto shade = [&](int c) {
        return static_cast<std::uint8_t>(c < darkLimit ? c + step : c - step);
    };
    return {shade(colour.red), shade(colour.green), shade(colour.blue)};
}

// Gives the new entry's number.
int AppendShader(BarGraph& graph, const BarDesign& design, base::Rgb colour) {
    graph.ShaderTable.push_back({design.ShaderKind, colour, design.Transparency});
    // The size after the append is the number, because shaders count from 1.
    return static_cast<int>(graph.ShaderTable.size());
}

} // namespace

void AppendBarShaders(BarGraph& graph, const BarDesign& design, base::Rgb colour) {
    const base::Rgb near = Shade(colour, NearShade, FarShade);
    const base::Rgb far = Shade(colour, FarShade, FarShade);
    // The order must match the shader numbers in BarFaces. Pure red gives 195,60,60 for the sides,
    // 255,0,0 for front and back, and 225,30,30 for top and bottom.
    for (const base::Rgb face : {far, colour, near, colour, far}) {
        AppendShader(graph, design, face);
    }
}

void DefaultBarColours(BarGraph& graph, BarDesign& design) {
    graph.ShaderTable.clear();
    for (int bar = 0; bar < graph.BarCount; ++bar) {
        AppendBarShaders(graph, design, DefaultColours[bar % DefaultColours.size()]);
    }
    design.BaseColour = White;
}

void PickedBarColours(BarGraph& graph, const BarDesign& design, std::span<const base::Rgb> picks) {
    graph.ShaderTable.clear();
    base::Rgb colour = White;
    for (int bar = 0; bar < graph.BarCount; ++bar) {
        // Black stands for no pick, so it cannot be chosen as a colour. Red, black and blue for
        // four bars give red, red, blue, blue.
        if (bar < std::ssize(picks) && picks[bar] != Black) {
            colour = picks[bar];
        }
        AppendBarShaders(graph, design, colour);
    }
}

void ApplyTransparencyToShaders(BarGraph& graph, const BarDesign& design) {
    for (BarShaderRecord& shader : graph.ShaderTable) {
        // This covers the base's entries too, so after AppendBaseShaders it would make the hidden
        // strips of floor visible again.
        shader.Opacity = design.Transparency;
    }
}

void AppendBaseShaders(BarGraph& graph, const BarDesign& design) {
    BaseShaderNumbers& numbers = graph.BaseShaders;
    numbers.First = AppendShader(graph, design, design.BaseColour);
    // The limit is one above the step, so a component equal to the step gets lighter instead of
    // dropping to 0.
    numbers.Second = AppendShader(graph, design, Shade(design.BaseColour, FarShade, FarShade + 1));
    numbers.Third = AppendShader(graph, design, Shade(design.BaseColour, NearShade, NearShade + 1));
    numbers.End = numbers.First;
    numbers.Slope = graph.BaseLetter == BaseType::Square ? numbers.Second : numbers.Third;

    // The strips of floor between the bars are always there, so without a base they must not show.
    if (graph.BaseLetter == BaseType::None) {
        // The last entry is Third, which the strips use when there is no base.
        graph.ShaderTable.back().Opacity = Clear;
    }
}

// Percent must lie between 0 and 100, or the result does not fit into a byte.
std::uint8_t OpacityOfPercent(int percent) {
    return static_cast<std::uint8_t>(frontend::Round((100 - percent) * OpacityPerPercent));
}

int PercentOfOpacity(std::uint8_t opacity) {
    return frontend::Round((Opaque - opacity) / OpacityPerPercent);
}

} // namespace pillar
