// From the main menu through cantor and sequor to a batch and its frames, and the same way when
// something breaks.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <map>

#include "platform/base/text.h"
#include "standins/pipeline/model/model_file.h"
#include "standins/pipeline/picture/picture.h"
#include "tests/apps/sequor/fixtures.h"
#include "tests/support/pc.h"

namespace {

using namespace sequor::fixtures;
using frontend::DefaultsRecord;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

const std::string DemoBatch = ArchiveDir + "demo.bat";
const std::string DemoSheet = ArchiveDir + "demo.seq";

class Frame {
public:
    explicit Frame(const std::string& name) {
        standins::ImageFile image(ArchiveDir + name);
        size_ = image.size();
        for (int y = 0; y < size_.height; ++y) {
            // Adds a row of the picture's width and has it filled in place, so the whole frame is
            // in memory once the constructor ends.
            image.readLine(lines_.emplace_back(size_.width));
        }
    }

    standins::Size Size() const { return size_; }
    standins::Pixel At(int x, int y) const { return lines_.at(y).at(x); }

    // The mean column of the pixels in the rocket's red paint.
    int RocketColumn() const {
        int sum = 0;
        int count = 0;
        for (const auto& line : lines_) {
            for (int x = 0; x < size_.width; ++x) {
                if (line[x].red > 80 && line[x].red > 3 * std::max(line[x].green, line[x].blue)) {
                    sum += x;
                    ++count;
                }
            }
        }
        return count == 0 ? -1 : sum / count;
    }

    bool HasThePlanetInTheMiddle() const {
        // Looks at one pixel, 42 hundredths of the way down the middle column: (320, 201) in a
        // frame of 640 by 480. The multiplication comes first because 42 / 100 alone would be zero
        // in whole numbers.
        const standins::Pixel pixel = At(size_.width / 2, size_.height * 42 / 100);
        return pixel.blue > 80 && pixel.blue > pixel.red + 20;
    }

private:
    standins::Size size_;
    std::vector<std::vector<standins::Pixel>> lines_;
};

std::vector<std::string> Names(const std::string& pattern) {
    std::vector<std::string> names;
    for (const dos::Entry& entry : dos::find(pattern)) {
        names.push_back(entry.name);
    }
    return names;
}

std::map<std::string, base::Bytes> ArchiveContents() {
    std::map<std::string, base::Bytes> files;
    for (const std::string& name : Names(ArchiveDir + "*.*")) {
        files[name] = dos::readFile(ArchiveDir + name);
    }
    return files;
}

// All that programs write on the screen, which a batch clears as it ends. It goes into a pipe,
// since a full disk would refuse it.
class Transcript {
public:
    Transcript() {
        // Non-blocking, because the writing end stays open in this process: reading an empty pipe
        // would otherwise wait for ever.
        EXPECT_EQ(pipe2(ends_.data(), O_NONBLOCK), 0);
        machine::current().transcript = ends_[1];
    }

    ~Transcript() {
        // The machine lets go of the descriptor before it is closed, so that later output cannot
        // go to a closed number or to another file that has been given the same one.
        machine::current().transcript = -1;
        std::ranges::for_each(ends_, close);
    }

    // A copy would close the same two descriptors a second time.
    Transcript(const Transcript&) = delete;
    Transcript& operator=(const Transcript&) = delete;

    std::string Text() const {
        std::string text(65'536, '\0');
        // Reading takes the text out of the pipe, so a second call returns only what was written
        // since. An empty pipe makes read return -1, which becomes an empty text. The buffer is as
        // large as a Linux pipe usually is, so one read is enough.
        text.resize(std::max<ssize_t>(read(ends_[0], text.data(), text.size()), 0));
        return text;
    }

private:
    std::array<int, 2> ends_{};
};

class Sequence : public testing::Test {
protected:
    void OpenDemo() {
        pc.start("pavo");
        pc.press("gdemo\r");
        ASSERT_TRUE(pc.shows("SELECT OPTIONS FOR GENERATING SEQUENCE"));
    }

    // Ends the suite in the ordinary way, then looks at the run sheet on disk. The check has to
    // follow finish, when the programs have ended.
    void LeaveByTheMainMenu() {
        ASSERT_TRUE(pc.shows("TALO MAIN MENU"));
        pc.press(Key::Esc);
        EXPECT_EQ(pc.finish(), 0);
        EXPECT_TRUE(IsHandedBack(dos::readFile(DemoSheet)));
    }

    void Generate(std::string_view keys) {
        OpenDemo();
        pc.press(keys);
        LeaveByTheMainMenu();
    }

    // Changes the run sheet between runs of the suite: the part after the sequence header is
    // decoded, edited and written back in its kept form. Call it before Generate, which opens the
    // sheet, and not while the suite is running.
    static void EditDemo(const std::function<void(sequor::RunSheet&)>& edit) {
        const base::Bytes kept = dos::readFile(DemoSheet);
        sequor::RunSheet sheet =
            sequor::DecodeRunSheet(kept, base::ByteView(kept).subspan(sequor::SequenceHeaderSize));
        edit(sheet);
        dos::writeFile(DemoSheet, samples::EncodeKeptRunSheet(sheet));
    }

    std::string RunBatch() {
        // Made before the command starts, to catch its first output. The text is read for the
        // return value before the transcript is destroyed.
        const Transcript transcript;
        dos::enterDirectory("e:\\wk");
        pc.command(DemoBatch);
        // Back to the suite's directory, on which later relative names such as lumora.exe depend.
        dos::enterDirectory("c:\\talo");
        return transcript.Text();
    }

    void RunBatchToItsEnd() {
        // A good run writes only pieces that begin with an ANSI sequence, so plain text, such as a
        // tool's usage or an error of the command processor, fails here.
        for (const std::string& line : base::split(RunBatch(), "\r\n\a")) {
            EXPECT_THAT(line, testing::StartsWith("\x1B[")) << "a message from a tool or a command";
        }
        EXPECT_THAT(Names(WorkDir + "*.6rn"), IsEmpty());
        EXPECT_THAT(Names(WorkDir + "*.tmp"), IsEmpty());
    }

    // Nothing of the user's changes, not even the frame of an earlier run.
    void ExpectBatchToAbort(const std::string& message) {
        dos::writeFile(ArchiveDir + "demo1.6rn", "from yesterday");
        // Taken after the old frame is planted, so that the comparison at the end covers that
        // frame too.
        const auto before = ArchiveContents();
        const std::string output = RunBatch();
        EXPECT_THAT(output, HasSubstr(message));
        EXPECT_THAT(output, HasSubstr("Erasing work files"));
        // The second frame must not even be announced: the batch has to stop at the first.
        EXPECT_THAT(output, Not(HasSubstr("NEXT FRAME: DEMO2")));
        EXPECT_THAT(Names(WorkDir + "*.pl"), IsEmpty());
        EXPECT_TRUE(ArchiveContents() == before);
    }

    testing_support::Pc pc;
};

TEST_F(Sequence, FromTheMainMenuToRenderedFrames) {
    Generate("\rf6\rl19\rt2\r\r");
    RunBatchToItsEnd();

    // The names are in text order, so 19 comes before 6.
    ASSERT_THAT(Names(ArchiveDir + "demo*.6rn"), ElementsAre("DEMO19.6RN", "DEMO6.6RN"));
    const Frame stars("stars.6rn");
    const Frame outward("demo6.6rn");
    const Frame homeward("demo19.6rn");
    for (const Frame& frame : {outward, homeward}) {
        EXPECT_EQ(frame.Size(), (standins::Size{640, 480}));
        EXPECT_TRUE(frame.HasThePlanetInTheMiddle());
        // A pixel in the bottom left corner, clear of both models, must be the background's own,
        // unchanged by the merge.
        EXPECT_EQ(frame.At(5, 470), stars.At(5, 470));
    }
    // The rocket is in the right quarter of the 640 columns on its way out, and in the left
    // quarter on its way home.
    EXPECT_GT(outward.RocketColumn(), 480);
    EXPECT_THAT(homeward.RocketColumn(), testing::AllOf(testing::Gt(0), testing::Lt(160)));
}

TEST_F(Sequence, InVgaOverAPanningBackground) {
    dos::setEnvironment("DISPLAYCFG", "VGA");
    Generate("di160\r120\r\rt2\r\ry");
    RunBatchToItsEnd();

    EXPECT_THAT(Names(ArchiveDir + "b*.6rn"), IsEmpty());
    // The background hangs from the top, and slides from its left edge to its right.
    const Frame stars("stars.6rn");
    const Frame first("demo1.6rn");
    const Frame last("demo24.6rn");
    for (int x = 0; x < 160; ++x) {
        ASSERT_EQ(first.At(x, 3), stars.At(x, 3));
        // The background is 640 wide and the frame 160, so the last position starts at column 640
        // - 160 = 480. Row 3 is near the top, where no model covers the stars.
        ASSERT_EQ(last.At(x, 3), stars.At(480 + x, 3));
    }
}

TEST_F(Sequence, SuperSampledAndMergedWithEveryEffect) {
    SaveLightKey("torch1.llt", sequor::LightList(4, {.Colour = {20, 20, 20}}));
    EditDemo([](sequor::RunSheet& sheet) {
        sheet.Effects[0] = {.AntiAliasIndex = 1, .ShowWireframe = 1, .ShadowOnModel = 2};
        sheet.Effects[1] = {.AntiAliasIndex = 4, .FacetFlag = 1};
        sheet.Lights.push_back({"TORCH", "1", "", 1, 24});
        // With no background to merge, the corner of the frame has to stay transparent, which the
        // last check of this test looks for.
        sheet.Backgrounds.clear();
    });
    Generate("i320\r240\r\rf6\rt1\r\r");
    RunBatchToItsEnd();

    const Frame frame("demo6.6rn");
    EXPECT_EQ(frame.Size(), (standins::Size{320, 240}));
    EXPECT_TRUE(frame.HasThePlanetInTheMiddle());
    // Three quarters of the width of 320, the same limit as 480 in a frame of 640.
    EXPECT_GT(frame.RocketColumn(), 240);
    EXPECT_EQ(frame.At(0, 0).opacity, 0);
}

TEST_F(Sequence, ALongLineOfLightsReachesLampsetWhole) {
    // Key positions are 1.01 times what lampset is given.
    SaveLightKey("far1.lit",
                 sequor::LightList(3, {.Position = {-10'100'000, -10'100'000, 1'010'000},
                                       .Colour = {255, 254, 253}}));
    EditDemo([](sequor::RunSheet& sheet) { sheet.Lights = {{"FAR", "", "", 1, 24}}; });
    Generate("\rt1\r\r");

    // The batch up to the first frame's announcement: its header, and the lights of frame 1.
    const std::string batch = dos::readTextFile(DemoBatch);
    // Cutting the batch before its first jump runs the commands that gather the lights but renders
    // nothing, so the file with the lights is still there to be read.
    dos::writeFile(WorkDir + "lights.bat", batch.substr(0, batch.find("goto subr1")));
    dos::enterDirectory("e:\\wk");
    pc.command(WorkDir + "lights.bat");
    dos::enterDirectory("c:\\talo");

    // The positions are the stored ones divided by 1.01: 10,100,000 becomes 10,000,000. One light
    // takes 52 characters, so three take 156, more than a DOS command line can hold.
    const std::string light = " -l -10000000.00 -10000000.00 1000000.00 255 254 253";
    EXPECT_EQ(dos::readTextFile(WorkDir + "templt1"), light + light + light + "\r\n");
}

TEST_F(Sequence, WireFramesHoldBothModels) {
    const auto faces = [](const std::string& name) {
        return standins::readScene(ArchiveDir + name).model.faces.size();
    };
    dos::writeFile(ArchiveDir + "rocket1.pm", dos::readFile(ArchiveDir + "rocket.pl"));
    EditDemo([](sequor::RunSheet& sheet) {
        sheet.Models[0].Column3 = "META";
        sheet.Effects[1].ShowWireframe = 1;
    });
    Generate("rw\rt2\r\r");
    RunBatchToItsEnd();
    // The sum of the faces proves that neither model was dropped or replaced by the other.
    EXPECT_EQ(faces("demo24.pl"), faces("rocket.pl") + faces("planet.pl"));

    EditDefaults([](DefaultsRecord& defaults) { defaults.WireframeMode = 2; });
    Generate("r\rt1\r\r");
    RunBatchToItsEnd();
    EXPECT_GT(faces("demo1.cpl"), faces("planet.pl"));
}

TEST_F(Sequence, APreviewIsFourFramesOfFiveAndGoesWhenItsBatchAborts) {
    EditDefaults([](DefaultsRecord& defaults) { defaults.TapeMode = false; });
    EditDemo([](sequor::RunSheet& sheet) { sheet.Backgrounds.clear(); });
    Generate("i80\r60\r\rl9\rt5\r\r\r");
    RunBatchToItsEnd();
    // Five frames from 1 to 9 are two apart: 1, 3, 5, 7 and 9. The preview leaves out the fifth.
    EXPECT_THAT(Names(ArchiveDir + "*.pvr"),
                ElementsAre("DEMO1.PVR", "DEMO3.PVR", "DEMO5.PVR", "DEMO7.PVR"));

    // The same batch is run again, not generated anew. Without its models it must fail, and must
    // then clear away the earlier preview frames.
    dos::removeFile(ArchiveDir + "planet.pl");
    dos::removeFile(ArchiveDir + "rocket.pl");
    RunBatch();
    EXPECT_THAT(Names(ArchiveDir + "*.pvr"), IsEmpty());
    EXPECT_TRUE(dos::isFile(WorkDir + "abortflg"));
}

TEST_F(Sequence, EnterStopsTheBatch) {
    Generate("\r\r");
    // Both keys wait before the batch starts. The space must not stop it, the Enter must, and
    // neither may be left over for the next program.
    pc.typeAhead(" \r");
    ExpectBatchToAbort("to stop generating frames");
    EXPECT_FALSE(dos::keyWaiting());
}

TEST_F(Sequence, UnderChkmemTheBatchReportsTheMemory) {
    dos::setEnvironment("CHKMEM", "ON");
    Generate("rw\rt1\r\r");
    EXPECT_THAT(RunBatch(), HasSubstr("KB of extended memory free"));
}

TEST_F(Sequence, AToolThatFailsAbortsTheBatch) {
    Generate("\r\r");
    // The name has to be free before scaler can take it.
    dos::removeFile(WorkDir + "pictor.exe");
    dos::rename(WorkDir + "scaler.exe", WorkDir + "pictor.exe"); // it knows none of the options
    ExpectBatchToAbort("Usage");
}

TEST_F(Sequence, AFullDiskAbortsTheBatch) {
    Generate("\r\r");
    // Room for the two models together, but not once lumora has added the lighting.
    const auto size = [](const char* name) { return dos::File::open(ArchiveDir + name).size(); };
    pc.fillDisk(size("planet.pl") + size("rocket.pl") + 10'000);
    ExpectBatchToAbort("lumora: ");
}

TEST_F(Sequence, AMissingToolAbortsTheBatch) {
    Generate("\r\r");
    dos::removeFile(WorkDir + "lumora.exe");
    // The batch could find the tool in the work directory or in the suite's own, so both copies
    // have to go.
    dos::removeFile("lumora.exe");
    ExpectBatchToAbort("Bad command or file name");
}

TEST_F(Sequence, AFullDiskCostsNeitherTheRunSheetNorTheOldBatch) {
    dos::writeFile(DemoBatch, "from yesterday");
    OpenDemo();
    pc.fillDisk();
    pc.press("\r\r");
    EXPECT_EQ(pc.finish(), 101);
    EXPECT_TRUE(pc.shows("Runtime error 101"));
    // LeaveByTheMainMenu cannot be used after a runtime error, so the run sheet is checked here:
    // it must be handed back even though the disk is full.
    EXPECT_TRUE(IsHandedBack(dos::readFile(DemoSheet)));
    EXPECT_EQ(dos::readTextFile(DemoBatch), "from yesterday");
    EXPECT_FALSE(dos::isFile(WorkDir + "demo.bat"));
}

TEST_F(Sequence, ABatchThatCannotBeFiledStaysInTheWorkDirectory) {
    const auto expectItToStay = [&] {
        EXPECT_TRUE(pc.shows("It is kept as e:\\wk\\DEMO.bat"));
        pc.press(' ');
        LeaveByTheMainMenu();
        // The label of frame 24 shows that the batch was kept through to its last frame.
        EXPECT_THAT(dos::readTextFile(WorkDir + "demo.bat"), HasSubstr(":24 ----- DEMO24.6rn"));
    };
    // A directory that already has the batch's name keeps the file from being put there. It stays
    // for the second half of the test.
    dos::makeDirectory(DemoBatch);
    OpenDemo();
    pc.press("\r\r");
    expectItToStay();

    // Removes the copy from the first half, so that the second has to produce its own.
    dos::removeFile(WorkDir + "demo.bat");
    dos::removeFile(WorkDir + "command.com");
    OpenDemo();
    pc.press("\r\r");
    EXPECT_TRUE(pc.shows("Failure to Execdos"));
    pc.press(' ');
    expectItToStay();
}

TEST_F(Sequence, ClosingTheSuiteHandsTheRunSheetBack) {
    OpenDemo();
    pc.press("pppp"); // as far as the perspective picker
    EXPECT_THAT(Names(WorkDir + "data?.tmp"), IsEmpty());
    // The suite is cut off in the middle of a dialogue, without the keys that would leave it.
    pc.switchOff();
    EXPECT_TRUE(IsHandedBack(dos::readFile(DemoSheet)));
}

} // namespace
