/*
 * Checks the batch text that Compose makes from a BatchJob: byte for byte, by a passage, or by the
 * lines that hold some word. The fixture starts with a single model, CUBE, moving along the path
 * LINE over frames 1 to 4. A test changes the sheet, range and options, puts the files they name
 * into the archive directory, and then composes, so the files must be saved first. Places on a
 * path, such as x 10.0 at frame 2, show in the expected lines which frame, model or camera was
 * taken.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>

#include "apps/sequor/batch/scene.h"
#include "platform/base/text.h"
#include "tests/apps/sequor/fixtures.h"
#include "tests/support/pc.h"

namespace sequor {
namespace {

using namespace fixtures;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Lines as a batch has them, from a text that begins with a line break.
std::string Lines(std::string_view text) {
    std::string lines;
    // Dropping the first character lets a raw string begin its text on the line below the quote.
    // An empty text would make substr throw.
    for (const char character : text.substr(1)) {
        lines += character == '\n' ? "\r\n" : std::string(1, character);
    }
    return lines;
}

class Batch : public testing::Test {
protected:
    // The third value is how many frames are taken from the span, its ends included: {1, 600, 2}
    // takes frames 1 and 600.
    void OnlyFrame(int frame) { job.Range = {frame, frame, 1}; }

    void AddModel(const std::string& name, const EffectsRecord& effects = {}) {
        // The effects go in before the model is added, while the size of Models is still the index
        // of the new one. Effects does not grow here, so the slot must exist already, and at()
        // throws if it does not.
        job.Sheet.Effects.at(job.Sheet.Models.size()) = effects;
        job.Sheet.Models.push_back({name, "LINE", "MODEL", 1, 4});
    }

    void AddBackground(const std::string& name, ImageSize size, int first = 1, int last = 4) {
        // The saved header gives the image its size, which decides whether the background pans.
        SaveImageHeader(name, size);
        job.Sheet.Backgrounds.push_back({name, "", "", first, last});
    }

    // From x = `from` to 30 further on, rolled by 30 degrees, and looking at (1, 2, 3).
    void AddCamera(const std::string& name, float from, int first, int last) {
        // Over an entry of four frames the two keys give x = from, from + 10, from + 20 and from +
        // 30, so the -O value in a line tells both the camera and its frame.
        SavePath(name,
                 {.Keys = {{{from, 0, -900}, {0, 0, 30}}, {{from + 30, 0, -900}, {0, 0, 30}}}});
        // All cameras share this target path, and a second call just writes the same file again.
        // Its single key keeps the target still.
        SavePath("aim", {.Keys = {{{1, 2, 3}}}});
        job.Sheet.Cameras.push_back({name, "AIM", "", first, last});
    }

    std::vector<std::string> LinesWith(std::string_view part) const {
        // The job is composed anew on each call, so a test can change the job or the archive
        // between two calls and see the difference.
        std::vector<std::string> lines = base::splitLines(Compose(job));
        std::erase_if(lines, [&](const std::string& line) { return !base::contains(line, part); });
        return lines;
    }

    // What stands between each model's pipeline and the erasing of its model files.
    std::vector<std::string> MergeSteps() const {
        const std::string text = Compose(job);
        const std::string test = "goto abort\r\n";
        std::vector<std::string> steps;
        // The pipeline of a rendered model ends with "if errorlevel 1 goto abort", and the tail of
        // that line marks where its merge step begins. Moving past the mark keeps the next search
        // from finding it again.
        for (auto at = text.find(test); at != std::string::npos; at = text.find(test, at)) {
            at += test.size();
            steps.push_back(text.substr(at, text.find("erase *.pl", at) - at));
        }
        return steps;
    }

    testing_support::Pc pc;
    BatchJob job = JobFor(WalkSheet());
    // This refers into job, so it has to be declared after it. It stays the record of model #1
    // when a test replaces or resizes job.Sheet.Models.
    EffectsRecord& cube = job.Sheet.Effects[0];
};

// The closing goto is needed because subr1 comes straight after the cleanup and would otherwise
// run once more, with oku1 already cleared.
const std::string SignOff = "echo \x1B[0m\r\necho \a\r\nset oku1=\r\ngoto end \r\n";
// subr1 serves as a subroutine: a frame sets oku1 to its own label and jumps here, and the goto at
// the start of End jumps back to that label. For frame 2 this is "set oku1=2", "goto subr1", then
// ":2".
const std::string Announcement = ":cleanup\r\n:-----  CLEANUP  -----\r\n" + SignOff +
                                 ":subr1\r\n"
                                 "echo \x1B[1;37m\x1B[1;1f NEXT FRAME: WALK%oku1%\r\n"
                                 "echo \x1B[1;37m\x1B[2;1f Press \x11\xC4\xD9 to stop generating "
                                 "frames.\r\n";
const std::string End = "goto %oku1%\r\n:end \r\nC:\\TALO\\vidboot 0\r\n";

TEST_F(Batch, OfOneRenderedFrameByteForByte) {
    // Frame 2 is a third of the way along the four frames of LINE, which runs from x 0 to 30,
    // hence the -t 10.0 below.
    OnlyFrame(2);
    EXPECT_EQ(Compose(job), ":OFFLINE TAPE \r\n" + Lines(R"(
@echo off
C:\TALO\vidboot 3
set oku1=2
goto subr1
:2 ----- WALK2.6rn -----
copy D:\AR\CUBE.pl tempfl.tmp>nul
orrery tempfl.tmp CUBE.pl  -x  0.00 -y 0.00 -z 0.00 -t 10.0 0.0 0.0
copy default.lit/b+CUBE.pl tempfl.tmp>nul
copy tempfl.tmp CUBE.pl>nul
orrery -s 1.00 1.00 1.00 CUBE.pl t_.tmp
orrery -v -A 2.00 -O 0.00 0.00 -16384.00 -P 0.00 0.00 0.00 t_.tmp fram_mtx.tmp
lumora fram_mtx.tmp fram_psh.tmp
trimvex -F 100000000.00 fram_psh.tmp fram_clp.tmp
blanker
pictor -d -Q fram_clp.tmp fram_img.tmp
copy fram_img.tmp CUBE.6rn>nul
del *.tmp>nul
if errorlevel 1 goto abort
copy CUBE.6rn D:\OUT\WALK2.6rn>nul
erase CUBE.6rn
erase *.pl
goto cleanup
:abort
echo Erasing work files
erase *.pl
erase *.pm
erase *.6rn
)") + SignOff + Announcement + End);
}

TEST_F(Batch, OfAnEmptyPreviewByteForByte) {
    job.Range.RangeTotal = 3;
    job.Options.TapeMode = false;
    job.Options.OnlineMode = 2;
    job.Display.DisplayMode = frontend::ScreenMode::Vga320x200x256;
    // The report is expected between the announcement and the goto that returns to the frame, so
    // it belongs to subr1 and not to the cleanup.
    job.MemoryReport = true;
    job.Sheet.Lights = {{"NONE", "", "", 1, 4}};
    AddBackground("WIDE", {800, 480});
    EXPECT_EQ(Compose(job), Lines(R"(
:ONLINE  PREV
@echo off
C:\TALO\vidboot 2
goto cleanup
:abort
echo Erasing work files
erase templt*
erase *.pl
erase *.pm
erase *.6rn
copy E:\WK\default.lit E:\WK\abortflg>nul
erase D:\AR\*.pv?
)") + SignOff + Announcement + "echo \x1B[11;1f\r\nC:\\TALO\\mem\r\n" +
                                End);
}

TEST_F(Batch, APreviewEndsWhenItsSquareIsFull) {
    job.Sheet.Models[0].LastFrame = 9;
    // Five frames spread over 1 to 9 are 1, 3, 5, 7 and 9. The square is full after four, so frame
    // 9 gets no section.
    job.Range = {1, 9, 5};
    job.Options.TapeMode = false;
    AddBackground("WIDE", {648, 480}, 1, 9);
    EXPECT_THAT(LinesWith(" ----- "),
                ElementsAre(StartsWith(":1 ----- WALK1.pvr"), StartsWith(":3"), StartsWith(":5"),
                            StartsWith(":7")));
    EXPECT_EQ(LinesWith("canvasr").size(), 7U);
    // The del lines that clear away a panned background on tape do not occur in this preview.
    EXPECT_THAT(LinesWith("del D:"), IsEmpty());
}

TEST_F(Batch, EveryEffectOfThePipeline) {
    OnlyFrame(1);
    job.Options.CurrentPerspective = Perspective::Normal;
    // Index 4 has the image computed at twice its height, so pictor gets 960 for 480 lines, and
    // meldar then works on the result.
    cube = {.AntiAliasIndex = 4,
            .Scale = {1, 2, 3},
            .NearPlane = 10.5,
            .FarPlane = 48384,
            .ReverseFrames = 1,
            .ShowWireframe = 1,
            .ShadowOnModel = 1,
            .FacetFlag = 1};
    // The roll of 30 degrees appears as the up vector after -U: minus its sine, -0.50000, and its
    // cosine, 0.86603. The target 1, 2, 3 follows -P.
    AddCamera("EYE", 100, 1, 4);
    SaveLightKey("lamp1.lit", {{LightKind::Infinite, {101, -202, 0}, {1, 2, 3}}});
    job.Sheet.Lights = {{"LAMP", "", "", 1, 4}};

    EXPECT_THAT(Compose(job), HasSubstr(Lines(R"(
echo  -l 100.00 -200.00 0.00 1 2 3>templt1
set oku1=1
goto subr1
:1 ----- WALK1.6rn -----
copy D:\AR\CUBE.pl tempfl.tmp>nul
orrery tempfl.tmp CUBE.pl  -x  0.00 -y 0.00 -z 0.00 -t 30.0 0.0 0.0
lampset -@ templt1 templt0
copy templt0/b+CUBE.pl tempfl.tmp>nul
copy tempfl.tmp CUBE.pl>nul
orrery -s 0.74 1.48 2.22 CUBE.pl t_.tmp
orrery -v -A 2.70 -O 100.00 0.00 -900.00 -P 1.00 2.00 3.00 -U -0.50000 0.86603 0.00000 t_.tmp fram_mtx.tmp
umbral -S fram_mtx.tmp shd.1
copy fram_mtx.tmp/b+shd.1>nul
del shd.1
lumora -P fram_mtx.tmp fram_psh.tmp
trimvex -N 10.50 fram_psh.tmp fram_clp.tmp
blanker
sketchy -c -n -N 10.50 -e fram_clp.tmp
)"
                                              "echo \x1B[22;1f"
                                              R"(
pictor -d -r 640.00 960.00 -Q -f AHSV -R -p 10 fram_clp.tmp fram_img.tmp
)"
                                              "echo \x1B[11;1f"
                                              R"(
meldar -V 1 fram_img.tmp super.tmp
copy super.tmp fram_img.tmp>nul
del super.tmp
copy fram_img.tmp CUBE.6rn>nul
viewra -d CUBE.6rn
del *.tmp>nul
if errorlevel 1 goto abort
copy CUBE.6rn D:\OUT\WALK1.6rn>nul
erase CUBE.6rn
erase *.pl
erase templt*
goto cleanup
)")));
}

TEST_F(Batch, ScanConversionNamesOnlyWhatDiffersFromTheDisplay) {
    // Options is what must stand between "pictor -d" and the two file names, with its leading
    // blank.
    struct Case {
        ImageSize Size;
        EffectsRecord Effects;
        std::string Options;
    };
    OnlyFrame(1);
    // The display is 640 by 480, and a size equal to it needs no -r. In the last case the height
    // of 240 is doubled by index 4 and printed as 480. Among these cases -p 10 appears just for
    // the one that is larger than the display, being 641 wide.
    for (const Case& each : std::vector<Case>{
             {{320, 480}, {.AntiAliasIndex = 1}, " -r 320.00 480.00 -Q -f NHNV"},
             {{640, 480}, {.AntiAliasIndex = 3, .ShowRendered = 0}, " -Q -f AHSV -R"},
             {{641, 100}, {}, " -r 641.00 100.00 -Q -p 10"},
             {{640, 240}, {.AntiAliasIndex = 4}, " -r 640.00 480.00 -Q -f AHSV -R"},
         }) {
        job.Options.SequenceResolution = each.Size;
        cube = each.Effects;
        EXPECT_THAT(LinesWith("pictor"),
                    ElementsAre("pictor -d" + each.Options + " fram_clp.tmp fram_img.tmp"));
    }
}

TEST_F(Batch, AShadowFallsOnlyOnALaterModel) {
    OnlyFrame(1);
    // The value is the number of the model that receives the shadow, and the file shd.1 is
    // numbered after the one that casts it. FLOOR is model #2, so CUBE's shadow is joined to it
    // and deleted there. BALL, model #3, makes shd.3, but FLOOR has gone by and nothing picks the
    // file up.
    cube.ShadowOnModel = 2;
    AddModel("FLOOR");
    AddModel("BALL", {.ShadowOnModel = 2});
    EXPECT_THAT(LinesWith("shd."),
                ElementsAre("umbral -S fram_mtx.tmp shd.1", "copy fram_mtx.tmp/b+shd.1>nul",
                            "del shd.1", "umbral -S fram_mtx.tmp shd.3"));
}

TEST_F(Batch, ImagesAreMergedFrontToBack) {
    OnlyFrame(1);
    AddModel("B");
    AddModel("C");
    // The first model has nothing to be joined with, so its image simply becomes WALK1.6rn. The
    // middle one is merged into that file by way of tempfl.tmp, and the last one writes its result
    // straight to the output directory.
    const std::string first = "copy CUBE.6rn WALK1.6rn>nul\r\nerase CUBE.6rn\r\n";
    const std::string middle = Lines(R"(
joinery -d B.6rn WALK1.6rn tempfl.tmp
copy tempfl.tmp WALK1.6rn>nul
erase tempfl.tmp
erase B.6rn
)");
    EXPECT_THAT(MergeSteps(), ElementsAre(first, middle, Lines(R"(
joinery -d  C.6rn WALK1.6rn D:\OUT\WALK1.6rn
erase WALK1.6rn
erase C.6rn
)")));

    // Both backgrounds cover frame 1, and the later entry is the one used. As the background lies
    // behind the models, it is joined last, so model C now has to leave its result in tempfl.tmp
    // for that step.
    AddBackground("HIDDEN", {640, 480});
    AddBackground("SKY", {640, 480});
    job.Options.DisplayEachFrame = true;
    EXPECT_THAT(MergeSteps(), ElementsAre(first, middle, Lines(R"(
joinery -d C.6rn WALK1.6rn tempfl.tmp
erase WALK1.6rn
erase C.6rn
joinery -d  -s D:\AR\SKY.6rn tempfl.tmp D:\OUT\WALK1.6rn
erase tempfl.tmp
)")));

    // With a single model no merged file exists, and the background is joined directly to
    // CUBE.6rn.
    job.Sheet.Models.resize(1);
    EXPECT_THAT(MergeSteps(), ElementsAre(Lines(R"(
joinery -d  -s D:\AR\SKY.6rn CUBE.6rn D:\OUT\WALK1.6rn
erase CUBE.6rn
)")));
}

TEST_F(Batch, AWideBackgroundPansInEveryFrameAndIsErasedAfterTheLastMerge) {
    OnlyFrame(2);
    // B brings the number of models to two, which is why the background is joined to tempfl.tmp
    // and not to a model's image.
    AddModel("B");
    // The image is 5 wider and 20 higher than 640 by 480. Over frames 1 to 3 the shift is 0, 2.5
    // and 5, cut down to 0, -2 and -5, and the -20 stays the same. The second entry starts again
    // at 0 in frame 4.
    AddBackground("WIDE", {645, 500}, 1, 3);
    AddBackground("WIDE", {645, 500}, 4, 4);
    const std::string files = R"( -20 D:\AR\back!.6rn D:\AR\WIDE.6rn D:\AR\bkdpan!.6rn)";
    // The range is frame 2 alone, yet a pan line is expected for all four frames. Just frame 2 has
    // a merge that reads bkdpan!.6rn, and the file is deleted right after it.
    EXPECT_THAT(LinesWith("bkdpan"),
                ElementsAre("joinery -d -F 0" + files, "joinery -d -F -2" + files,
                            R"(joinery -d  D:\AR\bkdpan!.6rn tempfl.tmp D:\OUT\WALK2.6rn)",
                            R"(del D:\AR\bkdpan!.6rn)", "joinery -d -F -5" + files,
                            "joinery -d -F 0" + files));
    EXPECT_THAT(Compose(job), HasSubstr(Lines(R"(
erase *.pl
del D:\AR\bkdpan!.6rn
del D:\AR\back!.6rn
canvasr D:\AR\back!.6rn 0 0 0 0 640 480
)")));
}

TEST_F(Batch, ModelsThatAreNotMergedJoinTheNextOneThatIs) {
    OnlyFrame(1);
    // A has no image of its own, so its geometry must wait for a model that is merged.
    AddModel("A", {.MergeFlag = 0});
    AddModel("IDLE");
    // IDLE does not appear until frame 2. It stands between A and B to show that an absent model
    // does not stop A from being carried on to C.
    job.Sheet.Models.back().FirstFrame = 2;
    AddModel("B", {.MergeFlag = 0});
    AddModel("C");
    AddModel("D");
    // The waiting models are added nearest first: B, then A. D gets none, since C has taken both.
    EXPECT_THAT(LinesWith(".pl/b+"), ElementsAre("copy C.pl/b+B.pl>nul", "copy C.pl/b+A.pl>nul"));
    EXPECT_THAT(Compose(job), HasSubstr("B.pl>nul\r\nerase B.pl\r\n"));
    // CUBE, C and D have a pipeline each; A and B have none.
    EXPECT_EQ(MergeSteps().size(), 3U);

    // Placed one after the other into a.pl, the second would take the first one's place.
    job.Sheet.Models[3].EntryName = "a";
    EXPECT_THAT([&] { Compose(job); },
                testing::ThrowsMessage<Refusal>(HasSubstr(
                    "model #2 and model #4 cannot becombined because they both have the model "
                    "name: \"A.pl\"")));
}

TEST_F(Batch, WireFramesAreJoinedIntoOneModel) {
    OnlyFrame(2);
    job.Options.RenderedFlag = false;
    job.Options.WireframeMode = Wireframes::Plain;
    job.Options.CurrentPerspective = Perspective::None;
    // CUBE is absent from frame 2, so A is the first to be drawn: its result is copied to
    // WALK2.pl, while that of M is appended with /b+.
    job.Sheet.Models[0].FirstFrame = 3;
    AddModel("A", {.ShowWireframe = 1});
    AddModel("M", {.Scale = {2, 2, 2}});
    job.Sheet.Models.back().Column3 = "META";
    // This one file is the whole sequence, so frame 2 uses m1.pm as well. It is copied under the
    // name M1.pl, and the later steps work on that.
    dos::writeFile(ArchiveDir + "m1.pm", "");

    EXPECT_THAT(Compose(job), HasSubstr(Lines(R"(
:2 ----- WALK2.pl -----
copy D:\AR\A.pl E:\WK>nul
orrery -x  0.00 -y 0.00 -z 0.00 -t 10.0 0.0 0.0 -s 1.00 1.00 1.00 -v -A 0.00 A.pl tempfl.tmp
copy tempfl.tmp WALK2.pl>nul
sketchy WALK2.pl -c
erase *.tmp
copy D:\AR\M1.pm E:\WK\M1.pl>nul
orrery -x  0.00 -y 0.00 -z 0.00 -t 10.0 0.0 0.0 -s 2.00 2.00 2.00 -v -A 0.00 M1.pl tempfl.tmp
copy WALK2.pl/b+tempfl.tmp WALK2.pl>nul
erase *.tmp
copy WALK2.pl D:\OUT>nul
erase WALK2.pl
goto cleanup
)")));
}

TEST_F(Batch, ClippedWireFramesOfAPreviewSeenByACamera) {
    job.Options.RenderedFlag = false;
    job.Options.TapeMode = false;
    // Clipping adds the trimvex step and changes the ending of the frame's file from .pl to .cpl.
    job.Options.WireframeMode = Wireframes::Clipped;
    cube.ShowWireframe = 1;
    AddCamera("EYE", 100, 1, 4);

    // Model and camera are both a third of the way along their paths here: -t 10.0 for the model
    // and -O 110.0 for the camera that began at 100.
    EXPECT_THAT(Compose(job), HasSubstr(Lines(R"(
:2 ----- WALK2.cpl -----
copy D:\AR\CUBE.pl E:\WK>nul
orrery -x  0.00 -y 0.00 -z 0.00 -t 10.0 0.0 0.0 CUBE.pl tempfl.tmp
copy tempfl.tmp tempx.tmp>nul
orrery  -v -A 2.00 -O 110.0 0.0 -900.0 -U -0.50000 0.86603 0.0 -P 1.0 2.0 3.0 tempx.tmp tempfl.tmp
trimvex -N 384 -F 99999999 tempfl.tmp tempclp.tmp
copy tempclp.tmp tempfl.tmp>nul
copy tempfl.tmp WALK2.cpl>nul
erase *.tmp
)")));
}

TEST_F(Batch, ALinkToALaterModelFindsItOnlyOnceTheWireFramesHavePlacedIt) {
    job.Range = {2, 3, 2};
    job.Options.WireframeMode = Wireframes::Plain;
    // The link adds the place of PARENT, model #2, to that of CUBE. PARENT comes later in the
    // list, so its place is not known yet when CUBE is first placed in a frame.
    cube.LinkToModel = 2;
    AddModel("PARENT");
    const auto at = [](const std::string& x) { return HasSubstr("-t " + x + " 0.0 0.0"); };
    // Each frame has two passes over CUBE and PARENT. In frame 2 CUBE is at its own 10 in the
    // first pass and at 10 + 10 = 20 in the second. Frame 3 gives 20 and then 40, so the place
    // that PARENT had in frame 2 is not carried over.
    EXPECT_THAT(LinesWith(" -t "), ElementsAre(at("10.0"), at("10.0"), at("20.0"), at("10.0"),
                                               at("20.0"), at("20.0"), at("40.0"), at("20.0")));
}

TEST_F(Batch, AMetaSequenceIsSpreadOverItsEntry) {
    for (const char* name : {"m1.pm", "m2.pm", "m3.pm"}) {
        dos::writeFile(ArchiveDir + name, "");
    }
    job.Sheet.Models[0] = {"M", "LINE", "META", 1, 5};
    // The range still ends at frame 4, so it has to be extended along with the entry.
    job.Range.SetLast(5);
    cube.ReverseFrames = 1;
    const auto file = [](char number) {
        return StartsWith("copy D:\\AR\\M" + std::string{number});
    };
    // Three files over five frames move on by half a file each time. Backwards that is 3, 2.5, 2,
    // 1.5 and 1, and both halves come out as file 2.
    EXPECT_THAT(LinesWith(".pm "),
                ElementsAre(file('3'), file('2'), file('2'), file('2'), file('1')));
    // The image is named after the entry and not after the numbered file, so all five frames use
    // M.6rn.
    EXPECT_EQ(LinesWith("copy fram_img.tmp M.6rn").size(), 5U);
}

TEST_F(Batch, APathsOwnFramesServeOnlyWhenTheirNumberFits) {
    OnlyFrame(2);
    // The four frames stored in the file match the entry's frames 1 to 4, so frame 2 takes the
    // second stored pose and ignores the key at 5, 5, 5.
    SavePath("line", {.Keys = {{{5, 5, 5}}}, .Precomputed = {{}, {{1, 2, 3}, {4, 5, 6}}, {}, {}}});
    EXPECT_THAT(Compose(job), HasSubstr("-x  4.00 -y 5.00 -z 6.00 -t 1.0 2.0 3.0"));
    // Now the entry has three frames and the path four, so the stored ones are passed over and the
    // place comes from the key.
    job.Sheet.Models[0].LastFrame = 3;
    EXPECT_THAT(Compose(job), HasSubstr("-t 5.0 5.0 5.0"));
}

TEST_F(Batch, OnlyAPathThatIsWorkedOutAsASplineIsAnnounced) {
    // The three keys do not lie on one line. Both paths share them, so it must be the stored
    // frames of "ready" that make the difference.
    const KeyArray bend{{}, {{10, 10, 0}}, {{20, 0, 0}}};
    SavePath("ready", {.Keys = bend, .Precomputed = Frames(4)});
    SavePath("bend", {.Keys = bend});
    job.Sheet.Cameras = {{"READY", "BEND", "", 1, 4}};

    std::vector<std::string> announced;
    auto slots = PathSlotTable::AllocatePathSlots();
    // Scene takes a callback that receives the file name of each announced path. Visiting frame 1
    // is enough, and neither READY nor the model's LINE may turn up.
    Scene(job, slots, [&](const std::string& name) { announced.push_back(name); }).Visit(1);
    EXPECT_THAT(announced, ElementsAre("BEND.PTH"));
}

TEST_F(Batch, NeighbouringPathsOfFullLengthKeepApart) {
    SavePath("other", {.Keys = {{{7, 8, 9}, {1, 2, 3}}}});
    // Frames 1 and 600 are the two ends of each path. If the poses of A and B overlapped in the
    // slot table, A would end at B's 7, 8, 9 or B would lose its first pose.
    job.Sheet.Models = {{"A", "LINE", "MODEL", 1, 600}, {"B", "OTHER", "MODEL", 1, 600}};
    job.Range = {1, 600, 2};
    const auto other = HasSubstr("-x  1.00 -y 2.00 -z 3.00 -t 7.0 8.0 9.0");
    EXPECT_THAT(LinesWith(" -t "), ElementsAre(HasSubstr("-z 0.00 -t 0.0 0.0 0.0"), other,
                                               HasSubstr("-z 0.00 -t 30.0 0.0 0.0"), other));
}

TEST_F(Batch, ACameraGoesOnAlongItsOwnPathAfterAnotherHasCutIn) {
    // Where entries overlap, the later one is used. LONG covers frames 2 and 3 too, so UNSEEN
    // never shows, while SHORT takes frame 3 from LONG.
    AddCamera("UNSEEN", 700, 2, 3);
    AddCamera("LONG", 100, 1, 4);
    AddCamera("SHORT", 500, 3, 3);
    // In frame 4 LONG is at 130, its own fourth place. Had its path stood still during the cut, it
    // would be at 120.
    EXPECT_THAT(LinesWith("orrery -v"),
                ElementsAre(HasSubstr("-O 100.00"), HasSubstr("-O 110.00"), HasSubstr("-O 500.00"),
                            HasSubstr("-O 130.00")));
}

TEST_F(Batch, TheFirstLightKeyStandsInForOthers) {
    // Just the red value is set, so a single number in the echo line shows which key file a frame
    // got.
    const auto red = [](std::uint8_t value, std::size_t count = 1) {
        return LightList(count, Light{.Colour = {value, 0, 0}});
    };
    const auto reds = [](const std::vector<std::string>& values) {
        std::vector<std::string> lines;
        lines.reserve(values.size());
        for (const std::string& value : values) {
            lines.push_back("echo  -l 0.00 0.00 0.00 " + value + " 0 0>templt1");
        }
        return lines;
    };
    // "sun" is not a number, so the light is tied to no model. The entry ends at frame 3, which is
    // why three lines are expected for a range of four frames.
    job.Sheet.Lights = {{"LAMP", "sun", "", 1, 3}};
    SaveLightKey("lamp2.lit", red(20));
    // Without a first key there is nothing to fall back on, and lamp2 alone gives no light, not
    // even in frame 2.
    EXPECT_THAT(LinesWith(">templt1"), IsEmpty());
    SaveLightKey("lamp1.lit", red(10));
    EXPECT_EQ(LinesWith(">templt1"), reds({"10", "10", "10"}));
    SaveLightKey("lamp3.lit", red(30));
    EXPECT_EQ(LinesWith(">templt1"), reds({"10", "20", "30"}));
    // Two lights do not match the one light of the first key, so frame 2 falls back to lamp1, just
    // as it does below when the file is gone.
    SaveLightKey("lamp2.lit", red(20, 2));
    EXPECT_EQ(LinesWith(">templt1"), reds({"10", "10", "30"}));
    dos::removeFile(ArchiveDir + "lamp2.lit");
    EXPECT_EQ(LinesWith(">templt1"), reds({"10", "10", "30"}));
}

TEST_F(Batch, ALocalLightFollowsItsModelsPathInItsOwnTime) {
    SaveLightKey("torch1.llt", {{LightKind::Local, {}, {9, 8, 7}}});
    // The model number may have a blank before it. The light begins at frame 2, one frame after
    // the model it follows.
    job.Sheet.Lights = {{"TORCH", " 1", "", 2, 4}};
    OnlyFrame(2);
    // Frame 2 is the light's first, so it takes the first place of the path, x 0, although the
    // model itself is at 10 by then.
    EXPECT_THAT(LinesWith(">templt1"), ElementsAre("echo  -L 0.00 0.00 0.00 9 8 7>templt1"));
    cube.ReverseFrames = 1;
    // Counted back from frame 4, frame 2 is two places along 0, 10, 20 and 30, which gives 20.
    EXPECT_THAT(LinesWith(">templt1"), ElementsAre("echo  -L 20.00 0.00 0.00 9 8 7>templt1"));
}

TEST_F(Batch, NoNameCanChangeWhatALineDoes) {
    AddBackground("SKY", {640, 480});
    AddCamera("EYE", 0, 1, 4);
    job.Sheet.Lights = {{"LAMP", "", "", 1, 4}};
    RunSheet& sheet = job.Sheet;
    // The pointers reach into the sheet's vectors, so no entry may be added while the loop runs.
    for (std::string* name :
         {&sheet.SequenceName, &sheet.Models[0].EntryName, &sheet.Models[0].Column2,
          &sheet.Backgrounds[0].EntryName, &sheet.Lights[0].EntryName, &sheet.Cameras[0].EntryName,
          &sheet.Cameras[0].Column2}) {
        const std::string sound = *name;
        // A blank or tab would split an argument, a line break would start a new command, and < >
        // | and % have a meaning of their own in a batch. The others have no place in a plain DOS
        // file name either.
        for (const char character : std::string_view(" \r\n\t\x1A\x7F\\/*?><|+%:")) {
            *name = std::string("A") + character + "B";
            EXPECT_THAT([&] { Compose(job); },
                        testing::ThrowsMessage<Refusal>(HasSubstr("a name cannot")))
                << sound << " as " << *name;
        }
        *name = sound;
    }
    // With every name put back the job composes again, so the refusals came from the altered names
    // and nothing else.
    EXPECT_THAT(Compose(job), Not(IsEmpty()));
}

TEST_F(Batch, AnEmptyNameIsRefusedWhereAFileWouldBeNamedByIt) {
    AddBackground("SKY", {640, 480});
    job.Sheet.Lights = {{"", "", "", 1, 4}}; // it has no key files, and so no lights
    EXPECT_THAT(LinesWith(">templt1"), IsEmpty());

    RunSheet& sheet = job.Sheet;
    for (const auto& [name, subject] : std::vector<std::pair<std::string*, std::string>>{
             {&sheet.SequenceName, "The sequence"},
             {&sheet.Models[0].EntryName, "Model #1"},
             {&sheet.Backgrounds[0].EntryName, "Background #1"}}) {
        // exchange empties the name in the sheet and hands back the old one, which is restored
        // below before the next case.
        const std::string sound = std::exchange(*name, "");
        EXPECT_THAT([&] { Compose(job); },
                    testing::ThrowsMessage<Refusal>(
                        subject + " has the name \"\",but a name cannot be empty"))
            << subject;
        *name = sound;
    }

    // Wire frames are drawn without the background, unless it is wide enough to pan.
    sheet.Backgrounds = {{"", "", "", 1, 4}};
    job.Options.RenderedFlag = false;
    job.Options.WireframeMode = Wireframes::Plain;
    // A backslash directly before the ending would be a file path built from the empty name.
    EXPECT_THAT(LinesWith("\\.6rn"), IsEmpty());
    // At this smaller size the background's name matters even for wire frames, and the refusal
    // returns.
    job.Options.SequenceResolution = {320, 240};
    EXPECT_THAT([&] { Compose(job); }, testing::ThrowsMessage<Refusal>(HasSubstr("Background #1")));
}

TEST_F(Batch, WhatIsBeyondTheLimitsIsRefusedByName) {
    // Two entries with this key make 46 lights, one above the limit of 45, though either alone is
    // allowed. The next two files are one byte over their limits of 5000 and 64000.
    SaveLightKey("many1.lit", LightList(23));
    dos::writeFile(ArchiveDir + "fat1.lit", base::Bytes(5001));
    dos::writeFile(ArchiveDir + "fat.pth", base::Bytes(64'001));
    dos::writeFile(ArchiveDir + "stub.6rn", base::Bytes(163));
    SavePath("bare", {});
    SavePath("deep", {.Keys = {{{0, 0, 1e20}}}});
    SavePath("vast", {.Keys = {{{-1e38, 0, 0}}, {{1e38, 0, 0}}, {{-1e38, 0, 0}}}});

    using Edit = std::function<void(RunSheet&)>;
    // Each edit breaks one rule, and the text is the part of the message that must name the
    // culprit. FirstFrame 5 with a last frame of 4, for example, leaves 4 - 5 + 1 = 0 frames.
    const std::vector<std::pair<std::string, Edit>> cases{
        {"minus sign", [](RunSheet& s) { s.Models[0].EntryName = "-v"; }},
        {"\"CUBE\"  is neither", [](RunSheet& s) { s.Models[0].Column3 = "MESH"; }},
        {"\"CUBE\"  has 601 as its", [](RunSheet& s) { s.Models[0].LastFrame = 601; }},
        {"\"CUBE\"  has 0 as its number", [](RunSheet& s) { s.Models[0].FirstFrame = 5; }},
        {"\"CUBE\"  has 37 as its link", [](RunSheet& s) { s.Effects[0].LinkToModel = 37; }},
        {"\"CUBE\"  has 0 as its anti", [](RunSheet& s) { s.Effects[0].AntiAliasIndex = 0; }},
        {"\"CUBE\"  has 2 as its merge", [](RunSheet& s) { s.Effects[0].MergeFlag = 2; }},
        {"\"L\"  has 37 as its model",
         [](RunSheet& s) {
             s.Lights = {{"L", "37", "", 1, 4}};
         }},
        {"\"L\"  has 601 as its",
         [](RunSheet& s) {
             s.Lights = {{"L", "1", "", 1, 601}};
         }},
        {"\"E\"  has 601 as its",
         [](RunSheet& s) {
             s.Cameras = {{"E", "A", "", 1, 601}};
         }},
        {"#2 \"MANY\",  has more than 45",
         [](RunSheet& s) {
             // Both entries load the same key of 23 lights, and the message blames #2 because the
             // limit is passed there.
             s.Lights.resize(2, {"MANY", "", "", 1, 4});
         }},
        {"FAT1.LIT  has more than 5000",
         [](RunSheet& s) {
             s.Lights = {{"FAT", "", "", 1, 4}};
         }},
        {"FAT.PTH  has more than 64000", [](RunSheet& s) { s.Models[0].Column2 = "FAT"; }},
        {"STUB.6rn  is not in current", [](RunSheet& s) { s.Backgrounds = {{"STUB"}}; }},
        {"BARE.pth  has no key points", [](RunSheet& s) { s.Models[0].Column2 = "BARE"; }},
        {"VAST.pth  gives a number", [](RunSheet& s) { s.Models[0].Column2 = "VAST"; }},
        {"\"CUBE\"  gives a number",
         [](RunSheet& s) {
             s.Models[0].Column2 = "DEEP";
             // This refusal names the model, since the rescale is the model's own setting; for
             // VAST it names the path file.
             s.Effects[0].ZPathRescale = 75;
         }},
        {"Frames #1 and #10 would both be saved as \"ELEVENCHARS1\"",
         [](RunSheet& s) {
             // A frame's name is cut at twelve characters. These eleven letters leave room for one
             // digit, so frame 10 would become ELEVENCHARS1 and overwrite frame 1.
             s.SequenceName = "ELEVENCHARS";
             s.Models[0].LastFrame = 10;
         }},
    };
    for (const auto& [message, edit] : cases) {
        // Each case edits its own copy and gets a new job, so one broken rule cannot hide the
        // next.
        RunSheet sheet = job.Sheet;
        edit(sheet);
        EXPECT_THAT([&] { Compose(JobFor(sheet)); },
                    testing::ThrowsMessage<Refusal>(HasSubstr(message)));
    }
}

} // namespace
} // namespace sequor
