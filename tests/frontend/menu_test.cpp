/*
 * Shows text and graphic menus, answers them with keys and the pointer and checks the returned
 * character and the colours on the screen. Start draws the fixture's menu and waits in it; Answer
 * finishes the program and returns what was chosen. A test that needs other items replaces the
 * menu before starting. Whether the pointer worked the last menu carries over from one run to the
 * next, so the order of runs within a test matters.
 */
#include "frontend/common/menu.h"
#include "frontend/common/menu_drawing.h"
#include "frontend/common/runtime_error.h"
#include "frontend/graphics/display.h"
#include "frontend/graphics/prompts.h"
#include "tests/frontend/fixture.h"

namespace frontend {
namespace {

using testing_support::Buttons;

class Menu : public testing_support::FrontEndTest {
protected:
    void Start() {
        pc.start([&] {
            DrawTextMenu("T", menu);
            answer_ = RunMenu(station, menu);
        });
    }

    char Answer() {
        pc.finish();
        return answer_;
    }

    // The last item's 2 makes its first two characters the key, which is why both are drawn in
    // yellow.
    MenuRecord menu{{{4, 4, "One"}, {4, 6, "\x19 down"}, {40, 6, "10 ten", 2}, {4, 20, "small"}}};

private:
    char answer_ = 0;
};

TEST_F(Menu, AnswersAnyKeyButSpace) {
    // Letters come back in upper case, and extended keys as 128 plus their scan code: Up is 128 +
    // 72 = 200 and F1 is 128 + 59 = 187.
    const std::vector<std::pair<char, int>> cases{
        {'z', 'Z'}, {Key::Esc, 27}, {Key::Up, 200}, {Key::function(1), 187}};
    for (const auto& [key, answer] : cases) {
        Start();
        pc.press(Key::Space);
        EXPECT_FALSE(pc.screen().cursor().visible);
        pc.press(key);
        EXPECT_EQ(Answer(), answer);
        EXPECT_TRUE(pc.screen().cursor().visible);
    }
}

TEST_F(Menu, ButtonsAnswerForTheNearestItem) {
    // Row 5 is equally far from the items in rows 4 and 6, and the first wins. The down arrow item
    // answers like its key, 128 + 80 = 208, and small keeps its lower case. The right button means
    // Enter and both mean Esc, wherever the pointer is.
    const std::vector<std::tuple<Point, Buttons, int>> cases{
        {{4, 6}, Buttons::Left, 208},  {{70, 2}, Buttons::Left, 131}, {{4, 5}, Buttons::Left, 'O'},
        {{9, 24}, Buttons::Left, 's'}, {{4, 4}, Buttons::Right, 13},  {{4, 6}, Buttons::Both, 27},
    };
    for (const auto& [cell, buttons, answer] : cases) {
        Start();
        pc.pointAtCell(cell.X, cell.Y);
        pc.click(buttons);
        EXPECT_EQ(Answer(), answer) << cell.X << ',' << cell.Y;
    }
}

TEST_F(Menu, TheHighlightFollowsThePointer) {
    Start();
    EXPECT_EQ(inkAt(40, 6, 4) + paperAt(40, 6, 1), "EE007");
    pc.pointAtCell(41, 6);
    // The highlight covers the item's six characters; the seventh cell keeps the grey of the menu.
    EXPECT_EQ(inkAt(40, 6, 6) + paperAt(40, 6, 7), "FFFFFF1111117");
    pc.pointAtCell(4, 4);
    EXPECT_EQ(inkAt(40, 6, 4) + paperAt(40, 6, 1), "EE007");
    EXPECT_EQ(paperAt(4, 4, 4), "1117");
}

TEST_F(Menu, APointerAtRestCountsOnlyIfItWorkedTheLastMenu) {
    // The pointer already rests on the last item when the menu opens, but has not moved since, so
    // the click takes the first item.
    pc.pointAtCell(4, 20);
    Start();
    pc.click();
    EXPECT_EQ(Answer(), 'O');

    Start();
    pc.pointAtCell(5, 20);
    pc.click();
    Start();
    // The previous menu was answered with the pointer, so its resting place is highlighted at
    // once. The key pressed next ends that.
    EXPECT_EQ(paperAt(4, 20, 1), "1");
    pc.press('x');
    Start();
    EXPECT_EQ(paperAt(4, 20, 1), "7");
}

TEST_F(Menu, AGraphicMenuSpreadsFortyColumnsOverTheScreen) {
    menu = {{{1, 12, "Left"}, {30, 12, "Middle"}, {70, 12, "Right"}}, WindowStyle::Graphic};
    pc.start([&] {
        SetDisplayMode(ScreenMode::Vga640x480x16);
        RunMenu(station, menu);
    });
    pointTo(639, 240);
    std::string coloured;
    for (const machine::Caption& caption : pc.screen().captions()) {
        coloured += std::to_string(caption.colour) + caption.text;
    }
    // The right edge of the screen is column 40, nearer to 30 than to 70, so Middle is chosen and
    // drawn in one colour. Left has its key letter in a colour of its own, and Right, beyond
    // column 40, has no caption.
    EXPECT_EQ(coloured, "3L1eft2Middle");
}

TEST_F(Menu, TooManyItemsAreARangeError) {
    menu.Items.resize(29, menu.Items.front());
    Start();
    // An exception in the program surfaces when the test finishes it.
    EXPECT_THROW(pc.finish(), RuntimeError);
}

TEST_F(Menu, AScreenIsRedrawnUntilAKeyIsAccepted) {
    int drawings = 0;
    std::string answers;
    const MenuScreen screen{.Title = "T",
                            .Menu = ColumnMenu({"Alpha", "Beta " + Repeat('x', 60)}),
                            .OtherKeys = {Key::Esc},
                            .Decorate = [&] { ++drawings; }};
    // A braced list is evaluated from left to right, so the first screen takes x, Return and b,
    // and the second takes Esc. x and Return are refused and each costs a redrawing: three
    // drawings for the first screen and one for the second.
    pc.start([&] { answers = {RunMenuScreen(station, screen), RunMenuScreen(station, screen)}; });
    EXPECT_EQ(pc.textAt(4, 6, 51), "Beta " + Repeat('x', 45) + ' ');
    pc.press("x\rb\x1B");
    pc.finish();
    EXPECT_EQ(answers, "B\x1B");
    EXPECT_EQ(drawings, 4);
}

TEST_F(Menu, AGroupBoxHasTitleItemsAndShadow) {
    menu = {{{7, 7, "Ab"}, {7, 8, "Cd"}, {7, 9, "Outside"}}};
    run([&] { DrawMenuGroupBox("Box", menu, 1, 6, 4); });
    // The box is two columns wider than the 6 asked for and has 4 rows under its title: the two
    // items with a blank row above and below. The third item falls on the last of these rows and
    // must not appear.
    const std::vector<std::string> rows{
        "   Box   \xDF ", "         \xDB ", "   Ab    \xDB ",
        "   Cd    \xDB ", "         \xDB ", "  " + Repeat('\xDC', 8) + ' ',
    };
    for (int row = 5; const std::string& expected : rows) {
        EXPECT_EQ(pc.textAt(4, row++, 11), expected);
    }
    EXPECT_EQ(paperAt(4, 5, 10), "0111111110");
    EXPECT_EQ(paperAt(4, 7, 11) + inkAt(7, 7, 2) + inkAt(13, 7, 1), "07777777770E00");
}

TEST_F(Menu, ASpacedGroupBoxLeavesARowUnderEachItem) {
    menu = {{{7, 7, "Ab"}, {7, 9, "Cd"}, {7, 11, "Outside"}}};
    // Two items of two rows each and the blank row above them make the height of 5.
    run([&] { DrawMenuGroupBox("", menu, 1, 6, 5, BoxStyle::TwoRowsAnItem); });
    EXPECT_EQ(pc.textAt(5, 9, 9), "  Cd    \xDB");
    EXPECT_EQ(pc.textAt(5, 10, 9), "        \xDB");
    EXPECT_EQ(pc.textAt(5, 11, 9), ' ' + Repeat('\xDC', 8));
}

TEST_F(Menu, AnOverwriteQuestionTakesOnlyYesOrNo) {
    std::vector<bool> answers;
    pc.start([&] { answers = {ConfirmOverwrite(station, "a"), ConfirmOverwrite(station, "b")}; });
    EXPECT_TRUE(pc.shows("VERIFY COMMAND"));
    EXPECT_EQ(pc.textAt(4, 10, 20), "Overwrite a (Yes/No)");
    EXPECT_EQ(inkAt(16, 10, 8), "0E000E00");
    // Esc and Return are ignored here, so only y answers the first question. The second is
    // answered by clicking on No, in columns 21 and 22.
    pc.press("\x1B\ry");
    pc.pointAtCell(21, 10);
    EXPECT_EQ(pc.textAt(4, 10, 20), "Overwrite b (Yes/No)");
    EXPECT_EQ(paperAt(20, 10, 4), "7117");
    pc.click();
    pc.finish();
    EXPECT_EQ(answers, (std::vector{true, false}));
}

} // namespace
} // namespace frontend
