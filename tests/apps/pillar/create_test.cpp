// The dialogs that lead to a new graph.
#include <cmath>

#include "frontend/common/defaults.h"
#include "tests/apps/pillar/at_pillar.h"
#include "tests/apps/pillar/fixtures.h"

namespace pillar {
namespace {

using base::Rgb;
using testing_support::Buttons;

// Adds the mouse to the keyboard-driven fixture, for the region and the palette, where a choice is
// a place on the screen.
class Creating : public AtPillar {
protected:
    // The pointer has to be moved first, because the click takes no position of its own.
    void ClickAt(int x, int y) {
        pc.pointAtPixel(x, y);
        pc.click();
    }

    // In the middle of a swatch of the palette screen; both count from 0.
    void PickSwatch(int column, int row) { ClickAt(29 + 8 * column, 76 + 8 * row); }
};

TEST_F(Creating, BeginsFromTheUsersDefaults) {
    // SetUp has already started pillar and there is no Restart here, so the test also requires the
    // defaults to be read when the dialogs open.
    dos::writeFile("e:\\wk\\defaults.oku", frontend::EncodeDefaults({
                                               .AntiAliasType = 2,
                                               .BarResolutionX = 800,
                                               .BarResolutionY = 600,
                                               .BarTransparency = 127,
                                               .BarDepth = 1500,
                                               .BarSpacing = 40,
                                               .BaseType = 2,
                                               .SaveRendered = true,
                                           }));
    pc.press("C");
    EXPECT_TRUE(pc.shows("Depth of bar (1500)"));
    EXPECT_TRUE(pc.shows("Space between bars (40)"));
    EXPECT_TRUE(pc.shows("Base Type  (MONUMENT)"));
    // The first Enter leaves the dimensions, the empty height ends the list, and the last Enter
    // moves on to the colours. 127 of 255 is 49.8%, shown there as 50%.
    pc.press("\rI1\r\r\r");
    EXPECT_TRUE(pc.shows("Transparency  (50%)"));
    pc.press("\rMR");
    EXPECT_TRUE(pc.shows("Anti-aliasing type (HORIZ/VERT)"));
    EXPECT_TRUE(pc.shows("Resolution (800 600)"));
    pc.press("\033S");
    EXPECT_TRUE(pc.shows("Wireframe (NO)"));
    EXPECT_TRUE(pc.shows("Rendered (YES)"));
}

TEST_F(Creating, TheDimensionsShapeTheGraph) {
    // The second D asks again after 500 was entered. Its prompt names 2000, and an empty entry
    // yields that 2000 rather than keeping the 500.
    pc.press("CD500\rD");
    EXPECT_TRUE(pc.shows("Enter depth of bar (Range: 0 \x1D 8000, Default = 2000): "));
    pc.press("\r");
    EXPECT_TRUE(pc.shows("Depth of bar (2000)")) << "an empty entry means the default";
    pc.press("D600\rS0\rBB");
    EXPECT_TRUE(pc.shows("Base Type  (NO BASE)"));

    pc.press("A");
    EXPECT_TRUE(pc.shows("REGION TO BE USED FOR BAR GRAPH"));
    ClickAt(319, 240);
    ClickAt(638, 240); // 319 pixels wide, so 239 high, and downward
    pc.press("\rI1\r2\r\r\r\r");

    // At 8000 units per 319 pixels across and 7000 per 239 down, the region runs from 0 to 8000
    // and from -7000 to 0. Heights 1 and 2 become 3500 and 7000, so the tops lie at -3500 and 0.
    // With no spacing both bars meet at 4000, and a depth of 600 gives Z from -300 to 300.
    const BarGraph graph = SavedGraph();
    EXPECT_EQ(graph.Grid(3, 1), (Vertex{4000, -3500, -300}));
    EXPECT_EQ(graph.Grid(6, 2), (Vertex{4000, 0, 300}));
    EXPECT_EQ(graph.Grid(8, 1), (Vertex{8000, -7000, -300}));
}

TEST_F(Creating, CannotGoOnWithoutHeights) {
    // The second Enter tries to leave the heights with none entered, and is answered by a tone.
    // The count of tones runs on through the test, hence 2 after the next refusal.
    pc.press("C\r\r");
    EXPECT_EQ(pc.tonesPlayed(), 1);
    pc.press("I5\r\rI\r\r");
    EXPECT_EQ(pc.tonesPlayed(), 2) << "an empty list replaces the one before";
    pc.press("\033");
    EXPECT_TRUE(pc.shows("SELECT BAR DIMENSIONS"));
    pc.press("\033MS");
    EXPECT_TRUE(pc.shows(MainMenu)) << "there is nothing to display or to save";
}

TEST_F(Creating, LeftUnmadeLeavesNothingOfTheGraphBeforeToDisplay) {
    Create();
    // N declines to save the graph just made, and Escape then abandons the new one before it has
    // heights. By then the old model file must be gone, or M would still find something to show.
    pc.press("CN\033M");
    EXPECT_TRUE(pc.shows(MainMenu)) << "there is nothing to display";
    EXPECT_FALSE(dos::isFile("e:\\wk\\noname.pl"));
}

TEST_F(Creating, TheTwentiethHeightEndsTheList) {
    // S steps through the scales, and the second press reaches the signed one.
    pc.press("C\rSS");
    EXPECT_TRUE(pc.shows("Scale (Absolute: -100 \x1D 100)"));
    pc.press("I");
    for (int bar = 1; bar < 20; ++bar) {
        pc.press("100\r");
    }
    EXPECT_EQ(pc.textAt(4, 23, 45), "Enter height for bar #20 (range -100 to 100):");
    // The Enter that completes bar 20 also ends the list, so there is one Enter fewer here than
    // after a shorter list.
    pc.press("-50\r\r\r");

    // On the signed scale 100 stands for half of the 13000 units of the region, so -50 becomes
    // -3250. A bar below zero also costs the graph its base.
    const BarGraph graph = SavedGraph();
    EXPECT_EQ(graph.BarCount, 20);
    EXPECT_EQ(graph.Heights(20, 1), -3250);
    EXPECT_EQ(graph.BaseLetter, BaseType::None);
}

TEST_F(Creating, ASecondChoiceOfColoursReplacesTheFirst) {
    pc.press("C\rI1\r2\r3\r\r\rC");
    EXPECT_TRUE(pc.shows("Select colors for bars"));
    for (int pick = 0; pick < 4; ++pick) { // three bars and the base
        PickSwatch(2, 0);
    }

    pc.press("C");
    PickSwatch(1, 0);
    PickSwatch(11, 3); // red 5, green 1 and blue 2 of the cube
    EXPECT_EQ(pc.colourAt(25, 15), (Rgb{255, 53, 101})) << "the picks are shown";
    // The right button ends the picking after two of three bars. The third bar takes the last
    // colour picked, which is why shaders 6 and 11 agree below.
    pc.click(Buttons::Right);
    EXPECT_TRUE(pc.shows("Select color for base"));
    PickSwatch(25, 0); // the twelfth grey
    EXPECT_TRUE(pc.shows("Color selection (SELECT)"));
    pc.press("T10\r\r");

    // A bar has five shaders and the base three, so three bars need 5 * 3 + 3 = 18. Bar n starts
    // at 5 * (n - 1), and its second shader holds the picked colour unshaded; the base starts at
    // 15. A transparency of 10% leaves 255 * 0.9 = 229.5, kept as 229.
    const std::vector<BarShaderRecord> shaders = SavedGraph().ShaderTable;
    ASSERT_EQ(shaders.size(), 18);
    EXPECT_EQ(shaders[1], (BarShaderRecord{Shading::Flat, {0, 0, 255}, 229}));
    EXPECT_EQ(shaders[6].Colour, (Rgb{255, 53, 101}));
    EXPECT_EQ(shaders[11].Colour, (Rgb{255, 53, 101}));
    EXPECT_EQ(shaders[15], (BarShaderRecord{Shading::Flat, {121, 121, 121}, 229}));
}

TEST_F(Creating, FromAWorksheetSurvivesEveryMistake) {
    Sheet sheet;
    // Addresses are column, then row, from 0: {1, 2} is the cell typed as b3. That puts numbers in
    // b3 and b4, a label in b5 and NaN in c1.
    sheet.Number({1, 2}, 125000).Formula({1, 3}, 250000).Label({1, 4}, 7).Number({2, 0}, NAN);
    dos::writeFile("d:\\ar\\w.wk1", sheet.Bytes());

    struct Mistake {
        std::string keys;
        std::string message;
    };
    // One press of S selects an absolute scale, without which 125000 and 250000 would not be too
    // large.
    pc.press("C\rLS");
    for (const Mistake& mistake : std::vector<Mistake>{
             {"gone\r", "gone.wk1 not found"},
             {"w\ra1\rb2\r", "Error: cells from a single row or column must be chosen"},
             {"w\ra1\ru1\r", "More then 20 bars selected"},
             {"w\rb3\rb5\r", "Error occurred in trying to read cells."},
             {"w\rc1\rc1\r", "Error: a cell holds no usable number"},
             {"w\rb3\rb4\r", "Error: the values are too large for an absolute scale"},
             {"w\rb3\r\r", "LOAD LOTUS FILE"},
         }) {
        pc.press("I" + mistake.keys);
        EXPECT_TRUE(pc.shows(mistake.message));
        if (mistake.message.starts_with("Error")) {
            EXPECT_TRUE(pc.shows("Bar Graph Menu")) << mistake.message;
        }
        // The space dismisses a message and Enter then tries to go on. None of the mistakes may
        // leave heights behind that would let it through.
        pc.press(" \r");
        ASSERT_TRUE(pc.shows("LOAD LOTUS FILE")) << "Enter must be refused";
    }

    // Two more presses of S complete the cycle back to the relative scale. The cells are given
    // last to first, yet b3 becomes bar 1 and b4 bar 2; half of the largest value gets half of
    // 12400.
    pc.press("SSIw\r1b4\rb3\r\r\r");
    const BarGraph graph = SavedGraph();
    EXPECT_EQ(graph.BarCount, 2);
    EXPECT_EQ(graph.EnteredHeights(2, 1), 250000);
    EXPECT_EQ(graph.Heights(1, 1), 6200);
}

} // namespace
} // namespace pillar
