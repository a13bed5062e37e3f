/*
 * Fills BarGraph objects through pillar's shader functions and compares the colours that land in
 * ShaderTable. Colours reads the table with a start and a stride; FrontColours takes entry 1 of
 * each run of five, an entry that holds a bar's own colour unshaded.
 */
#include <gmock/gmock.h>

#include <vector>

#include "apps/pillar/graph/shaders.h"

namespace pillar {
namespace {

using base::Rgb;
using testing::ElementsAre;

std::vector<Rgb> Colours(const BarGraph& graph, std::size_t first = 0, std::size_t step = 1) {
    std::vector<Rgb> colours;
    for (std::size_t i = first; i < graph.ShaderTable.size(); i += step) {
        colours.push_back(graph.ShaderTable[i].Colour);
    }
    return colours;
}

std::vector<Rgb> FrontColours(const BarGraph& graph) { return Colours(graph, 1, 5); }

TEST(Shaders, ShadesAreDarkerUnlessTheComponentIsDarkAlready) {
    BarGraph bar;
    // With steps of 60 and 30, 200 drops to 140 and 170, while 40 is too dark to lower and rises
    // to 100 and 70.
    AppendBarShaders(bar, {}, {200, 40, 60});
    EXPECT_THAT(Colours(bar), ElementsAre(Rgb{140, 100, 0}, Rgb{200, 40, 60}, Rgb{170, 70, 30},
                                          Rgb{200, 40, 60}, Rgb{140, 100, 0}));
    BarGraph base;
    AppendBaseShaders(base, {.BaseColour = {40, 30, 60}});
    EXPECT_THAT(Colours(base), ElementsAre(Rgb{40, 30, 60}, Rgb{100, 90, 120}, Rgb{10, 60, 30}));
}

TEST(Shaders, DefaultColoursGoRoundACycleOfSix) {
    BarGraph graph{.BarCount = 7};
    BarDesign design;
    DefaultBarColours(graph, design);
    EXPECT_THAT(FrontColours(graph),
                ElementsAre(Rgb{255, 0, 0}, Rgb{0, 255, 0}, Rgb{0, 0, 255}, Rgb{255, 0, 255},
                            Rgb{0, 255, 255}, Rgb{255, 255, 0}, Rgb{255, 0, 0}));
}

TEST(Shaders, BlackAndMissingPicksRepeatTheColourBefore) {
    constexpr Rgb Blue{0, 0, 255};
    BarGraph graph{.BarCount = 4};
    // With no colour before it, the first black pick becomes white; the fourth bar has no pick.
    PickedBarColours(graph, {}, std::vector<Rgb>{{}, Blue, {}});
    EXPECT_THAT(FrontColours(graph), ElementsAre(Rgb{255, 255, 255}, Blue, Blue, Blue));
}

TEST(Shaders, EveryPercentageIsShownAgainAsEntered) {
    // What the percentage leaves of 255 is cut down: 10 leaves 229.5, kept as 229.
    EXPECT_EQ(OpacityOfPercent(10), 229);
    EXPECT_EQ(OpacityOfPercent(50), 127);
    EXPECT_EQ(OpacityOfPercent(90), 25);
    for (int percent = 0; percent <= 100; ++percent) {
        EXPECT_EQ(PercentOfOpacity(OpacityOfPercent(percent)), percent);
    }
}

} // namespace
} // namespace pillar
