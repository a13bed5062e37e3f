// The dialogs that work on a single file or a numbered sequence.

#include "tests/apps/ferrow/ferrow_fixture.h"
#include "tests/apps/ferrow/images.h"

namespace ferrow {
namespace {

using fixtures::Image6rn;
using fixtures::Lines;
using fixtures::Targa;
using Files = fixtures::FerrowTest;
using ImageTools = fixtures::FerrowTest;
using TransparencyDialog = fixtures::FerrowTest;
using ConversionDialog = fixtures::FerrowTest;

// Each file holds its first name, so "R1.Y=q9.x" tells where the content came from. The output
// name q is answered with a tone and asked for again. An empty extension keeps that of the input,
// and frames run from 999 on to 1000, which the listing sorts first.
TEST_F(Files, AreCopiedRenamedPaddedAndErased) {
    MakeArchiveFiles({"q9.x", "q10.x", "q.x"});
    Start("mcq\rx\r9\r10\rq\rr\ry\r1\r");
    EXPECT_EQ(pc.tonesPlayed(), 1) << "the input's name is no output name";
    EXPECT_EQ(ArchiveFiles("*.y"), (Lines{"R1.Y=q9.x", "R2.Y=q10.x"}));

    pc.press("nr\ry\r1\r2\rs\r\r999\r");
    EXPECT_EQ(ArchiveFiles("*.y"), (Lines{"S1000.Y=q10.x", "S999.Y=q9.x"}));

    // Padding renames to three digits, so q9 and q10 are gone afterwards. The erase without a
    // frame number then removes plain q.x only.
    pc.press("uq\rx\r9\r10\rt\r"
             "eq\rx\r\r");
    EXPECT_EQ(ArchiveFiles("*.x"), (Lines{"T009.X=q9.x", "T010.X=q10.x"}));

    // The input stays in the archive while the output goes to e:\wk. Enter for the first frame
    // makes t009 a complete name, not frame 9 of a sequence.
    pc.press("d\re:\\wk\r"
             "ct009\rx\r\rcopy\r\r");
    EXPECT_EQ(dos::readTextFile("e:\\wk\\copy.x"), "q9.x");
}

// Q1 with first frame 2 gives Q12 and Q13, so the output overlaps the input although the typed
// names differ. The copy has to run from the end: starting with q11 would overwrite q12 before it
// was read, and Q13 would hold q11.x as well.
TEST_F(Files, AreCopiedOntoTheirOwnLaterFramesUnderAnySpelling) {
    MakeArchiveFiles({"q11.x", "q12.x"});
    Start("mcq\rx\r11\r12\rQ1\r\r2\r");
    EXPECT_EQ(ArchiveFiles("*.x"), (Lines{"Q11.X=q11.x", "Q12.X=q11.x", "Q13.X=q12.x"}));
}

// The answers are no for q1, yes for q2 and Esc at q3, which ends the operation and leaves q4
// unasked.
TEST_F(Files, AreAskedAboutOneByOneUnderThePromptFlag) {
    MakeArchiveFiles({"q1.x", "q2.x", "q3.x", "q4.x"});
    Start("meq\rx\r1\r4\r", true);
    EXPECT_EQ(pc.textAt(4, 10, 24), "ERASE: d:\\ar\\q1.x (Y/N)?");
    pc.press("ny\x1B");
    EXPECT_EQ(ArchiveFiles("*.x"), (Lines{"Q1.X=q1.x", "Q3.X=q3.x", "Q4.X=q4.x"}));

    pc.press("nq\rx\r3\r3\rr\r\r1\r");
    EXPECT_EQ(pc.textAt(4, 10, 33), "RENAME: d:\\ar\\q3.x \x1A r1.x  (Y/N)?");
}

// A rename does not replace an existing file. The path no\s leads into a directory that is not
// there, and the message names the input. The erase removes q1, stops at the missing q2 and so
// never reaches q3.
TEST_F(Files, ThatCannotBeHandledEndTheOperationWithTheReason) {
    MakeArchiveFiles({"q1.x", "q3.x", "r1.x"});
    Start("mnq\rx\r1\r3\rr\r\r1\r");
    EXPECT_TRUE(pc.shows("d:\\ar\\r1.x  Duplicate file - can't RENAME"));
    pc.press("xcq\rx\r1\r3\rno\\s\r\r1\r");
    EXPECT_TRUE(pc.shows("d:\\ar\\q1.x  gave a DOS error - can't COPY"));
    pc.press("xnq\rx\r1\r3\rno\\s\r\r1\r");
    EXPECT_TRUE(pc.shows("d:\\ar\\q1.x  gave a DOS error - can't RENAME"));
    pc.press("xeq\rx\r1\r3\r");
    EXPECT_TRUE(pc.shows("d:\\ar\\q2.x  does not exist - can't ERASE"));
    pc.press("x");
    EXPECT_TRUE(pc.shows("MORE MISCELLANEOUS OPTIONS"));
    EXPECT_EQ(ArchiveFiles("*.x"), (Lines{"Q3.X=q3.x", "R1.X=r1.x"}));
}

// The number in the typed name q8 is dropped before the frames 8 and 9 are added. Q is refused as
// the input's own name in capitals, and 8193 is refused where 8192 is taken. A single image gets
// no question about its output frame.
TEST_F(ImageTools, ResizeAndShrinkGetTheirCommandLines) {
    Spy("scaler.exe");
    Spy("meldar.exe");
    MakeArchiveFiles({"q.6rn", "q8.6rn", "q9.6rn"});
    Start("mrq8\r8\r9\rQ\rr\r1\r8193\r8192\r20\r"
          "sq\r\rr\r1\r2\r");
    EXPECT_EQ(Commands(), (Lines{"scaler.exe -r 8192 20 d:\\ar\\q8.6rn d:\\ar\\r1.6rn",
                                 "scaler.exe -r 8192 20 d:\\ar\\q9.6rn d:\\ar\\r2.6rn",
                                 "meldar.exe -H 1 -V 2 d:\\ar\\q.6rn d:\\ar\\r.6rn"}));
}

TEST_F(ImageTools, MergeSpreadsItsInputsOverTheOutputFrames) {
    Spy("joinery.exe");
    MakeArchiveFiles({"b.6rn", "b1.6rn", "b2.6rn", "b4.6rn", "b7.6rn"});
    MakeArchiveFiles({"f.6rn", "f5.6rn", "f6.6rn"});
    const auto merge = [](const std::string& b, const std::string& f, const std::string& o) {
        return "joinery.exe -d d:\\ar\\" + b + ".6rn d:\\ar\\" + f + ".6rn d:\\ar\\" + o + ".6rn";
    };
    struct Case {
        const char* What;
        const char* Keys;
        Lines Commands;
    };
    // The number of output frames decides how often joinery.exe runs, and each input is spread
    // over them: frames 1 to 7 over three outputs give 1, 4 and 7, while a single image is
    // repeated. An output that overwrites later input frames must be made from the end, so b3
    // comes before b2.
    const std::vector<Case> cases = {
        {"two single images", "b\r\rf\r\ro\r", {merge("b", "f", "o")}},
        {"a last frame below the first is asked again",
         "b\r1\r7\rf\r\ro\r2\r1\r4\r",
         {merge("b1", "f", "o2"), merge("b4", "f", "o3"), merge("b7", "f", "o4")}},
        {"last frames follow from the sequence before",
         "b\r1\r2\rf\r5\r\ro\r8\r\r",
         {merge("b1", "f5", "o8"), merge("b2", "f6", "o9")}},
        {"or else equal their first", "b\r\rf\r5\r\ro\r8\r\r", {merge("b", "f5", "o8")}},
        {"a foreground that runs backwards proposes none",
         "b\r\rf\r6\r5\ro\r1\r\r2\r",
         {merge("b", "f6", "o1"), merge("b", "f5", "o2")}},
        {"onto an input's own frames",
         "b\r\rf\r5\r6\rf\r5\r\r",
         {merge("b", "f5", "f5"), merge("b", "f6", "f6")}},
        {"onto its later frames, from the end",
         "b\r1\r2\rf\r5\r\rb\r2\r\r",
         {merge("b2", "f6", "b3"), merge("b1", "f5", "b2")}},
    };
    Start("m");
    for (const auto& c : cases) {
        pc.press(std::string("m") + c.Keys);
        EXPECT_EQ(Commands(), c.Commands) << c.What;
    }
    pc.press("mb\r\rnone\r\ro\r");
    EXPECT_TRUE(pc.shows("d:\\ar\\none.6rn  does not exist - can't MERGE"));

    // Here f5 would be made from f6 and f6 from f5, so either order destroys an input before it is
    // read. The merge is refused before a single command runs.
    pc.press("xmb\r\rf\r6\r5\rf\r5\r6\r");
    EXPECT_TRUE(pc.shows("The output would overwrite frames yet to be read - can't MERGE"));
    EXPECT_EQ(Commands(), Lines{});
}

// One run of a grey pixel and one of a black pixel, so that both opacities can be told apart in a
// file.
base::Bytes GreyAndBlack(std::uint8_t grey, std::uint8_t greyOpacity, std::uint8_t blackOpacity) {
    return Image6rn(11, 2, 1, {grey, grey, grey, greyOpacity, 1, 0, 0, 0, 0, blackOpacity, 1, 0});
}

// The typed numbers are transparencies in percent: 0 to 100 for the colours and 100 to 10 for
// black, thus opacities 255 to 0 and 0 to 229. The middle frame gets 127.5 and 114.5, rounded to
// the even 128 and 114. The grey value tells which input a file came from: q1 ends up in q2, so
// the work has to run from the end.
TEST_F(TransparencyDialog, FadesASequenceEvenOntoItsOwnLaterFrames) {
    for (const int frame : {1, 2, 3}) {
        dos::writeFile("d:\\ar\\q" + std::to_string(frame) + ".6rn", GreyAndBlack(frame, 9, 9));
    }
    Start("mtq1\r1\r3\rq\r2\r"
          "0\r100\r100\r10\r");
    EXPECT_EQ(dos::readFile("d:\\ar\\q2.6rn"), GreyAndBlack(1, 255, 0));
    EXPECT_EQ(dos::readFile("d:\\ar\\q3.6rn"), GreyAndBlack(2, 128, 114));
    EXPECT_EQ(dos::readFile("d:\\ar\\q4.6rn"), GreyAndBlack(3, 0, 229));
}

// Input and output are the same file, so the refusal must come before anything is written to it.
TEST_F(TransparencyDialog, RefusesAnImageThatIsNotStoredAsRuns) {
    const base::Bytes pixels = Image6rn(2, 2, 1, {1, 2, 3, 4, 5, 6, 7, 8});
    dos::writeFile("d:\\ar\\q.6rn", pixels);
    Start("mtq\r\rq\r50\r50\r");
    EXPECT_TRUE(pc.shows("is not an encoded 6RN file - can't CHANGE TRANSPARENCY"));
    EXPECT_EQ(dos::readFile("d:\\ar\\q.6rn"), pixels);
}

// Frames 1 to 5 go to r7 onwards. The 16-bit q1 and the truncated q2 each cost one notice and
// leave no r7 or r8; q3 still becomes r9, and the missing q4 ends the sequence. The output numbers
// keep step with the input even where a file fails.
TEST_F(ConversionDialog, GoesOnPastBadFilesAndStopsAtAMissingOne) {
    dos::writeFile("d:\\ar\\q1.tga", Targa({.Bits = 16}, {0, 0}));
    dos::writeFile("d:\\ar\\q2.tga", Targa({}, {1}));
    dos::writeFile("d:\\ar\\q3.tga", Targa({}, {1, 2, 3}));
    Start("6q\rt1\r5\rr\r7\rnu");
    EXPECT_TRUE(pc.shows("Only 24 or 32 bit images with no color maps allowed  - can't convert"));
    pc.press("x");
    EXPECT_TRUE(pc.shows("ERROR IN INPUT FILE."));
    pc.press("x");
    EXPECT_TRUE(pc.shows("d:\\ar\\q4.TGA  does not exist - can't CONVERT"));
    EXPECT_EQ(dos::find("d:\\ar\\r?.6rn").size(), 1U);
    EXPECT_EQ(dos::readFile("d:\\ar\\r9.6rn"), Image6rn(2, 1, 1, {3, 2, 1, 255}));
}

// 4 chooses 32 bits, and the Enter typed behind it is found waiting during the first conversion,
// which it abandons. The older q1.tga therefore keeps its text, while q2 is converted at the same
// depth without a second question.
TEST_F(ConversionDialog, AsksForTheDepthOnceAndLetsEnterAbandonOneFile) {
    MakeArchiveFiles({"q1.tga"});
    dos::writeFile("d:\\ar\\q1.6rn", GreyAndBlack(1, 2, 3));
    dos::writeFile("d:\\ar\\q2.6rn", GreyAndBlack(4, 5, 6));
    Start("6q\r61\r2\r\r1\rn");
    EXPECT_TRUE(pc.shows("PIXEL DEPTH"));
    pc.typeAhead("4\r");
    EXPECT_TRUE(pc.shows("TALO UTILITIES"));
    EXPECT_EQ(dos::readTextFile("d:\\ar\\q1.tga"), "q1.tga");
    EXPECT_EQ(dos::readFile("d:\\ar\\q2.tga"),
              Targa({.Width = 2, .Bits = 32, .Descriptor = 8}, {4, 4, 4, 5, 0, 0, 0, 6}));
}

// The q waiting behind the depth is not Enter, so the conversion must run to its end and write
// both lines, bottom one first.
TEST_F(ConversionDialog, PassesOverAnyOtherKeyDuringAConversion) {
    dos::writeFile("d:\\ar\\q.6rn", Image6rn(11, 1, 2, {1, 2, 3, 4, 1, 0, 5, 6, 7, 8, 1, 0}));
    Start("6q\r6\r\rn");
    EXPECT_TRUE(pc.shows("PIXEL DEPTH"));
    pc.typeAhead("3q");
    EXPECT_TRUE(pc.shows("TALO UTILITIES"));
    EXPECT_EQ(dos::readFile("d:\\ar\\q.tga"), Targa({.Height = 2}, {7, 6, 5, 3, 2, 1}));
}

// Too little memory is no fault of one file, so unlike a damaged image it ends the whole program
// after the notice, with exit code 0 and without an output file.
TEST_F(ConversionDialog, EndsTheProgramWhenExtendedMemoryIsTooSmall) {
    dos::writeFile("d:\\ar\\q.tga", Targa({}, {1, 2, 3}));
    setenv("TALO_XMS_KB", "4", 1);
    Start("6q\rt\r\rne");
    EXPECT_TRUE(pc.shows("Memory failure on host computer: all extended memory is allocated"));
    pc.press("x");
    EXPECT_EQ(pc.finish(), 0);
    EXPECT_FALSE(dos::isFile("d:\\ar\\q.6rn"));
}

} // namespace
} // namespace ferrow
