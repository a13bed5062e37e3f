// The real program, as a user meets it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>

#include "apps/sequor/screens/perspective_cube.h"
#include "frontend/common/text.h"
#include "tests/apps/sequor/fixtures.h"
#include "tests/support/pc.h"

namespace sequor {
namespace {

using namespace fixtures;
using frontend::DefaultsRecord;
using testing::HasSubstr;

// Seen on the first screen, so the tests use it to tell that sequor is up or has stayed there.
constexpr std::string_view OptionsTitle = "SELECT OPTIONS FOR GENERATING SEQUENCE";

// Runs sequor on a simulated Pc: a test adjusts the defaults and the sheet, calls Start, presses
// keys and reads the screen, then checks the files left behind. With cantor.exe removed, the final
// attempt to chain fails and leaves a message, which ExpectToLeave looks for.
class Sequor : public testing::Test {
protected:
    // Without cantor, sequor's last screen stays to be looked at.
    Sequor() { dos::removeFile("cantor.exe"); }

    // Writes the sheet as it is at this moment, so changes to it must come before. A test may call
    // this again once the program has finished.
    void Start() {
        HandOverToSequor(sheet);
        pc.start("sequor");
        ASSERT_TRUE(pc.shows(OptionsTitle));
    }

    // True if the whole string of keys caused at least one tone; it does not tell which key did.
    bool Beeps(std::string_view keys) {
        const int before = pc.tonesPlayed();
        pc.press(keys);
        return pc.tonesPlayed() > before;
    }

    // The files are checked while the message still waits for a key, so they must have been handed
    // back before the attempt to chain.
    void ExpectToLeave() {
        ASSERT_TRUE(pc.shows("Failure to chain: cantor.exe sequor"));
        EXPECT_TRUE(IsHandedBack(samples::EncodeKeptRunSheet(sheet)));
        pc.press(' ');
        EXPECT_EQ(pc.finish(), 0);
    }

    void ExpectToLeaveWithoutABatch() {
        ExpectToLeave();
        EXPECT_FALSE(dos::isFile(ArchiveDir + "walk.bat"));
        EXPECT_FALSE(dos::isFile(WorkDir + "walk.bat"));
    }

    // Expects the batch in the archive directory only, with no copy remaining in the work
    // directory.
    std::string FiledBatch() {
        ExpectToLeave();
        EXPECT_FALSE(dos::isFile(WorkDir + "walk.bat"));
        return dos::readTextFile(ArchiveDir + "walk.bat");
    }

    // Must stay declared before the sheet, because WalkSheet already saves a path into this
    // machine's archive.
    testing_support::Pc pc;
    RunSheet sheet = WalkSheet();
};

TEST_F(Sequor, ShowsTheDefaultsClampedToTheirLabels) {
    // Mode 9 is past the last label and shows as that label. Perspective code 15 is shown as 105,
    // just as code 70 is shown as 50 in the slider test: code and label add up to 120.
    EditDefaults([](DefaultsRecord& defaults) {
        defaults.WireframeMode = 9;
        defaults.DisplayEachFrame = false;
        defaults.SequenceResolutionX = 512;
        defaults.PerspectiveCode = 15;
    });
    Start();
    EXPECT_EQ(pc.textAt(4, 4, 70),
              "Wireframe (YES - Clipped)       Display each frame when completed (NO)");
    EXPECT_EQ(pc.textAt(4, 6, 58), "Rendered (YES)                  Image resolution (512 480)");
    EXPECT_EQ(pc.textAt(36, 8, 17), "Perspective (105)");
    EXPECT_EQ(pc.textAt(4, 14, 46), "Current subdirectory for saving frames (d:\\ar)");
    EXPECT_EQ(pc.textAt(6, 15, 30), "Free disk space on drive D is ");
    EXPECT_EQ(pc.cell(6, 15).attribute, (base::Attribute{Colour::Black, Colour::LightGrey, false}));
    EXPECT_THAT(pc.row(25), HasSubstr("Esc GENERATE SEQUENCE MENU"));

    pc.press('w');
    EXPECT_TRUE(pc.shows("Wireframe (NO)"));
    pc.press(Key::Esc);
    ExpectToLeaveWithoutABatch();
}

// Rendering is on at first, so w is refused. After r turns it off, Enter is refused because no
// output is left. Then w turns the wire frames on, r is refused in its turn, and a second w cannot
// switch them off.
TEST_F(Sequor, OneKindOfOutputShutsOutTheOther) {
    EditDefaults([](DefaultsRecord& defaults) { defaults.TapeMode = false; });
    Start();
    EXPECT_TRUE(Beeps("w"));
    EXPECT_FALSE(Beeps("r"));
    EXPECT_TRUE(Beeps("\r"));
    EXPECT_FALSE(Beeps("w"));
    EXPECT_TRUE(Beeps("r"));
    EXPECT_TRUE(Beeps("w")); // a preview keeps its wire frames
    EXPECT_TRUE(pc.shows("Wireframe (YES)"));
    EXPECT_TRUE(pc.shows("Rendered (NO)"));
}

TEST_F(Sequor, ARunSheetWithoutFramesOnlyBeeps) {
    // The model was the only entry, so the sheet now has no frame at all.
    sheet.Models.clear();
    Start();
    EXPECT_TRUE(Beeps("\r"));
    EXPECT_TRUE(pc.shows(OptionsTitle));
}

TEST_F(Sequor, TheChosenOptionsReachTheBatch) {
    EditDefaults([](DefaultsRecord& defaults) { defaults.DisplayEachFrame = false; });
    // A second model of the same name is accepted here; the combination is refused only in the
    // test that sets the first MergeFlag to 0.
    sheet.Models.push_back(sheet.Models[0]);
    Start();
    // Turns the display on, moves the perspective one step and opens the resolution. Esc keeps the
    // width of 640 and goes on to the height.
    pc.press("dpi\x1B");
    EXPECT_EQ(pc.textAt(53, 6, 4), "Y = ");
    // Enters the height, then a new saving directory, and agrees to have it made.
    pc.press("200\rcd:\\arch\ry");
    EXPECT_TRUE(pc.shows("Image resolution (640 200)"));
    // Goes on to the range, makes frame 3 the first one and starts the batch.
    pc.press("\rf3\r\r");

    const std::string batch = FiledBatch();
    EXPECT_THAT(batch, HasSubstr("vidboot 3\r\nset oku1=3\r\n"));
    EXPECT_THAT(batch, HasSubstr("-A 2.70"));
    EXPECT_THAT(batch, HasSubstr("-r 640.00 200.00"));
    EXPECT_THAT(batch, HasSubstr(" -s CUBE.6rn WALK4.6rn d:\\arch\\WALK4.6rn"));
}

TEST_F(Sequor, TheRangeOfFramesStaysSound) {
    // The light reaches to frame 48 while the model ends at 4, so the range has to follow the
    // longest entry of any table.
    sheet.Lights = {{"NONE", "", "", 1, 48}};
    Start();
    pc.press('\r');
    EXPECT_TRUE(pc.shows("Total number of frames = 48"));
    pc.press('f');
    // Esc does not get out of the number field; it beeps and the question stays.
    EXPECT_TRUE(Beeps("\x1B"));
    EXPECT_EQ(pc.textAt(4, 4, 35), "Enter number of 1st frame (1 - 48) ");
    pc.press("10\rl");
    EXPECT_TRUE(pc.shows("Enter number of last frame (10 - 48)"));
    pc.press("20\rt");
    // From 10 to 20 there are 11 frames, which is the most that can be asked for.
    EXPECT_TRUE(pc.shows("Enter total number of frames to be generated (1 - 11)"));
    pc.press("5\r");
    EXPECT_TRUE(pc.shows("Total number of frames = 5"));
    // A first frame beyond the last one, 20, pulls the last along to 30, and the total shrinks to
    // the single frame left.
    pc.press("f30\r");
    EXPECT_TRUE(pc.shows("Last frame = 30"));
    EXPECT_TRUE(pc.shows("Total number of frames = 1 "));
    pc.press(Key::Esc);
    ExpectToLeaveWithoutABatch();
}

TEST_F(Sequor, OfflineASavingDirectoryIsTakenOnTrust) {
    EditDefaults([](DefaultsRecord& defaults) { defaults.OnlineMode = 0; });
    Start();
    // A trailing backslash and a bare root are both refused, and the old directory stays in force.
    EXPECT_TRUE(Beeps("cd:\\arch\\\r"));
    EXPECT_TRUE(Beeps("cd:\\\r"));
    EXPECT_TRUE(pc.shows("frames (d:\\ar)"));
    pc.press("cq:\\far\r");
    EXPECT_TRUE(pc.shows("frames (q:\\far)"));
    EXPECT_TRUE(pc.shows("Free disk space on drive Q"));
    // The free space of a drive that is not there blinks; on drive D it is shown without blinking.
    EXPECT_TRUE(pc.cell(6, 15).attribute.blinking);
}

TEST_F(Sequor, OnlineASavingDirectoryMustExistOrBeMade) {
    EditDefaults([](DefaultsRecord& defaults) { defaults.OnlineMode = 1; });
    Start();
    pc.press("cd:\\new\r");
    EXPECT_TRUE(pc.shows("d:\\new does not exist. Make subdirectory? (Yes/No)"));
    // Declines the first directory, then agrees to the second. That one cannot be made because its
    // parent is missing too, and making a directory creates one level only.
    pc.press("ncd:\\a\\b\ry");
    EXPECT_TRUE(pc.shows("d:\\a\\b can not be accessed, check path specification"));
    pc.press(' ');
    EXPECT_TRUE(pc.shows("frames (d:\\ar)"));

    pc.press("cd:\\new\ry");
    EXPECT_TRUE(pc.shows("frames (d:\\new)"));
    EXPECT_TRUE(dos::isDirectory("d:\\new"));
    pc.press("ce:\\wk\r");
    EXPECT_TRUE(pc.shows("frames (e:\\wk)"));
    // Trying out directories on other drives must not change the one that the program runs in.
    EXPECT_EQ(dos::currentDirectory(), "C:\\TALO");
}

TEST_F(Sequor, PerspectivesComeRoundThroughTheSlider) {
    Start();
    for (const std::string label : {"Normal", "None", "Maximum"}) {
        pc.press('p');
        EXPECT_TRUE(pc.shows("Perspective (" + label + ")"));
    }
    // The fourth press opens the slider instead of choosing a label. Once a value is clicked, the
    // next press returns to Default, where the round began.
    pc.press('p');
    // The slider's box runs from 128 to 511, and 395 is half-way up it.
    const auto isMarker = [&](int x) { return pc.pixel(x, 395) != 0; };
    pc.pointAtPixel(639, 200);
    EXPECT_TRUE(pc.shows("110  Maximum"));
    EXPECT_TRUE(isMarker(510));
    pc.pointAtPixel(0, 200);
    EXPECT_TRUE(pc.shows("None"));
    EXPECT_TRUE(isMarker(128));
    EXPECT_FALSE(isMarker(510));
    EXPECT_TRUE(pc.shows("Move the mouse to select the perspective"));
    EXPECT_NE(pc.pixel(319 + 44, 240), 0); // the middle cube's side, 1500 units from the centre
    pc.pointAtPixel(549, 200);
    EXPECT_TRUE(pc.shows("100  Default"));
    pc.pointAtPixel(320, 200); // a value of 3.5 is code 70
    pc.click();
    EXPECT_TRUE(pc.shows("Perspective (50)"));
    pc.press('p');
    EXPECT_TRUE(pc.shows("Perspective (Default)"));
}

TEST(PerspectiveCube, ItsFrontGrowsAndItsBackShrinks) {
    // From 8192 away, the faces are scaled by 8192 / 6692 and 8192 / 9692.
    const CubeCorners near = BuildPerspectiveCube(0.5, {-5500, 4500});
    // This corner lies 7000 to the left and 6000 up, being 1500 beyond the centre each way. Times
    // 1.2242 that makes 8569 and 7345.
    EXPECT_EQ(near[1], (frontend::Point{-8569, 7345}));
    // A corner of the back, 4000 to the left and 3000 up: times 0.8452 that makes 3381 and 2536.
    EXPECT_EQ(near[7], (frontend::Point{-3381, 2536}));
    // At this end of the scale the corner keeps its plain 1500 units, with no perspective applied.
    EXPECT_EQ(BuildPerspectiveCube(6, {0, 0})[4], (frontend::Point{-1500, -1500}));
}

TEST_F(Sequor, WarnsOfBackgroundsOfAnotherSize) {
    SaveImageHeader("big", {800, 600});
    // One background is used twice and another has no image file; the warning must cope with both.
    sheet.Backgrounds = {{"BIG", "", "", 1, 2}, {"ABSENT", "", "", 3, 4}, {"BIG", "", "", 4, 4}};
    Start();
    // Two Enters pass the options and the range. The x is neither yes nor no, so the question must
    // still be standing.
    pc.press("\r\rx");
    EXPECT_EQ(pc.textAt(4, 5, 35), "The rendering resolution is 640 480");
    EXPECT_EQ(pc.textAt(4, 6, 39), "Background resolution of \"BIG\": 800 600");
    EXPECT_EQ(pc.textAt(4, 9, 40), "Proceed to render sequence (Y/N):       ");
    pc.press('n');
    ExpectToLeaveWithoutABatch();

    Start();
    pc.press("\r\ry");
    EXPECT_THAT(FiledBatch(), HasSubstr("bkdpan!"));
}

TEST_F(Sequor, SumsAPreviewUpFirst) {
    EditDefaults([](DefaultsRecord& defaults) { defaults.TapeMode = false; });
    // Twelve frames allow a square of 3 x 3, hence the 9 in the texts below.
    sheet.Models[0].LastFrame = 12;
    Start();
    pc.press("\r\rx");
    EXPECT_EQ(pc.textAt(4, 4, 14), "Type: Rendered");
    EXPECT_EQ(pc.textAt(4, 6, 34), "Number of frames in the preview: 9");
    EXPECT_EQ(pc.textAt(4, 8, 12), "Name: WALK-9");
    EXPECT_EQ(pc.textAt(6, 12, 58), "9 of the 12 frames in the sequence will be be previewed.  ");
    pc.press(Key::Esc);
    ExpectToLeaveWithoutABatch();
}

TEST_F(Sequor, SaysWhyItAbandonsABatch) {
    dos::writeFile(ArchiveDir + "old.pth", "\1\2\3");
    const RunSheet sound = sheet;
    // Runs the program once with the current sheet and expects both lines of the message. Missing
    // files are reported at row 10 in black, other refusals at row 12 in white. The sheet is put
    // back at the end, so each case starts from the sound one.
    const auto expectMessage = [&](int row, const std::string& first, const std::string& second) {
        Start();
        pc.press("\r\r");
        EXPECT_EQ(pc.textAt(4, row, frontend::Length(first)), first);
        // An empty second line is compared over no columns and so matches whatever is there.
        EXPECT_EQ(pc.textAt(4, row + 1, frontend::Length(second)), second);
        EXPECT_EQ(pc.cell(4, row).attribute.text, row == 10 ? Colour::Black : Colour::White);
        pc.press(' ');
        ExpectToLeaveWithoutABatch();
        sheet = sound;
    };
    sheet.Models[0].Column2 = "LOST";
    expectMessage(10, "LOST.pth not found", "");
    sheet.Models[0].Column2 = "OLD";
    expectMessage(12, "OLD.pth ", " is not in current format");
    sheet.Cameras = {{"LINE", "OLD", "", 3, 4}};
    expectMessage(10, "OLD.pth not found", "");
    sheet.Cameras = {{"LINE", "TWELVE CHARS", "", 3, 4}};
    expectMessage(12, "The point of attention of camera #1 has the name \"TWELVE CHARS\",",
                  R"(but a name cannot hold a blank, a control character or \ / * ? > < | + % :)");
    sheet.SequenceName = "";
    expectMessage(12, "The sequence has the name \"\",", "but a name cannot be empty");
    sheet.Models[0].EntryName = "";
    expectMessage(12, "Model #1 has the name \"\",", "but a name cannot be empty");
    // Model 1 covers frames 1 to 4 and this one 3 and 4, so frame 3 is the first in which they
    // meet.
    sheet.Models.push_back({"CUBE", "LINE", "MODEL", 3, 4});
    sheet.Effects[0].MergeFlag = 0;
    expectMessage(12, "In frame #3, model #1 and model #2 cannot be",
                  "combined because they both have the model name: \"CUBE.pl\"");
}

TEST_F(Sequor, RefusesATableOfMoreThan36Entries) {
    // One entry over the limit. The refusal comes at the first Enter, before a range is asked for.
    sheet.Lights.resize(37);
    Start();
    pc.press('\r');
    EXPECT_TRUE(pc.shows("The table of lights"));
    pc.press(' ');
    ExpectToLeaveWithoutABatch();
}

TEST_F(Sequor, HandsBackOneRecordOfEachFileByteForByte) {
    base::Bytes kept(SequenceHeaderSize + RunSheetSize);
    // Counting bytes make a shifted or altered byte show up, and no field needs to hold a sensible
    // value.
    std::iota(kept.begin(), kept.end(), 7);
    dos::writeFile(WorkDir + "data1.tmp", base::ByteView(kept).first(20));
    dos::writeFile(WorkDir + "data2.tmp", base::ByteView(kept).subspan(SequenceHeaderSize));
    pc.start("sequor");
    EXPECT_TRUE(pc.shows(OptionsTitle));
    // The hand-over files are gone while the options are on screen; they are written again on the
    // way out.
    EXPECT_TRUE(dos::find(WorkDir + "data?.tmp").empty());
    pc.press("\x1B ");
    EXPECT_EQ(pc.finish(), 0);
    EXPECT_TRUE(IsHandedBack(kept));
}

// The order matters: the failed run on the short file must leave data1.tmp in place, so that the
// next run fails only for the missing data2.tmp. The exit code tells the two failures apart, 100
// for too little data and 2 for no file.
TEST_F(Sequor, AMissingOrShortFileCostsNotTheOther) {
    HandOverToSequor(sheet);
    dos::writeFile(WorkDir + "data2.tmp", "short");
    EXPECT_EQ(pc.run("sequor"), 100);
    dos::removeFile(WorkDir + "data2.tmp");
    EXPECT_EQ(pc.run("sequor"), 2);
    EXPECT_TRUE(pc.shows("Runtime error 2 at"));
    EXPECT_TRUE(dos::isFile(WorkDir + "data1.tmp"));
}

TEST_F(Sequor, TheRunSheetOutlivesAMemoryFailure) {
    // Has to be set before Start, so that the program finds the limit when it starts. The two
    // blocks need 1152 KB together.
    setenv("TALO_XMS_KB", "1151", 1); // one short of the two blocks
    Start();
    pc.press("\r\r");
    EXPECT_TRUE(pc.shows("Memory failure on host computer: all extended memory is allocated"));
    pc.press(' ');
    EXPECT_EQ(pc.finish(), 0);
    // Even after the failure, both files must be back in the work directory unchanged.
    EXPECT_TRUE(IsHandedBack(samples::EncodeKeptRunSheet(sheet)));
}

} // namespace
} // namespace sequor
