// Saving, loading and leaving: the ways in which a graph could get lost.
#include "apps/pillar/dialogs/main_menu.h"
#include "apps/pillar/graph/description.h"
#include "tests/apps/pillar/at_pillar.h"
#include "tests/apps/pillar/fixtures.h"

namespace pillar {
namespace {

using testing::StartsWith;
using Keeping = AtPillar;

// The question that guards the way out; its absence means pillar regards the graph as kept.
constexpr std::string_view ExitWarning = "Data file not saved. OK to exit";

TEST_F(Keeping, ASaveCopiesBothModelsAndWritesTheDataFile) {
    Create();
    // The two names are for the bar model and the flat base model. No picture was rendered, hence
    // the message about bars.6rn.
    pc.press("S\rbars\rflat\r");
    EXPECT_TRUE(pc.shows("bars.6rn Not Created \x11\xC4\xD9 to continue"));
    // Keys other than the Enter it asks for must not dismiss the message.
    pc.press("x");
    EXPECT_TRUE(pc.shows("Not Created"));
    pc.press("\r");

    const BarGraph graph = GraphOf({50, 100});
    const std::string header(base::asText(BarModelHeader(graph)));
    EXPECT_EQ(dos::readTextFile("d:\\ar\\bars.dt1"), FormatBarGraphData(graph));
    EXPECT_THAT(dos::readTextFile("d:\\ar\\bars.pl"), StartsWith(header));
    EXPECT_THAT(dos::readTextFile("d:\\ar\\flat.pl"), StartsWith(header));
    // The bar model is a plain copy of the working file; the base model shares its header but not
    // its contents.
    EXPECT_EQ(dos::readFile("d:\\ar\\bars.pl"), dos::readFile("e:\\wk\\noname.pl"));
    EXPECT_NE(dos::readFile("d:\\ar\\bars.pl"), dos::readFile("d:\\ar\\flat.pl"));

    // Leaving needs no question after a complete save, and it clears the working files away.
    pc.press("\033");
    EXPECT_FALSE(pc.shows(ExitWarning));
    EXPECT_THAT(dos::find("e:\\wk\\noname*.*"), testing::IsEmpty());
}

TEST_F(Keeping, ARefusedOverwriteLeavesTheGraphUnsaved) {
    dos::writeFile("d:\\ar\\old.dt1", "kept");
    dos::writeFile("d:\\ar\\old.pl", "replaced");
    Create();
    pc.press("SR\rold\r\r");
    EXPECT_TRUE(pc.shows("Overwrite old.pl"));
    // Y replaces the model and N spares the data file. Without the data file the graph still
    // counts as unsaved, which the later questions depend on.
    pc.press("YN");
    EXPECT_EQ(dos::readTextFile("d:\\ar\\old.dt1"), "kept");
    EXPECT_EQ(dos::readFile("d:\\ar\\old.pl"), dos::readFile("e:\\wk\\noname.pl"));

    pc.press("S");
    EXPECT_TRUE(pc.shows("Base for interpolation (NO)")) << "it was given no name";
    // Making a new graph, loading one and leaving must each ask before the unsaved graph is lost.
    pc.press("\033C");
    EXPECT_TRUE(pc.shows("Save bar graph?"));
    pc.press("YL");
    EXPECT_TRUE(pc.shows("Save bar graph:"));
    pc.press("Y\033");
    EXPECT_TRUE(pc.shows(ExitWarning));
    // N at the exit stays in pillar with the graph intact, so it can still be saved.
    pc.press("N");
    EXPECT_EQ(SavedGraph().BarCount, 2);
}

TEST_F(Keeping, ALoadedGraphNeedsNoWarningUnlessTheDataFileIsSwitchedOff) {
    pc.press("Lsales\r");
    EXPECT_EQ(pc.textAt(40, 4, 21), "Current file: (sales)");
    // D switches the data file off for saving, and that alone brings the warning back for a graph
    // just loaded. The second D switches it on again.
    pc.press("SD\033\033");
    EXPECT_TRUE(pc.shows(ExitWarning));
    pc.press("NSD\033\033");
    EXPECT_FALSE(pc.shows(ExitWarning));
    // Shows that pillar really ended, as a missing warning alone would not.
    EXPECT_FALSE(pc.shows(MainMenu));
}

TEST_F(Keeping, AFileThatCannotBeLoadedLeavesTheCurrentGraph) {
    // The title is right, but 900 grid rows are far more than the reader takes.
    dos::writeFile("d:\\ar\\bad.dt1", "data for bar graph\r\n900  2\r\n");
    Create("1\r2\r3\r");
    // N declines to save the new graph, so it is at risk if the load fails halfway.
    pc.press("LNbad\r");
    EXPECT_TRUE(pc.shows("bad.dt1 is damaged"));
    pc.press("\rLNgone\r");
    EXPECT_TRUE(pc.shows("gone.dt1 not found"));
    pc.press("\r");
    EXPECT_TRUE(dos::isFile("e:\\wk\\noname.pl"));
    EXPECT_EQ(SavedGraph().BarCount, 3);
}

TEST(BarHeights, AreListedAsEnteredWhenThereAreSeveral) {
    testing_support::Pc pc;
    // The function runs on the screen by itself, without pillar around it. One bar brings up no
    // list.
    pc.start([] { ShowBarHeights(GraphOf({7})); });
    EXPECT_FALSE(pc.shows("Bar"));
    pc.start([] { ShowBarHeights(GraphOf({7, -0.5F})); });
    // The entered -0.5 is listed, not the scaled height of the bar.
    EXPECT_EQ(pc.textAt(63, 5, 14), "Bar #2 = -0.50");
}

} // namespace
} // namespace pillar
