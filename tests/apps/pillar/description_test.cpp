/*
 * Checks the text description of a model, which lists its vertices, polygons and shaders under a
 * line of counts, and the binary header that goes with a model. One bar on a square base is
 * spelled out in full; the other tests look only at the lines that a different base or the flat
 * base model changes. Polygons refer to vertices and shaders by their number from 1, so an extra
 * vertex or shader early in the lists would renumber what follows.
 */
#include <gmock/gmock.h>

#include "apps/pillar/graph/description.h"
#include "platform/base/text.h"
#include "tests/apps/pillar/fixtures.h"

namespace pillar {
namespace {

using testing::ElementsAre;

// Counted from 1.
std::vector<std::string> Excerpt(const std::vector<std::string>& lines, int first, int last) {
    // Both ends are included: 34 and 35 give two lines. The range is not checked, so callers must
    // stay within the description.
    return {lines.begin() + first - 1, lines.begin() + last};
}

TEST(Description, OfOneBarOnASquareBase) {
    EXPECT_EQ(BarDescription(GraphOf({1}), Model::Bars), base::splitLines(R"(16 6 11 8

-7400 -5400  0  1  -1000  0
-7400 -5400  0  1  1000  0
-7400 7000  0  1  -1000  0
-7400 7000  0  1  1000  0
7400 7000  0  1  -1000  0
7400 7000  0  1  1000  0
7400 -5400  0  1  -1000  0
7400 -5400  0  1  1000  0
8000 -5400  0  1  -2000  0
8000 -5400  0  1  2000  0
8000 -6000  0  1  -2000  0
8000 -6000  0  1  2000  0
-8000 -6000  0  1  -2000  0
-8000 -6000  0  1  2000  0
-8000 -5400  0  1  -2000  0
-8000 -5400  0  1  2000  0

1 3 4 1 2 8 7
2 1 4 1 2 4 3
3 2 4 1 3 5 7
4 3 4 3 4 6 5
5 4 4 2 4 6 8
6 5 4 5 6 8 7
7 8 4 10 9 15 16
8 6 4 9 11 12 10
9 6 4 13 15 9 11
10 6 4 13 14 16 15
11 6 4 14 16 10 12
shader flat color=195,60,60,255 facet
shader flat color=255,0,0,255 facet
shader flat color=225,30,30,255 facet
shader flat color=255,0,0,255 facet
shader flat color=195,60,60,255 facet
shader flat color=255,255,255,255 facet
shader flat color=195,195,195,255 facet
shader flat color=225,225,225,255 facet
)"));
}

TEST(Description, AMonumentHasSlopesAndAFloorBetweenItsBars) {
    const auto lines = BarDescription(GraphOf({1, 2}, BaseType::Monument), Model::Bars);
    ASSERT_EQ(lines.at(0), "24 6 21 13");
    EXPECT_THAT(Excerpt(lines, 34, 35), ElementsAre("7 12 4 7 8 10 9", "8 8 4 9 10 16 15"));
    EXPECT_THAT(Excerpt(lines, 41, 45),
                ElementsAre("14 12 4 1 23 24 2", "15 13 4 2 24 18 16", "16 12 4 16 18 17 15",
                            "17 13 4 1 15 17 23", "18 11 4 17 19 20 18"));
}

TEST(Description, WithoutABaseTheFloorIsClear) {
    const auto lines = BarDescription(GraphOf({1, 2}, BaseType::None), Model::Bars);
    EXPECT_EQ(lines.at(0), "24 6 13 13");
    EXPECT_EQ(lines.at(33), "7 13 4 7 8 10 9");
    EXPECT_EQ(lines.back(), "shader flat color=225,225,225,0 facet");
}

TEST(Description, OfTheBaseModelIsFlatAndHasNoFacets) {
    const auto lines = BarDescription(GraphOf({1}), Model::Base);
    // The third vertex is the top of the bar, brought down from 7000 to -5399. The eleventh, -6000
    // in the bar model, is at -5999 here.
    EXPECT_EQ(lines.at(4), "-7400 -5399  0  1  -1000  0");
    EXPECT_EQ(lines.at(12), "8000 -5999  0  1  -2000  0");
    EXPECT_EQ(lines.back(), "shader flat color=225,225,225,255");
}

TEST(Description, TheModelHeaderTellsTheBarCountAndTheBase) {
    // The bar count is the byte at offset 12 and the base letter the one at 14. Matching every
    // element also fixes the length at 24 bytes.
    EXPECT_THAT(
        BarModelHeader(GraphOf({1, 2, 3}, BaseType::Monument)),
        ElementsAre(254, 0, 0, 0, 16, 0, 0, 0, 5, 0, 0, 0, 3, 0, 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0));
}

} // namespace
} // namespace pillar
