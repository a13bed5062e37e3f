/*
 * Checks where BuildBarGeometry and SetBarHeights, run by GraphOf, put the corners of bars and
 * base. A bar takes four grid rows: left foot, left top, right top, right foot. The columns are
 * the two Z sides, and the base's corners follow the last bar.
 */
#include <gtest/gtest.h>

#include "apps/pillar/graph/geometry.h"
#include "tests/apps/pillar/fixtures.h"

namespace pillar {
namespace {

TEST(Geometry, BarsAndGapsFillTheRegionBetweenTheMargins) {
    // (16000 - 2 * 600 - 9 * 300) / 10 = 1210 for each bar.
    const BarGraph graph = GraphOf(std::vector<float>(10, 1));
    // Ten bars take 40 rows and the base four more.
    EXPECT_EQ(graph.GridRowsUsed, 44);
    EXPECT_EQ(graph.Grid(3, 1), (Vertex{-6190, 7000, -1000}));
    EXPECT_EQ(graph.Grid(5, 2), (Vertex{-5890, -5400, 1000}));
    EXPECT_EQ(graph.Grid(40, 1), (Vertex{7400, -5400, -1000}));
}

TEST(Geometry, GapsShrinkWithTheRegion) {
    const BarGraph graph = GraphOf({1, 1}, BaseType::None, {0, 0, 8000, 1000});
    // Half the usual width halves the gap to 150, leaving (8000 - 150) / 2 = 3925 for each bar.
    EXPECT_EQ(graph.Grid(4, 1).X, 3925);
    EXPECT_EQ(graph.Grid(5, 1).X, 4075);
}

TEST(Geometry, AMonumentsSlabLiesBelowTheFeetOfTheBars) {
    const BarGraph graph = GraphOf({1}, BaseType::Monument);
    EXPECT_EQ(graph.Grid(4, 1), (Vertex{7400, -5100, -1000}));
    EXPECT_EQ(graph.Grid(5, 1), (Vertex{8000, -5400, -2000}));
    EXPECT_EQ(graph.Grid(7, 2), (Vertex{-8000, -6000, 2000}));
}

TEST(Geometry, FlatteningLeavesHangingBarsAsTheyAre) {
    const BarGraph graph = GraphOf({-1, 1});
    // The base level is 500. The hanging bar keeps its end at 500 - 6500 = -6000, while the
    // standing one is cut down to the level.
    EXPECT_EQ(BaseClampedHeight(graph, 2, 1), -6000);
    EXPECT_EQ(BaseClampedHeight(graph, 6, 1), 500);
    EXPECT_EQ(graph.Grid(9, 1), graph.Grid(8, 1)) << "no base, so its corners are the outer feet";
}

} // namespace
} // namespace pillar
