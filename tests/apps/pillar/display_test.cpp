// Make and Display: its menus, and the command lines that other programs get.
#include "frontend/common/user_paths.h"
#include "platform/base/text.h"
#include "tests/apps/pillar/at_pillar.h"

namespace pillar {
namespace {

using testing::ElementsAre;

// Part of the line shown above a picture, which tells a waiting picture from a menu.
constexpr std::string_view PicturePrompt = "or Button #2 to continue";

// Judges pictures by how much of the screen is lit, not by their exact pixels.
class Displaying : public AtPillar {
protected:
    int PixelsLitBelowThePrompt() {
        int count = 0;
        // The top 16 rows are left out because the prompt's own text would count as part of the
        // picture.
        for (int y = 16; y < pc.screen().mode().height; ++y) {
            for (int x = 0; x < pc.screen().mode().width; ++x) {
                count += pc.colourAt(x, y) == base::Rgb{} ? 0 : 1;
            }
        }
        return count;
    }
};

// Every program that pillar starts is a script that notes its command line, and does nothing else.
class Commands : public AtPillar {
protected:
    void StandInForThePrograms() {
        for (const std::string path :
             {"e:\\wk\\command.com", "barform.exe", "blanker.exe", "orrery.exe", "lumora.exe",
              "trimvex.exe", "pictor.exe", "meldar.exe", "viewra.exe", "joinery.exe"}) {
            // The script logs its name without the directory, then its arguments joined by blanks,
            // so a program without arguments leaves a trailing blank. Appending keeps the order of
            // the calls.
            testing_support::installScript(path, R"(printf '%s\n' "${0##*/} $*" >>')" +
                                                     log_.string() + "'");
        }
    }

    std::vector<std::string> Log() { return base::splitLines(testing_support::readHostText(log_)); }

private:
    // The base class is constructed first, so pc exists by the time this initialiser asks for its
    // home directory.
    std::filesystem::path log_ = pc.home() / "log";
};

TEST_F(Commands, OfASuperSampledRenderOverABackground) {
    dos::writeFile("d:\\ar\\back.6rn", "");
    Create();
    // Installed after Create, so the log holds nothing that making the graph may have started.
    StandInForThePrograms();
    // Two presses of A lead from the initial anti-aliasing to super-sampling, and B names the
    // background. The last Enter starts the render.
    pc.press("MRAABback\r\r");
    // The order is part of the contract, since the programs hand files on: tempfile, fram_mtx,
    // fram_psh, fram_clp, fram_img. Super-sampling shows in the 960 lines, twice 480, and in the
    // meldar step that follows. The background is joined last, onto noname.6rn, which the clearing
    // of *.tmp does not touch.
    EXPECT_THAT(
        Log(), ElementsAre(
                   "command.com /c copy e:\\wk\\noname.pl>nul",
                   "command.com /c copy default.lit/b+noname.pl tempx1>nul",
                   "command.com /c copy tempx1 noname.pl>nul", "command.com /c erase tempx*",
                   "blanker.exe ", "orrery.exe noname.pl tempfile.tmp",
                   "orrery.exe -v -O 0.00 0.00 -16384.00 -P 0.00 0.00 0.00 tempfile.tmp "
                   "fram_mtx.tmp",
                   "lumora.exe fram_mtx.tmp fram_psh.tmp",
                   "trimvex.exe -N 1.00 -F 99999999.00 -s 4.00 3.00 fram_psh.tmp fram_clp.tmp",
                   "pictor.exe -d -r 640.00 960.00 -p 10 -Q -f AHSV -R fram_clp.tmp fram_img.tmp",
                   "meldar.exe -V 1 fram_img.tmp super.tmp",
                   "command.com /c copy super.tmp fram_img.tmp>nul", "command.com /c del super.tmp",
                   "command.com /c copy fram_img.tmp noname.6rn>nul", "viewra.exe -d noname.6rn",
                   "command.com /c del *.tmp>nul",
                   "joinery.exe -d -s d:\\ar\\back.6rn noname.6rn d:\\ar\\noname.6rn",
                   "command.com /c erase noname.pl"));
}

TEST_F(Displaying, TheResolutionFallsBackToTheScreens) {
    Create();
    // Escape at the width takes 640 from the screen and keeps the 200 typed after it. Escape at
    // the height, in the next entry, gives up the typed 800 too and returns to the default.
    pc.press("MRR\033200\r");
    EXPECT_TRUE(pc.shows("Resolution (640 200)"));
    pc.press("R800\r\033");
    EXPECT_TRUE(pc.shows("Resolution DEFAULT"));
}

TEST_F(Displaying, ABackgroundMustExistAndHoldsForOneRender) {
    dos::writeFile("d:\\ar\\back.6rn", "");
    Create();
    // The second name fails, and the first must stay in force after the message.
    pc.press("MRBback\rBgone\r");
    EXPECT_TRUE(pc.shows("gone.6rn not found"));
    pc.press("\rA");
    EXPECT_TRUE(pc.shows("Background (back)"));
    // Leaving the menu and coming back drops the background but keeps the anti-aliasing chosen
    // just before.
    pc.press("\033MR");
    EXPECT_TRUE(pc.shows("Background (none)"));
    EXPECT_TRUE(pc.shows("Anti-aliasing type (HORIZ/VERT)"));
}

TEST_F(Displaying, TheLastPictureCanBeSeenAgainUntilAKeyIsPressed) {
    Create();
    // Nothing has been rendered yet, so D has no picture to offer.
    pc.press("MRD");
    EXPECT_FALSE(pc.shows("Display rendered bar graph"));
    // The first Enter renders and the second leaves that picture; only then does D have something
    // to show.
    pc.press("\r\rMRD");
    EXPECT_TRUE(pc.shows(PicturePrompt));
    EXPECT_GT(PixelsLitBelowThePrompt(), 50000);
    pc.press("\r");
    EXPECT_TRUE(pc.shows(MainMenu));
}

TEST_F(Displaying, TheFirstWireFrameShowsTheCurrentGraphWithEitherTool) {
    for (const auto tool :
         {frontend::UserPathsKey::SecondWireToolOff, frontend::UserPathsKey::SecondWireToolOn}) {
        frontend::UpdateUserPathsLine("", tool);
        // The tool is chosen by a setting read at the start, so it must be written before this and
        // the graph made after it.
        Restart();
        Create();
        pc.press("MW");
        // If no picture came up, the text on the screen says why, and counting pixels would be
        // pointless.
        ASSERT_FALSE(pc.screen().mode().isText()) << pc.text();
        EXPECT_GT(PixelsLitBelowThePrompt(), 2000);
        pc.press("\r");
        EXPECT_TRUE(pc.shows(MainMenu));
        EXPECT_EQ(dos::readFile("c!rrent.pl"), dos::readFile("e:\\wk\\noname.pl"));
        // Otherwise the second tool could pass on the copy that the first one left.
        dos::removeFile("c!rrent.pl");
    }
}

} // namespace
} // namespace pillar
