/*
 * Checks the text screens and the waits for input by comparing cells, inks and papers of a
 * simulated PC with exact expectations. Drawing that needs no input goes through run and is
 * inspected afterwards; code that waits is launched with start, fed with keys or clicks, and ended
 * with finish before its results are read. Colours are compared as one hexadecimal digit for each
 * cell, and columns and rows count from 1.
 */
#include <gmock/gmock.h>

#include "frontend/common/notices.h"
#include "frontend/common/sequence_walker.h"
#include "frontend/common/text_screen.h"
#include "frontend/common/waits.h"
#include "tests/frontend/fixture.h"

namespace frontend {
namespace {

using testing::ElementsAre;
using testing_support::Buttons;

using Screens = testing_support::FrontEndTest;

TEST_F(Screens, AFullWindowHasFrameAndTitleBar) {
    run([] { DrawTextWindow("ODD"); });
    // The title is centred in columns 2 to 78: (77 - 3) / 2 leaves 37 blanks on either side, so
    // ODD starts at column 39.
    EXPECT_EQ(pc.row(1), '\xDA' + Blanks(37) + "ODD" + Blanks(37) + "\xC4\xBF");
    EXPECT_EQ(paperAt(1, 1, 80), '7' + Repeat('1', 77) + "77");
    EXPECT_EQ(inkAt(39, 1, 3), "FFF");
    EXPECT_EQ(pc.row(24), '\xB3' + Blanks(78) + '\xB3');
    EXPECT_EQ(pc.row(25), '\xC0' + Repeat('\xC4', 78) + '\xD9');
    EXPECT_EQ(inkAt(78, 25, 3), "888");
}

TEST_F(Screens, WindowStylesChangeSidesAndGround) {
    run([] { DrawTextWindow("AB", {2, 2, 7, 4}, WindowStyle::NoSides); });
    EXPECT_EQ(pc.textAt(1, 3, 8), Blanks(8));
    // The window spans columns 2 to 7. Without sides its corners stay blank too, and the bottom
    // line covers just columns 3 to 6.
    EXPECT_EQ(pc.textAt(1, 4, 8), "  \xC4\xC4\xC4\xC4  ");

    run([] { DrawTextWindow("AB", {2, 2, 7, 3}, WindowStyle::Backdrop); });
    EXPECT_EQ(pc.textAt(1, 2, 8), "\xDB\xDB AB \xDB\xDB");
    // The backdrop reaches the last cell of the screen, far outside the small window.
    EXPECT_EQ(pc.cell(80, 25), (base::Cell{'\xDB', {Colour::DarkGrey, Colour::Black}}));
}

TEST_F(Screens, TheStatusLinePlacesItsThreeTexts) {
    run([] {
        DrawTextWindow("");
        ShowStatusLine("Select option:", "to continue", "MAIN MENU");
    });
    // The right-hand text ends at column 79, against the corner, whatever its length: 66 cells
    // come before the 13 of \"Esc MAIN MENU\".
    EXPECT_EQ(pc.row(25), "\xC0Select option:" + Blanks(20) + "\x11\xC4\xD9 to continue" +
                              Blanks(16) + "Esc MAIN MENU\xD9");
    EXPECT_EQ(inkAt(2, 25, 1) + inkAt(38, 25, 4) + inkAt(69, 25, 4), "EEEFFEEFF");
}

TEST_F(Screens, HighlightingMarksPartOfAText) {
    run([] {
        // The start counts from 1, so 2 and 3 mark b, c and d. In the second call the length of 9
        // runs past the text and is cut at its end.
        WriteHighlighted("abcde", 2, 3);
        WriteHighlighted("fg", 2, 9);
    });
    EXPECT_EQ(pc.textAt(1, 1, 7), "abcdefg");
    EXPECT_EQ(inkAt(1, 1, 7), "0EEE00E");
}

TEST_F(Screens, AWaitTakesButtonsAndThenAKeyAsItself) {
    std::string keys;
    pc.start([&] {
        // Five inputs follow but three answers are expected, so two of the inputs must pass
        // without ending a wait.
        while (keys.size() < 3) {
            keys += WaitKeyOrButton(station);
        }
    });
    pc.click(Buttons::Left);
    pc.press('\1');
    pc.click(Buttons::Both);
    pc.setButtons(Buttons::Right);
    pc.typeAhead("a"); // waiting already when the next wait begins
    pc.setButtons(Buttons::None);
    pc.finish();
    EXPECT_EQ(keys, (std::string{Key::Esc, Key::Enter, 'A'}));
}

TEST_F(Screens, AWaitTakesAnExtendedKeyWhole) {
    std::string keys;
    // Elements in braces are evaluated from left to right, so the first wait gives the first
    // character. If it left the scan code behind, the second would give P instead of X.
    pc.start([&] { keys = {WaitKeyOrButton(station), WaitKeyOrButton(station)}; });
    pc.press(Key::Down); // its scan code is a P
    pc.press('x');
    pc.finish();
    EXPECT_EQ(keys, (std::string{Key::Extended, 'X'}));
}

TEST_F(Screens, EscIsNotEchoed) {
    pc.typeAhead(std::string{Key::Esc, 'a'});
    EXPECT_EQ(ReadKeyEcho(), Key::Esc);
    EXPECT_EQ(ReadKeyEcho(), 'A');
    // A in the first column shows that Esc neither drew anything nor moved the cursor.
    EXPECT_EQ(pc.textAt(1, 1, 2), "A ");
}

TEST_F(Screens, OnlyAMissingFileGetsANotice) {
    pc.start([&] {
        // This call must return without waiting, since the single click below is for the missing
        // file.
        EXPECT_TRUE(FileExistsOrNotify(station, "usrfl.oku"));
        EXPECT_FALSE(FileExistsOrNotify(station, "d:\\x"));
    });
    EXPECT_EQ(pc.textAt(1, 10, 15), "d:\\x not found ");
    EXPECT_EQ(inkAt(3, 10, 4), "00EE");
    EXPECT_TRUE(pc.shows("to continue"));
    pc.click(Buttons::Right);
    pc.finish();
}

class Walk : public testing_support::FrontEndTest {
protected:
    void Start(bool prompt, const std::function<bool(int)>& goesOn) {
        done.clear();
        // The program outlives this call, so goesOn is copied into it. Perform likewise copies
        // index, which is gone once the step has been returned.
        pc.start([=, this] {
            WalkSequence(4, prompt, [&](int index) {
                return SequenceStep{.Announcement = "file" + std::to_string(index),
                                    .QuestionGap = 1,
                                    .Perform = [&, index] {
                                        done.push_back(index);
                                        return goesOn(index);
                                    }};
            });
        });
    }

    std::vector<int> done;
};

TEST_F(Walk, AsksAboutEachFile) {
    Start(true, [](int) { return true; });
    EXPECT_EQ(pc.textAt(4, 10, 14), "file0  (Y/N)? ");
    EXPECT_EQ(inkAt(8, 10, 4), "FEEE");
    // n passes over file 0, x is no answer and leaves the question standing, and y performs file
    // 1. Esc then ends the walk at file 2.
    pc.press("nxy");
    pc.press(Key::Esc);
    pc.finish();
    EXPECT_THAT(done, ElementsAre(1));
}

TEST_F(Walk, EndsAtTheLastFileAFailureOrAKey) {
    Start(false, [](int) { return true; });
    pc.finish();
    EXPECT_THAT(done, ElementsAre(0, 1, 2, 3));

    // The step that fails has still been performed, so 1 is in the list.
    Start(false, [](int index) { return index < 1; });
    pc.finish();
    EXPECT_THAT(done, ElementsAre(0, 1));

    Start(false, [&](int) {
        pc.typeAhead("x");
        return true;
    });
    pc.finish();
    EXPECT_THAT(done, ElementsAre(0));
    // The key that stops the walk is also taken from the queue, so it cannot answer a later wait.
    EXPECT_FALSE(dos::keyWaiting());
}

} // namespace
} // namespace frontend
