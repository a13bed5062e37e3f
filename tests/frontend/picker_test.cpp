/*
 * Drives the file picker on a simulated PC: files are made on drive B, Start launches PickFile,
 * pointer and keys act on it, and the screen or the answer is checked. Text cells count from 1 at
 * the top left, while pointer heights count from the bottom. The answer is set when the picker
 * returns, so it is read only after finish.
 */
#include "frontend/common/file_picker.h"
#include "frontend/common/name_list.h"
#include "frontend/common/text.h"
#include "tests/frontend/fixture.h"

namespace frontend {
namespace {

using testing_support::Buttons;

class Picker : public testing_support::FrontEndTest {
protected:
    static void Make(std::initializer_list<std::string> names) {
        for (const std::string& name : names) {
            dos::File::create("b:\\" + name).close();
        }
    }

    // n1000.pl, n1001.pl and so on.
    static void MakeNumbered(int count) {
        // Four digits keep text order equal to number order, so name i stands in row i / 5, column
        // i % 5.
        for (int i = 0; i < count; ++i) {
            Make({"n" + std::to_string(1000 + i) + ".pl"});
        }
    }

    void Start() {
        pc.start([&] { answer = PickFile(station, dialog, "b:\\*.PL"); });
    }

    std::string AnswerTo(Buttons buttons) {
        pc.click(buttons);
        pc.finish();
        return answer;
    }

    PickerDialog dialog{
        .Title = "PICK", .EnterText = "back", .Caption = "Which?", .Prompt = "Name:"};
    std::string answer;
};

// The mask drops other.pm, and a base name of nine letters is not listed either. Base names are
// compared without the extension: as whole names, a-b.pl would precede a.pl, because '-' sorts
// before '.'.
TEST_F(Picker, ListsSortedNamesFiveToARow) {
    Make({"G.PL", "f.pl", "e.pl", "d.pl", "c.pl", "a-b.pl", "a.pl", "other.pm", "ninechars.pl"});
    SaveNameList(station.Paths, {"one", "two"});
    Start();
    EXPECT_EQ(pc.textAt(5, 3, 65),
              "a.pl           a-b.pl         c.pl           d.pl           e.pl ");
    EXPECT_EQ(pc.textAt(5, 4, 35), PadRight("f.pl           g.pl", 35));
    EXPECT_EQ(pc.textAt(2, 24, 17), "F1 one  F2 two   ");
    EXPECT_EQ(inkAt(2, 24, 4) + paperAt(78, 24, 3), "EEEF117");

    // With two rows, each has a third of the height, and the top third has none.
    pointTo(639, 300);
    // (480 - 300) / 160 gives slot 1, the first row, and 639 / 128 gives the fifth column. Its
    // mark is twelve cells wide.
    EXPECT_EQ(paperAt(64, 3, 14), "71111111111117");
    pointTo(130, 100);
    // Height 100 is in slot 2, the second row, and 130 / 128 gives the second column, g.pl. The
    // name left behind loses its mark.
    EXPECT_EQ(paperAt(65, 3, 1) + inkAt(65, 3, 1) + paperAt(20, 4, 1) + inkAt(20, 4, 1), "701F");
    EXPECT_EQ(AnswerTo(Buttons::Left), "g");
    EXPECT_TRUE(pc.screen().cursor().visible);
}

TEST_F(Picker, AnswersNothingWhereThereIsNoFile) {
    Start();
    EXPECT_EQ(AnswerTo(Buttons::Left), "");

    Make({"a.pl", "b.pl"});
    for (const Buttons buttons : {Buttons::Right, Buttons::Both}) {
        Start();
        EXPECT_EQ(AnswerTo(buttons), "");
    }
    Start();
    // 600 / 128 is the fifth column, and a row of two names has nothing there.
    pointTo(600, 0);
    EXPECT_EQ(AnswerTo(Buttons::Left), "");
    Start();
    pointTo(200, 479); // a single row is found at any height
    EXPECT_EQ(AnswerTo(Buttons::Left), "b");
}

TEST_F(Picker, AKeyBeginsTheTypedName) {
    SaveNameList(station.Paths, {"recent"});
    Start();
    // The first key both opens the dialog and begins the name, so it must not be lost.
    pc.press("ca");
    EXPECT_EQ(pc.textAt(4, 10, 6) + pc.textAt(4, 11, 9), "Which?Name: ca ");
    pc.press("t\r");
    pc.finish();
    EXPECT_EQ(answer, "cat");

    Start();
    pc.press(Key::function(1));
    pc.finish();
    EXPECT_EQ(answer, "recent");
}

TEST_F(Picker, ScrollsToFollowThePointer) {
    MakeNumbered(140); // 28 rows of 16 pixels
    pointTo(0, 479);
    Start();
    EXPECT_EQ(pc.textAt(5, 23, 8), "n1100.pl");

    // The 28 rows and the empty slot above them get 480 / 29 = 16 pixels each. Height 24 is in
    // slot 28, the last row, so rows 7 to 27 fill the 21 lines.
    pointTo(0, 480 - 16 * 28 - 8);
    EXPECT_EQ(pc.textAt(5, 3, 8) + pc.textAt(5, 23, 8), "n1035.pln1135.pl");
    EXPECT_EQ(paperAt(5, 23, 1), "1");
    EXPECT_TRUE(pc.shows("PICK"));

    // Slot 3 is row 2, counted from 0. The list moves just far enough to show it, and column 1
    // gives index 2 * 5 + 1 = 11.
    pointTo(130, 480 - 16 * 3 - 8);
    EXPECT_EQ(pc.textAt(5, 3, 8) + pc.textAt(5, 23, 8), "n1010.pln1110.pl");
    EXPECT_EQ(AnswerTo(Buttons::Left), "n1011");
}

TEST_F(Picker, OpensALongListNearThePointer) {
    MakeNumbered(390); // 78 rows of 6 pixels
    pointTo(300, 480 - 6 * 30);
    Start();
    EXPECT_EQ(pc.textAt(5, 3, 8), "n1110.pl");
    EXPECT_EQ(AnswerTo(Buttons::Left), "n1150");
}

TEST_F(Picker, ShowsAThousandFilesInTwoHalves) {
    MakeNumbered(1001);
    pointTo(0, 479);
    Start();
    EXPECT_EQ(pc.textAt(3, 1, 28), "Button 2 to view second half");
    EXPECT_EQ(pc.textAt(57, 1, 22), "First 1000 files shown");
    pointTo(0, 0);
    EXPECT_TRUE(pc.shows("n1499.pl"));
    EXPECT_FALSE(pc.shows("n1500.pl"));

    pointTo(0, 479);
    pc.click(Buttons::Right);
    EXPECT_TRUE(pc.shows("Button 2 to view first half"));
    // A half has 100 rows of 480 / 101 = 4 pixels. Height 78 is in slot 100, whose last column is
    // index 499 of the half, n1999. The 1001st file, n2000, is left out.
    pointTo(639, 480 - 4 * 100 - 2);
    EXPECT_EQ(AnswerTo(Buttons::Left), "n1999");
}

TEST_F(Picker, FiveHundredFilesHaveAnEmptySecondHalf) {
    MakeNumbered(500);
    Start();
    pc.click(Buttons::Right);
    EXPECT_FALSE(pc.shows(".pl"));
    EXPECT_FALSE(pc.shows("First 1000"));
    EXPECT_EQ(AnswerTo(Buttons::Left), "");
}

TEST_F(Picker, ListsTheExtensionsOfOneName) {
    Make({"txrmap.2", "txrmap.10", "txrdat.1"});
    SaveNameList(station.Paths, {"recent"});
    pc.start([&] { answer = PickFileExtension(station, dialog, "b:\\", "TXRMAP.*"); });
    // Extensions sort as text, so 10 comes before 2.
    EXPECT_EQ(pc.textAt(5, 3, 35), PadRight("txrmap.10      txrmap.2", 35));
    EXPECT_FALSE(pc.shows("recent"));
    pointTo(0, 0);
    pointTo(130, 0);
    EXPECT_EQ(paperAt(5, 3, 1) + paperAt(20, 3, 1) + inkAt(20, 3, 1), "140");
    EXPECT_EQ(AnswerTo(Buttons::Left), "txrmap.2");
}

} // namespace
} // namespace frontend
