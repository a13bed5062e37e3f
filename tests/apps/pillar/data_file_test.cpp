/*
 * Pins down the text form of a graph from three sides: what is written, what survives being read
 * back, and what the reader turns away. A complete file for one bar, OneBar, is both the expected
 * output and the stock for altered input. OneBarWith replaces lines of it by number and the result
 * goes to ParseBarGraphData, which yields no graph when it refuses. The round trip compares
 * descriptions of the models rather than the graphs, because saving rounds the numbers.
 */
#include <gtest/gtest.h>

#include "apps/pillar/graph/data_file.h"
#include "apps/pillar/graph/description.h"
#include "platform/base/text.h"
#include "tests/apps/pillar/fixtures.h"

namespace pillar {
namespace {

// One bar of 250000 on a square base.
const std::string OneBar = "data for bar graph\r\n"
                           "8  2\r\n"
                           "-8000 -6000 8000 7000\r\n"
                           "-5400\r\n"
                           "S\r\n"
                           "-7400  -5400  -1000  -7400  -5400  1000  \r\n"
                           "-7400  7000  -1000  -7400  7000  1000  \r\n"
                           "7400  7000  -1000  7400  7000  1000  \r\n"
                           "7400  -5400  -1000  7400  -5400  1000  \r\n"
                           "8000  -5400  -2000  8000  -5400  2000  \r\n"
                           "8000  -6000  -2000  8000  -6000  2000  \r\n"
                           "-8000  -6000  -2000  -8000  -6000  2000  \r\n"
                           "-8000  -5400  -2000  -8000  -5400  2000  \r\n"
                           "bar height\r\n"
                           "1  1\r\n"
                           "12400  \r\n"
                           "entered bar height\r\n"
                           "250000  \r\n"
                           "base stats\r\n"
                           "6\r\n7\r\n8\r\n6\r\n7\r\n"
                           "bar atributes\r\n"
                           "8\r\n"
                           "1  195  60  60  255  \r\n"
                           "1  255  0  0  255  \r\n"
                           "1  225  30  30  255  \r\n"
                           "1  255  0  0  255  \r\n"
                           "1  195  60  60  255  \r\n"
                           "1  255  255  255  255  \r\n"
                           "1  195  195  195  255  \r\n"
                           "1  225  225  225  255  \r\n";

// By line number, from 1.
std::string OneBarWith(const std::vector<std::pair<int, std::string>>& changes) {
    std::vector<std::string> lines = base::splitLines(OneBar);
    for (const auto& [number, line] : changes) {
        // A number outside the text makes at() throw, so a mistyped line number cannot pass as an
        // unchanged file.
        lines.at(number - 1) = line;
    }
    std::string text;
    for (const std::string& line : lines) {
        text += line + '\n';
    }
    return text;
}

// The only bar gets the full 12400 units between the top of the base at -5400 and the top of the
// region at 7000. The 250000 survives only as the entered height.
TEST(DataFile, IsWrittenLineForLine) { EXPECT_EQ(FormatBarGraphData(GraphOf({250000})), OneBar); }

TEST(DataFile, RebuildsTheSameModelsFromWholeNumbers) {
    // The values cover halves, a fraction that rounds to zero, and sizes far beyond an integer.
    // The region made from pixels adds corners that are not whole numbers.
    const BarGraph graph = GraphOf({2.5F, -0.25F, 3.5F, 0x1p100F, -0x1p99F}, BaseType::None,
                                   RegionOfPixels({13, 27, 590, 460}));
    const std::string text = FormatBarGraphData(graph);
    // Halves go to the even neighbour, 2.5 to 2 and 3.5 to 4, and -0.25 is written as 0 without a
    // sign.
    EXPECT_TRUE(base::contains(text, "entered bar height\r\n2  \r\n0  \r\n4  \r\n"));

    const BarGraph loaded = ParseBarGraphData(text).value();
    // A power of two is exact in a float, so nothing may be lost through its decimal digits.
    EXPECT_EQ(loaded.EnteredHeights(4, 1), 0x1p100F);
    for (const Model model : {Model::Bars, Model::Base}) {
        EXPECT_EQ(BarDescription(loaded, model), BarDescription(graph, model));
    }
    // Rounding happens once: saving the loaded graph again must not move any number further.
    EXPECT_EQ(FormatBarGraphData(loaded), text);
}

TEST(DataFile, IsReadInFreeFormatAndMayHaveTwoRowsOfBars) {
    const BarGraph graph = ParseBarGraphData(OneBarWith({{1, ""},
                                                         {4, "   -5400.25 is the level"},
                                                         {5, "Monument"},
                                                         {15, "1 2"},
                                                         {16, "10\t20"},
                                                         {18, "1 2e3"}}))
                               .value();
    // The level is taken from the front of its line and the words after it are ignored. Of
    // Monument the first letter is enough, a tab separates as well as a blank, and 2e3 is read as
    // 2000.
    EXPECT_EQ(graph.BaseLevel, -5400.25);
    EXPECT_EQ(graph.BaseLetter, BaseType::Monument);
    EXPECT_EQ(graph.Heights(1, 2), 20);
    EXPECT_EQ(graph.EnteredHeights(1, 2), 2000);
}

TEST(DataFile, OutsideTheFormatIsRefused) {
    // Some entries are out of range, such as 256 for a colour. Others contradict the rest of the
    // file: a count of 9 stands above eight shaders, and five coordinates stand where a grid line
    // has six.
    const std::vector<std::pair<int, std::string>> damages{
        {2, "89 2"},
        {2, "8 5"},
        {2, "0 2"},
        {3, "0 0 1e99 0"},
        {4, "32767"},
        {5, "X"},
        {5, ""},
        {6, "0 0 0 0 0 32768"},
        {6, "0 0 0 0 0"},
        {15, "26 1"},
        {15, "1 3"},
        {15, "0 1"},
        {16, "nan"},
        {18, "tall"},
        {20, "-1"},
        {26, "201"},
        {26, "9"},
        {27, "3 0 0 0 0"},
        {27, "1 0 256 0 0"},
    };
    for (const auto& damage : damages) {
        // One line is damaged at a time, so no refusal can be owed to another entry.
        EXPECT_FALSE(ParseBarGraphData(OneBarWith({damage})))
            << "line " << damage.first << ": " << damage.second;
    }
    EXPECT_FALSE(ParseBarGraphData(""));
}

} // namespace
} // namespace pillar
