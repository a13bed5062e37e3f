/*
 * Checks how entered values become bar heights in world units, and what scaling does to the rest
 * of the graph. ScaleBarHeights sets the heights and the base level, may drop the base or enlarge
 * the region, and reports values it cannot draw without touching the graph. The cases use the
 * default region, 13000 units high from -6000 to 7000, unless they say otherwise. RegionOfPixels,
 * tested last, supplies such regions from the screen.
 */
#include <gmock/gmock.h>

#include <limits>
#include <vector>

#include "apps/pillar/graph/data_file.h"
#include "apps/pillar/graph/scaling.h"

namespace pillar {
namespace {

using enum BaseType;
using enum ScaleMode;

std::vector<float> HeightsOf(const BarGraph& graph) {
    std::vector<float> heights;
    // Bars count from 1, and only the first row is read.
    for (int bar = 1; bar <= graph.BarCount; ++bar) {
        heights.push_back(graph.Heights(bar, 1));
    }
    return heights;
}

TEST(Scaling, ValuesShareTheHeightOfTheRegion) {
    struct Case {
        const char* name;
        BaseType base;
        ScaleMode mode;
        std::vector<float> values;
        std::vector<float> heights;
        int baseLevel;
        BaseType baseAfterwards;
    };
    // A square base takes 600 units and a monument 900, leaving 12400 and 12100. Any negative
    // value drops the base and frees all 13000. In the mixed case the span from -20 to 30 gives
    // 260 units per 1, so the level lies 20 * 260 above -6000, at -800. The huge values span 6e38,
    // more than a float can hold.
    const std::vector<Case> cases{
        {"tallest reaches the top", Square, Relative, {50, 100}, {6200, 12400}, -5400, Square},
        {"monument", Monument, Relative, {10, 20}, {6050, 12100}, -5100, Monument},
        {"beyond 16 bits", Square, Relative, {125000, 250000}, {6200, 12400}, -5400, Square},
        {"huge", Square, Relative, {3e38F, -3e38F}, {6500, -6500}, 500, None},
        {"fractions", Square, Relative, {0.125F, 0.25F}, {6200, 12400}, -5400, Square},
        {"mixed", Square, Relative, {-10, 30, -20}, {-2600, 7800, -5200}, -800, None},
        {"all negative", Square, Relative, {-25, -50}, {-6500, -13000}, 7000, None},
        {"all zero", Square, Relative, {0, 0}, {0, 0}, -5400, Square},
        {"nothing", Square, Relative, {}, {}, -5400, Square},
        {"0 to 100", Square, Positive, {25, 50}, {3100, 6200}, -5400, Square},
        {"below 0 to 100", Square, Positive, {-50, 50}, {-6500, 6500}, -6000, None},
        {"-100 to 100", Square, Signed, {-50, 100}, {-3250, 6500}, -2750, None},
        {"-100 to 100 on a base", Square, Signed, {100}, {6800}, -5400, Square},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh graph and design, since scaling can remove the base.
        BarGraph graph{.BaseLetter = c.base};
        BarDesign design;
        ASSERT_EQ(ScaleBarHeights(graph, design, c.values, c.mode), Scaling::Done);
        EXPECT_THAT(HeightsOf(graph), testing::Pointwise(testing::FloatEq(), c.heights));
        EXPECT_EQ(graph.BaseLevel, c.baseLevel);
        EXPECT_EQ(graph.BaseLetter, c.baseAfterwards);
    }
}

TEST(Scaling, ValuesThatCannotBeDrawnChangeNothing) {
    struct Case {
        float value;
        ScaleMode mode;
        Scaling result;
    };
    for (const Case c : {
             Case{std::numeric_limits<float>::infinity(), Relative, Scaling::NotFinite},
             Case{std::numeric_limits<float>::quiet_NaN(), Relative, Scaling::NotFinite},
             Case{299, Positive, Scaling::TooLarge},  // -6000 + 299 * 130 = 32870
             Case{-206, Positive, Scaling::TooLarge}, // -6000 - 206 * 130 = -32780
             Case{-600, Signed, Scaling::TooLarge},   // lifts the base level to 33000
             Case{-3e38F, Signed, Scaling::TooLarge},
         }) {
        SCOPED_TRACE(c.value);
        const BarGraph before{.BaseLetter = Square};
        BarGraph graph = before;
        BarDesign design;
        // The leading -1 matters: it drops the base, so the positive scale gives 130 units per 1.
        // On a base it would be 124, and 299 would end at -5400 + 37076 = 31676, within 16 bits.
        EXPECT_EQ(ScaleBarHeights(graph, design, std::vector{-1.0F, c.value}, c.mode), c.result);
        EXPECT_EQ(FormatBarGraphData(graph), FormatBarGraphData(before));
        // The margin belongs to the base, so it would show if the base had been dropped before the
        // refusal.
        EXPECT_EQ(design.SideMargin, 600);
    }
}

TEST(Scaling, ARegionTooSmallForTheBaseGrows) {
    BarGraph graph{.Region = {0, 0, 1000, 500}, .BaseLetter = Square};
    BarDesign design;
    ASSERT_EQ(ScaleBarHeights(graph, design, std::vector{7.0F}, Relative), Scaling::Done);
    // The base adds 600 to the left, the right and below. The top stays at 500 and the base now
    // ends at 0, so the bar gets 500 units.
    EXPECT_EQ(graph.Region.Left, -600);
    EXPECT_EQ(graph.Region.Right, 1600);
    EXPECT_EQ(graph.Region.Bottom, -600);
    EXPECT_EQ(graph.Heights(1, 1), 500);
}

TEST(Scaling, TheScreensCentreIsTheWorldsOrigin) {
    // Pixel 319 across and 240 down is the origin. A pixel is 8000 / 319 = 25.08 units wide and
    // 7000 / 239 = 29.29 high. The right edge is therefore 320 pixels out, at 8025.08, and row 0
    // is the top because pixels count downward.
    const WorldRegion region = RegionOfPixels({0, 0, 639, 479});
    EXPECT_EQ(region.Left, -8000);
    EXPECT_EQ(region.Bottom, -7000);
    EXPECT_NEAR(region.Right, 8025.08, 0.01);
    EXPECT_NEAR(region.Top, 7029.29, 0.01);
}

} // namespace
} // namespace pillar
