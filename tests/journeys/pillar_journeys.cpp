// From the main menu to a rendered and saved bar graph, through the real programs; and the same
// road when the disk is full or a tool is missing or fails.
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/support/pc.h"

namespace {

using base::Rgb;
using testing::HasSubstr;

constexpr std::string_view PicturePrompt = "or Button #2 to continue";
constexpr std::string_view PillarsMenu = "Create bar graph file";
constexpr std::string_view ExitWarning = "Data file not saved. OK to exit";

// 'R', 'G' or 'B' where that component is far ahead of the other two, else a blank.
char HueOf(Rgb c) {
    // The lead has to be more than double the larger rival plus 30, so that dark pixels and soft
    // tints have no hue. With 200, 60 and 50 the limit is 150 and red leads; with 20, 5 and 5 it
    // is 40 and nothing does.
    const auto leads = [](int one, int two, int three) {
        return one > 2 * std::max(two, three) + 30;
    };
    if (leads(c.red, c.green, c.blue)) {
        return 'R';
    }
    if (leads(c.green, c.red, c.blue)) {
        return 'G';
    }
    // Two components cannot both lead, as each would have to exceed the other, so the order of the
    // three tests does not matter.
    return leads(c.blue, c.red, c.green) ? 'B' : ' ';
}

// The screen without the rows of the prompt.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;

    // Pixels lie row by row from the top, so (5, 2) in a picture 640 wide is number 1285. An index
    // past the end throws instead of reading stray memory.
    Rgb At(int x, int y) const { return pixels.at(y * width + x); }
    bool operator==(const Picture&) const = default;

    // Counts the pixels of one hue down a whole column. They need not touch each other, so the
    // result equals a bar's height only where nothing else of that hue crosses the column.
    int HeightOfHue(int x, char hue) const {
        int count = 0;
        for (int y = 0; y < height; ++y) {
            count += HueOf(At(x, y)) == hue ? 1 : 0;
        }
        return count;
    }

    bool HasBlackBorder() const {
        for (int y = 0; y < height; ++y) {
            // The first and last rows are walked pixel by pixel; the rows between jump from column
            // 0 straight to the last one. The width must be at least 2, or the jump would be zero
            // and the loop would not end.
            for (int x = 0; x < width; x += y == 0 || y == height - 1 ? 1 : width - 1) {
                if (At(x, y) != Rgb{}) {
                    return false;
                }
            }
        }
        return true;
    }
};

class BarGraphJourney : public testing::Test {
protected:
    void EnterPillar() {
        pc.start("pavo");
        pc.press("B");
        ASSERT_TRUE(pc.shows(PillarsMenu));
    }

    // Red, green and blue bars, with heights of 1 : 3 : 2 unless others are given.
    void Create(const std::string& heights = "30\r90\r60\r") {
        // Each height brings its own Enter, so the number of Enters in the argument decides how
        // many values are typed.
        pc.press("C\rI" + heights + "\r\r\r");
    }

    // Looks at the picture that waits on the screen, and goes on.
    Picture TakePicture() {
        // The prompt covers the top 8 rows, which would differ from the graph's own pixels.
        // Picture row 0 is therefore screen row 8, and a mode with 480 rows gives a picture of
        // 472.
        constexpr int PromptRows = 8;
        EXPECT_TRUE(pc.shows(PicturePrompt));
        const machine::VideoMode mode = pc.screen().mode();
        Picture picture{mode.width, mode.height - PromptRows};
        for (int y = PromptRows; y < mode.height; ++y) {
            for (int x = 0; x < mode.width; ++x) {
                picture.pixels.push_back(pc.colourAt(x, y));
            }
        }
        // Enter leaves the picture, so it may be pressed only after the last pixel has been
        // copied.
        pc.press("\r");
        return picture;
    }

    static void ExpectThreeBars(const Picture& picture) {
        // The bars are sampled at the middle and a fifth of the width to either side: columns 192,
        // 320 and 448 of 640, or 96, 160 and 224 of 320.
        const int middle = picture.width / 2;
        const int step = picture.width / 5;
        // Held as a double so that the ratios below are not cut to whole numbers. If green is 240
        // pixels high, red must be within about 10 pixels of 80, and blue within about 10 of 160.
        const double green = picture.HeightOfHue(middle, 'G');
        EXPECT_GT(green, picture.height / 2);
        EXPECT_NEAR(picture.HeightOfHue(middle - step, 'R') / green, 1.0 / 3, 0.04);
        EXPECT_NEAR(picture.HeightOfHue(middle + step, 'B') / green, 2.0 / 3, 0.04);
    }

    // All but the picture that was rendered last, which is pillar's own.
    static std::map<std::string, base::Bytes> UsersFiles() {
        std::map<std::string, base::Bytes> files;
        for (const dos::Entry& entry : dos::find("d:\\ar\\*.*")) {
            files[entry.name] = dos::readFile("d:\\ar\\" + entry.name);
        }
        files.erase("NONAME.6RN");
        return files;
    }

    // Answers every message, and every offer to overwrite, until pillar's menu is back.
    std::string MessagesUpToTheMenu() {
        std::string messages;
        // The limit of 30 screens keeps a program that repeats a message from hanging the test;
        // the check after the loop then reports that the menu never returned.
        for (int count = 0; count < 30 && !pc.shows(PillarsMenu); ++count) {
            messages += pc.text();
            pc.press(pc.shows("Overwrite") ? "Y" : "\r");
        }
        EXPECT_TRUE(pc.shows(PillarsMenu));
        return messages;
    }

    testing_support::Pc pc;
};

class OnEitherDisplay : public BarGraphJourney, public testing::WithParamInterface<std::string> {};

TEST_P(OnEitherDisplay, AGraphIsRenderedSavedAndRenderedAlikeOnTheNextVisit) {
    // Set before the suite is started, so that the programs begin with this display.
    dos::setEnvironment("DISPLAYCFG", GetParam());
    EnterPillar();
    Create();
    pc.press("MR\r");
    const Picture first = TakePicture();
    EXPECT_EQ(first.width, GetParam() == "VGA" ? 320 : 640);
    EXPECT_TRUE(first.HasBlackBorder()) << "the graph is whole in view";
    ExpectThreeBars(first);

    pc.press("S\rmine\rmine0\r\033");
    for (const std::string name : {"mine.dt1", "mine.pl", "mine0.pl", "mine.6rn"}) {
        EXPECT_TRUE(dos::isFile("d:\\ar\\" + name)) << name;
    }
    // Saving must not leave the picture behind under its working name as well.
    EXPECT_FALSE(dos::isFile("d:\\ar\\noname.6rn"));
    EXPECT_TRUE(dos::find("c:\\talo\\*.tmp").empty());

    // The B is the same main menu key that EnterPillar uses: the Esc after saving has left pillar,
    // and the graph now has to come back from its files.
    pc.press("BLmine\rMR\r");
    // Compares size and every pixel exactly, without the tolerances of ExpectThreeBars.
    EXPECT_TRUE(TakePicture() == first);
    pc.press("\033\033");
    EXPECT_EQ(pc.finish(), 0);
}

INSTANTIATE_TEST_SUITE_P(BarGraphJourney, OnEitherDisplay, testing::Values("SVGA", "VGA"),
                         [](const auto& display) { return display.param; });

TEST_F(BarGraphJourney, EveryAntiAliasingTypeGivesTheSameBarsWithAndWithoutABackground) {
    ASSERT_EQ(pc.run("canvasr", "d:\\ar\\grey.6rn 128 128 128 255 640 480"), 0);
    EnterPillar();
    Create();
    // The counter only labels failures. Each round sends the same keys, so no round asks for a
    // type by its number.
    for (int type = 0; type < 4; ++type) {
        SCOPED_TRACE(type);
        pc.press("MRA\r");
        const Picture plain = TakePicture();
        ExpectThreeBars(plain);
        EXPECT_TRUE(plain.HasBlackBorder());

        pc.press("MRBgrey\r\r");
        const Picture merged = TakePicture();
        ExpectThreeBars(merged);
        // The point (2, 2) lies in the corner, clear of the bars, where the grey of 128 must show
        // through; without a background the same border is black.
        EXPECT_NEAR(merged.At(2, 2).green, 128, 12);
    }
}

TEST_F(BarGraphJourney, TheSampleWorksheetGivesTheHeightsOfTheSampleGraph) {
    EnterPillar();
    pc.press("CB\rLIsales\rB2\rB13\r\r\rSWRB\rmine\r");
    const auto beforeTheShaders = [](const std::string& path) {
        const std::string text = dos::readTextFile(path);
        // If the marker is absent, find gives npos and the whole text is compared. The marker's
        // spelling has to match the files, not the dictionary.
        return text.substr(0, text.find("bar atributes"));
    };
    EXPECT_EQ(beforeTheShaders("d:\\ar\\mine.dt1"), beforeTheShaders("d:\\ar\\sales.dt1"));
}

// The user has saved one graph as MINE, and is about to make another.
class BarGraphFaults : public BarGraphJourney {
protected:
    void SetUp() override {
        EnterPillar();
        // A single bar of height 1 keeps the first graph distinct from the next: the 90 that
        // ExpectTheGraphCanStillBeSaved looks for can come only from the second one.
        Create("1\r");
        pc.press("MR\r\rS\rmine\rmine0\r");
        before_ = UsersFiles();
        // Without this the comparison in TearDown could pass with no saved picture to protect.
        ASSERT_TRUE(before_.contains("MINE.6RN"));
    }

    void TearDown() override {
        const auto after = UsersFiles();
        // The old files must be a subset of the new ones, by name and contents. A test may add
        // new.dt1, but a lost or altered file fails. The algorithm needs sorted input, which the
        // maps give.
        EXPECT_TRUE(std::ranges::includes(after, before_)) << "a file of the user's has changed";
    }

    // The exit code 7 is the one that the pipeline test later expects to read in pillar's message.
    static void Break(const std::string& tool) { testing_support::installScript(tool, "exit 7"); }

    void ExpectTheGraphCanStillBeSaved() {
        // The warning on Esc shows that pillar still holds the graph and knows it to be unsaved; N
        // stays in the program, and the save then goes to a fresh name.
        pc.press("\033");
        EXPECT_TRUE(pc.shows(ExitWarning));
        pc.press("NSAWRB\rnew\r");
        EXPECT_THAT(dos::readTextFile("d:\\ar\\new.dt1"), HasSubstr("\r\n90  \r\n"));
    }

private:
    std::map<std::string, base::Bytes> before_;
};

TEST_F(BarGraphFaults, AFullDiskWhileGenerating) {
    pc.fillDisk(100);
    Create();
    EXPECT_THAT(MessagesUpToTheMenu(), HasSubstr("could not be made"));
    pc.press("M");
    EXPECT_TRUE(pc.shows(PillarsMenu)) << "there is nothing to display";
    pc.fillDisk(1 << 30);
    ExpectTheGraphCanStillBeSaved();
}

TEST_F(BarGraphFaults, AFullDiskWhileRendering) {
    Create();
    pc.fillDisk(8000); // room for the models, but not for a picture
    pc.press("MR\r");
    EXPECT_THAT(MessagesUpToTheMenu(), HasSubstr("No new picture"));
    // With no room at all even the small data file cannot be written, so the message names that
    // file instead of the picture.
    pc.fillDisk(0);
    pc.press("MR");
    EXPECT_THAT(MessagesUpToTheMenu(), HasSubstr("noname.dt1"));
    pc.fillDisk(1 << 30);
    ExpectTheGraphCanStillBeSaved();
}

TEST_F(BarGraphFaults, AFullDiskWhileSavingOverOldFiles) {
    Create();
    // The picture is rendered while there is still room, so that the failures below come from
    // saving alone.
    pc.press("MR\r\r");
    pc.fillDisk(100);
    pc.press("S\rmine\rmine0\r");
    const std::string messages = MessagesUpToTheMenu();
    for (const std::string name : {"mine.pl", "mine0.pl", "mine.dt1", "mine.6rn"}) {
        EXPECT_THAT(messages, HasSubstr("d:\\ar\\" + name));
    }
    pc.fillDisk(1 << 30);
    ExpectTheGraphCanStillBeSaved();
}

TEST_F(BarGraphFaults, AMissingCommandProcessorWhileSaving) {
    Create();
    // Removed only after Create, so that generating the graph is not affected and the save is what
    // meets the missing file.
    dos::removeFile("e:\\wk\\command.com");
    pc.press("SRBD\rmine\r");
    EXPECT_THAT(MessagesUpToTheMenu(), HasSubstr("mine.pl could not be saved"));
    ExpectTheGraphCanStillBeSaved();
}

TEST_F(BarGraphFaults, AFailingConverter) {
    Break("barform.exe");
    Create();
    EXPECT_THAT(MessagesUpToTheMenu(), HasSubstr("could not be made"));
    pc.press("M");
    EXPECT_TRUE(pc.shows(PillarsMenu)) << "there is nothing to display";
    ExpectTheGraphCanStillBeSaved();
}

TEST_F(BarGraphFaults, AMissingAndAFailingStageOfThePipeline) {
    dos::removeFile("lumora.exe");
    Break("pictor.exe");
    Create();
    pc.press("MR\r");
    // Both messages are expected from one run: a missing first tool must not hide the failure of
    // the later one.
    const std::string messages = MessagesUpToTheMenu();
    EXPECT_THAT(messages, HasSubstr("Failure to Execdos:"));
    EXPECT_THAT(messages, HasSubstr("Failure to execqmx, dos_exit_code=7"));

    pc.press("SWBD\rmine\r");
    EXPECT_THAT(MessagesUpToTheMenu(), HasSubstr("mine.6rn Not Created"))
        << "the first graph's picture must not pass for this one's";
    ExpectTheGraphCanStillBeSaved();
}

} // namespace
