// The stand-ins under the command lines that the front ends and the sequence batches give them.
#include <gmock/gmock.h>

#include "standins/pipeline/model/model_file.h"
#include "tests/standins/pipeline/fixtures.h"
#include "tests/support/pc.h"

namespace standins {
namespace {

using namespace testing_support;

// Each channel may differ by the tolerance itself but no more. Opacity is left out, so a screen
// colour without one can be compared with a Pixel.
MATCHER_P2(IsNear, colour, tolerance, "") {
    const auto near = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
    return near(arg.red, colour.red) && near(arg.green, colour.green) &&
           near(arg.blue, colour.blue);
}

// The Pc is made anew for each test, so files pass from one command to the next within a test but
// not between tests.
class Programs : public testing::Test {
protected:
    // Stops at the first line that does not give 0. The ASSERT leaves just this function: the test
    // that called it goes on, with the failure recorded.
    void run(std::initializer_list<std::string_view> lines) {
        for (const std::string_view line : lines) {
            ASSERT_EQ(pc_.command(line), 0) << line << '\n' << pc_.text();
        }
    }

    // Leaves fram_clp.tmp ready for pictor. Each program reads what the one before it wrote, so
    // the order matters. The eye is put at z = -16384, looking at the origin.
    void prepareBars() {
        dos::writeFile("bars.det", barDescription({4000, 13000, 8000}));
        run({"barform.exe bars.det bars.pl", "copy default.lit/b+bars.pl lit.pl>nul",
             "orrery.exe  lit.pl tempfile.tmp",
             "orrery.exe  -v -O 0.00 0.00 -16384.00 -P 0.00 0.00 0.00 tempfile.tmp fram_mtx.tmp",
             "lumora.exe  fram_mtx.tmp fram_psh.tmp",
             "trimvex.exe  -N 1.00 -F 99999999.00 -s 4.00 3.00 fram_psh.tmp fram_clp.tmp"});
    }

    // Counts by palette index, not by colour: a pixel is lit if its index is not 0, even if the
    // palette shows that index as black.
    int litPixels() {
        int count = 0;
        const machine::Screen& screen = pc_.screen();
        for (int y = 0; y < screen.mode().height; ++y) {
            count += screen.mode().width - std::ranges::count(screen.pixels(y), 0);
        }
        return count;
    }

    Pc pc_;
};

TEST_F(Programs, RenderBarsInTheirColoursHeightsAndOrder) {
    prepareBars();
    run({"vidboot 3", "blanker.exe", "pictor.exe  -d -Q fram_clp.tmp fram_img.tmp"});

    // The fronts are at z = 15384, where a pixel is 15384 / 480 = 32.05 units. Their tops are at
    // y = -2000, 7000 and 2000; the outer two show a little of their top or none.
    const Bitmap image(ImageFile("fram_img.tmp"));
    ASSERT_EQ(image.size(), (Size{640, 480}));
    struct Bar {
        int x;
        int clearLine;
        int frontLine;
        Pixel colour;
    };
    for (const auto& [x, clearLine, frontLine, colour] :
         {Bar{160, 294, 303, Red}, Bar{320, 21, 22, Green}, Bar{480, 177, 178, Blue}}) {
        EXPECT_EQ(image.at(x, clearLine), Clear) << x;
        EXPECT_THAT(image.at(x, frontLine), IsNear(colour, 8)) << x;
        EXPECT_THAT(image.at(x, 426), IsNear(colour, 8)) << x;
        // The screen is allowed 12 where the file is allowed 8, as its colours come back through
        // the palette.
        EXPECT_THAT(pc_.colourAt(x, 400), IsNear(colour, 12)) << x;
    }
    EXPECT_THAT(image.at(320, 459), IsNear(White, 8)) << "the base is whole in view";
    EXPECT_EQ(image.at(320, 460), Clear);
    EXPECT_LT(image.at(241, 380).red, 200) << "a side is shaded";
    EXPECT_GT(image.at(241, 380).red, 50);

    run({"blanker.exe"});
    EXPECT_EQ(litPixels(), 0);
}

TEST_F(Programs, GiveTheSamePictureSuperSampled) {
    prepareBars();
    run({"vidboot 2", "pictor.exe  -d -Q -f AHSV -R fram_clp.tmp plain.6rn",
         "pictor.exe  -d -r 320.00 400.00 -p 10 -Q -f AHSV -R fram_clp.tmp fram_img.tmp",
         "meldar.exe -V 1 fram_img.tmp super.tmp"});
    // Nothing has been shown so far: these runs of pictor just write files, and viewra below is
    // what lights the screen.
    EXPECT_EQ(litPixels(), 0);

    const Bitmap plain(ImageFile("plain.6rn"));
    const Bitmap halved(ImageFile("super.tmp"));
    ASSERT_EQ(plain.size(), (Size{320, 200}));
    ASSERT_EQ(halved.size(), plain.size());
    for (std::size_t i = 0; i < plain.pixels().size(); ++i) {
        // Opacity tells where the bars are. 96 leaves room for edges that the two ways of sampling
        // cover differently, while a pixel full in one picture and clear in the other differs by
        // 255 and fails.
        ASSERT_NEAR(plain.pixels()[i].opacity, halved.pixels()[i].opacity, 96) << i;
    }

    run({"viewra.exe -d super.tmp"});
    EXPECT_THAT(pc_.colourAt(160, 100), IsNear(Green, 12));
}

TEST_F(Programs, LightAFrameFromItsListAndKeepTheLightsOnTheModelWhenTheCameraMoves) {
    dos::enterDirectory("e:\\wk");
    dos::writeFile("card.pl",
                   encodeModel({{rectangle(-900, -900, 900, 900, 0, {.kind = ShaderKind::Flat})}}));
    // Takes the card through the whole chain for one eye position. Copy without a destination
    // appends shd.1 to fram_mtx.tmp, and the programs after it replace the file that they read.
    // Pixel 20, 15 is the exact middle of 41 by 31.
    const auto seenFrom = [&](const std::string& eye) {
        run({"echo  -l 0.00 0.00 -100.00 255 0 0 -L 0.00 0.00 90000.00 0 0 255>templt1",
             "lampset -@ templt1 templt0", "copy templt0/b+card.pl tempfl.tmp>nul",
             "orrery -v -A 2.70 -O " + eye + " -P 0.00 0.00 0.00 tempfl.tmp fram_mtx.tmp",
             "umbral -S fram_mtx.tmp shd.1", "copy fram_mtx.tmp/b+shd.1>nul",
             "lumora -P fram_mtx.tmp fram_mtx.tmp", "trimvex fram_mtx.tmp fram_mtx.tmp",
             "pictor -d -r 41.00 31.00 -Q -f NHNV fram_mtx.tmp fram_img.tmp"});
        return Bitmap(ImageFile("fram_img.tmp")).at(20, 15);
    };
    // The red light is on the card's side of negative z, the blue one on the other. Seen from
    // either side the card must show the light of that side, which fails if the lights stay behind
    // when the model is moved before the eye.
    EXPECT_EQ(seenFrom("3000.00 0.00 -4000.00"), (Pixel{255, 56, 56, 255}));
    EXPECT_EQ(seenFrom("0.00 3000.00 4000.00"), (Pixel{56, 56, 255, 255}));
    EXPECT_EQ(seenFrom("0.00 0.00 -380.00"), Clear) << "before the near plane";
    EXPECT_EQ(seenFrom("0.00 0.00 -48400.00"), Clear) << "behind the far plane";
}

TEST_F(Programs, DressTheBallInTheMapWhoseNumberIsPatchedIn) {
    EXPECT_TRUE(dos::volumeLabel('A').ends_with("10"));
    base::Bytes ball = dos::readFile("d:\\ar\\txtrball._pl");
    ASSERT_LE(ball.size(), 25001);
    // Overwrites bytes 165 to 167 in place, so the file keeps its length; the blank separates the
    // number from what follows.
    std::ranges::copy(std::string_view("42 "), ball.begin() + 165);

    dos::enterDirectory("e:\\wk");
    dos::writeFile("txtrball._pl", ball);
    dos::writeFile("d:\\ar\\txrdat.42", "1 1\r\n");
    run({"copy default.lit/b+txtrball._pl tmp1._pl>nul", "orrery.exe -v -A 2.00 tmp1._pl tmp2._pl",
         "lumora.exe tmp2._pl tmp3._pl", "trimvex.exe tmp3._pl tmp4._pl"});
    const std::string_view pictor = "pictor.exe -d -r 98 72 -f AHSV  tmp4._pl tmp4._rn";
    // So far map 42 has its txrdat file but no txrmap file. The same command succeeds once canvasr
    // has made one, in plain green, so the green below can be traced to the map.
    EXPECT_EQ(pc_.command(pictor), 10) << "the map is missing";

    run({"canvasr.exe d:\\ar\\txrmap.42 0 255 0 255 4 4", pictor});
    const Bitmap sample(ImageFile("tmp4._rn"));
    EXPECT_THAT(sample.at(60, 50), IsNear((Pixel{0, 170, 0}), 50));
    EXPECT_EQ(sample.at(49, 0), Clear);
    EXPECT_EQ(sample.at(49, 71), Clear);
}

TEST_F(Programs, ReplaceAnImageThatTheyRead) {
    run({"canvasr a.6rn 0 0 255 255 2 1", "scaler.exe -r 4 2 a.6rn a.6rn",
         "canvasr b.6rn 255 0 0 255 2 2", "vidboot 3", "joinery -d -F -1 -1 a.6rn b.6rn a.6rn"});
    EXPECT_EQ(litPixels(), 0);
    run({"joinery -d  -s -F 3 1 a.6rn b.6rn b.6rn"});

    // Offsets count from the bottom-left corner with y upward, while pixels are listed from the
    // top row. The 2 by 2 red image at -1 -1 thus covers just the bottom-left pixel of the 4 by 2
    // blue one, and at 3 1 just the top-right: rows B B B R and R B B B.
    EXPECT_THAT(Bitmap(ImageFile("b.6rn")).pixels(),
                testing::ElementsAre(Blue, Blue, Blue, Red, Red, Blue, Blue, Blue));
    EXPECT_EQ(pc_.colourAt(639, 80), (base::Rgb{255, 0, 0}));
}

TEST_F(Programs, DrawWireFramesOfAModelThatWasNeverViewed) {
    dos::writeFile("card.pl", encodeModel({{rectangle(-4100, -4100, 4100, 4100, 0)}}));
    dos::writeFile("none.pl", "");
    // Half the picture's height is 8192, so the edges are 120.1 pixels from its middle.
    const auto showsCard = [&] {
        // The square runs from column 199 to 440, which is 242 pixels. Each corner belongs to two
        // sides, so the outline has 4 * 242 - 4 = 4 * 241 pixels; the count also rules out a
        // diagonal or leftovers.
        return pc_.pixel(199, 240) == 15 && pc_.pixel(320, 119) == 15 && litPixels() == 4 * 241;
    };

    run({"vidboot 1", "sketchyg.exe card.pl -c", "sketchy none.pl"});
    EXPECT_TRUE(showsCard());
    // The card lies at z = 0, outside the depths 1 to 16000, so the old picture goes and no new
    // one comes.
    run({"sketchy -c -n -N 1.00 -F 16000.00 -e card.pl"});
    EXPECT_EQ(litPixels(), 0);

    run({"vidboot 0"});
    pc_.start("e:\\wk\\sketchy2.exe", "card.pl -c");
    EXPECT_TRUE(showsCard());
    pc_.press(Key::Up);
    EXPECT_EQ(pc_.finish(), 0);
    EXPECT_TRUE(pc_.screen().mode().isText());
    // An arrow key is typed as two bytes, and a program that took just the first would leave the
    // other here.
    EXPECT_FALSE(dos::keyWaiting());
}

TEST_F(Programs, LetEnterStopASequenceButLeaveAFrontEndsKeysAlone) {
    dos::writeFile("none.pl", "");
    run({"vidboot 3"});
    const auto pictor = [&] { return pc_.run("pictor", "-r 4 4 -R none.pl a.6rn"); };

    pc_.typeAhead("x\r");
    EXPECT_EQ(pictor(), 0);
    // Both keys are still there, in order. Reading them also empties the buffer for the sequences
    // below.
    EXPECT_EQ(dos::readKey(), 'x');
    EXPECT_EQ(dos::readKey(), '\r');

    // The batch file sets oku1 ahead of the command, and that is the one difference from the run
    // above, where Enter had no effect.
    const auto inSequence = [&](const std::string& line) {
        dos::writeFile("frame.bat", "set oku1=7\r\n" + line);
        return pc_.command("frame");
    };
    pc_.typeAhead("x");
    EXPECT_EQ(inSequence("pictor -r 4 4 -R none.pl a.6rn"), 0);
    pc_.typeAhead("x\r");
    EXPECT_EQ(inSequence("pictor -r 4 4 -R none.pl a.6rn"), 9);
    // Nothing is typed in between, so the Enter that stopped pictor has to stop viewra too. By the
    // end of vidboot the buffer must be empty.
    EXPECT_EQ(inSequence("viewra -d a.6rn"), 9);
    EXPECT_EQ(pc_.run("vidboot", "0"), 0);
    EXPECT_FALSE(dos::keyWaiting());
}

TEST_F(Programs, ReportMemoryAndStartInTheWorkDirectory) {
    // Has to come after the Pc is made, as its constructor unsets this variable.
    setenv("TALO_XMS_KB", "1234", 1);
    run({"e:\\wk\\patchrun.com", "C:\\TALO\\mem"});
    EXPECT_TRUE(pc_.shows("1234 KB of extended memory free"));
}

TEST_F(Programs, RefuseBadArgumentsAndFilesAndKeepTheOldOutput) {
    dos::writeFile("junk", "neither a model nor an image");
    dos::writeFile("out", "old");
    run({"canvasr a.6rn 1 2 3 4 50 50"});
    base::Bytes image = dos::readFile("a.6rn");
    // The header stays whole and the pixels end early, so joinery fails with 13 and not with the
    // 10 of a bad header.
    image.resize(image.size() - 60);
    dos::writeFile("short.6rn", image);

    struct Case {
        std::string_view line;
        int exitCode;
        std::string_view message;
    };
    for (const auto& [line, exitCode, message] : std::vector<Case>{
             {"barform junk out", 1, "barform: line 1"},
             {"barform missing out", 1, "File not found"},
             {"lampset -l 1 2 3 4 5 256 out", 1, "'256' is not a whole number from 0 to 255"},
             {"lampset out -L 1 2", 90, "more values expected"},
             {"lumora junk out", 1, "cannot read the model junk"},
             {"umbral -S missing out", 1, "cannot read the model missing"},
             {"trimvex -N x default.lit out", 1, "'x' is not a number"},
             {"trimvex -s 4 0 default.lit out", 1, "aspect"},
             {"pictor -r 0 5 default.lit out", 1, "'0' is not a whole number"},
             {"pictor -f FAST default.lit out", 1, "'FAST' is not"},
             {"pictor -x default.lit out", 90, "'-x' unknown option"},
             {"joinery a.6rn junk out", 10, "Error reading header"},
             {"joinery a.6rn short.6rn out", 13, "Error in file read"},
             {"canvasr out 0 0 0 0 40000 1", 1, "from 1 to 32767"},
             {"scaler a.6rn out", 90, "Usage:   scaler -r"},
             {"viewra -d a.6rn", 1, "not in a graphics mode"},
             {"vidboot 6", 1, "from 0 to 5"},
         }) {
        // Back to text mode for each line, since the message is looked for on the screen and
        // viewra has to find no graphics mode.
        run({"vidboot 0"});
        EXPECT_EQ(pc_.command(line), exitCode) << line;
        EXPECT_TRUE(pc_.shows(message)) << line;
        EXPECT_EQ(dos::readTextFile("out"), "old") << line;
    }
}

} // namespace
} // namespace standins
