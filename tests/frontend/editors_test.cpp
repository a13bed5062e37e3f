/*
 * Drives the name, line and number editors on a simulated PC and compares their results and the
 * screen with what was typed or pointed at. A Start function launches an editor as the PC's
 * program, which then waits for input; the test presses keys, moves the pointer or clicks. The
 * editor's result reaches the fixture only when the editor returns, so the After functions finish
 * the program before they read it. The slider arithmetic is tested directly, without the PC.
 */
#include <gmock/gmock.h>

#include "frontend/common/line_editors.h"
#include "frontend/common/name_list.h"
#include "frontend/common/number_field.h"
#include "frontend/common/text_screen.h"
#include "tests/frontend/fixture.h"

namespace frontend {
namespace {

using testing::ElementsAre;
using testing_support::Buttons;

class Editors : public testing_support::FrontEndTest {
protected:
    // The arguments are captured by copy because the editor is still waiting for keys after this
    // function has returned.
    void StartName(int minLength, int maxLength, History history = {}) {
        pc.start([=, this] {
            ClearTextScreen();
            text_ = EditLineWithHistory(station, "Name:", minLength, maxLength, history);
        });
    }

    void StartLine(int minLength, int maxLength) {
        pc.start([=, this] {
            ClearTextScreen();
            text_ = EditTextLine(station, "Line:", minLength, maxLength);
        });
    }

    // The field begins at the cursor, so the column chosen here decides how much room is left to
    // its right.
    void StartNumber(int min, int max, int column = 1) {
        pc.start([=, this] {
            ClearTextScreen();
            console::moveTo(column, 1);
            number_ = EditNumberField(station, "N=", min, max);
        });
    }

    // An empty string presses nothing and just collects the result, for tests whose clicks have
    // already ended the editor.
    std::string TextAfter(std::string_view keys) {
        pc.press(keys);
        pc.finish();
        return text_;
    }

    using Outcome = std::pair<FieldStatus, std::optional<int>>;

    Outcome NumberAfter(std::string_view keys) {
        pc.press(keys);
        pc.finish();
        return {number_.Status, number_.Value};
    }

private:
    std::string text_;
    NumberEntry number_;
};

TEST_F(Editors, ANameTakesItsOwnCharacters) {
    // The second and third rows end with ; and ? in place of Return, and neither reaches the name.
    // The cut to 12 comes at the end, not while typing: 14 letters less 3 backspaces leave 11,
    // where an earlier cut would leave 9. With the minimum of 0 an overlong name is cut, not
    // refused as in the next test.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"d:\\A-1.x\r", "d:\\A-1.x"},
        {std::string("a _*\x1B") + Key::Down + Key::function(1) + "b;", "ab"},
        {"\bab\bc?", "ac"},
        {"abcdefghijklmn\r", "abcdefghijkl"},
        {"abcdefghijklmn\b\b\b\r", "abcdefghijk"}, // what the screen shows
    };
    for (const auto& [keys, name] : cases) {
        StartName(0, 12);
        EXPECT_EQ(TextAfter(keys), name);
    }
    EXPECT_THAT(LoadNameList(station.Paths), ElementsAre());
}

TEST_F(Editors, AWrongLengthClearsTheField) {
    StartName(2, 3);
    // One letter is below the minimum of 2, so the first Return empties the field. The four
    // letters that follow stay visible, although the maximum is 3, until the next Return refuses
    // them.
    pc.press("a\rabcd");
    EXPECT_EQ(pc.textAt(1, 1, 11), "Name: abcd ");
    EXPECT_EQ(inkAt(5, 1, 4), "EE00");
    pc.press('\r');
    EXPECT_EQ(pc.textAt(1, 1, 11), "Name:      ");
    EXPECT_EQ(TextAfter("xy\r"), "xy");

    StartLine(1, 2);
    EXPECT_EQ(TextAfter("\rabc\rz\r"), "z");
}

TEST_F(Editors, NamesAreRememberedAndRecalled) {
    StartName(0, 8, {.Remember = true});
    EXPECT_EQ(TextAfter("first\r"), "first");
    StartName(5, 8);
    // Insert ends the entry and stores the name, though AB is shorter than the minimum of 5 and no
    // history was asked for.
    EXPECT_EQ(TextAfter(std::string("AB") + Key::Insert), "AB");

    StartName(1, 3, {.Recall = true, .Remember = true});
    // F2 fetches the second name of the list. It replaces the typed x in the result, though not on
    // the screen, and its five letters are not held to the maximum of 3.
    EXPECT_EQ(TextAfter(std::string{'x', Key::function(2)}), "first");
    EXPECT_TRUE(pc.shows("Name: xfirst"));
    StartName(1, 3, {.Recall = true});
    // There is no third name, so F3 yields an empty one in spite of the minimum of 1.
    EXPECT_EQ(TextAfter(std::string{Key::function(3)}), "");
    EXPECT_THAT(LoadNameList(station.Paths), ElementsAre("AB", "first"));
}

TEST_F(Editors, ALineTakesCommandsAndIsEditedAcrossRows) {
    StartLine(-1, 128);
    EXPECT_EQ(TextAfter(std::string("copy *.a+b/c>@?;_") + Key::Down + '\r'), "copy *.a+b/c>@?");

    StartLine(-1, 128);
    // The prompt and its blank take 6 columns, so row 1 holds 74 letters and the 75th wraps. Two
    // backspaces must cross back over the row's end, blank the wrapped cell and let y land in
    // column 80. With 60 more letters the line is 134 long and loses the last 6.
    pc.press(Repeat('x', 75) + "\b\by");
    EXPECT_EQ(pc.textAt(78, 1, 3) + pc.textAt(1, 2, 1), "xxy ");
    EXPECT_EQ(TextAfter(Repeat('z', 60) + '\r'), Repeat('x', 73) + 'y' + Repeat('z', 54));
}

TEST_F(Editors, ButtonsLeaveAFieldBeforeItsFirstKey) {
    StartName(1, 8);
    pc.click(Buttons::Left);
    EXPECT_FALSE(pc.ended());
    pc.click(Buttons::Right);
    EXPECT_EQ(TextAfter(""), "");
    StartLine(1, 8);
    pc.click(Buttons::Both);
    EXPECT_EQ(TextAfter(""), "");

    StartNumber(1, 9);
    pc.click(Buttons::Left);
    pc.click(Buttons::Right);
    EXPECT_EQ(NumberAfter("").first, FieldStatus::Empty);
    StartNumber(1, 9);
    pc.click(Buttons::Both);
    EXPECT_EQ(NumberAfter("").first, FieldStatus::Escaped);
}

TEST_F(Editors, ANumberIsAskedUntilItIsInRange) {
    // In the second row 601 and -6 are just out of range, 1- is no number and the eleven nines
    // must not wrap into a valid one; -5 shows that the limit itself counts as in range.
    const std::vector<std::pair<std::string, Outcome>> cases{
        {"4x3\b2\r", {FieldStatus::Accepted, 42}},
        {"601\r-6\r1-\r99999999999\r-5\r", {FieldStatus::Accepted, -5}},
        {"\r", {FieldStatus::Empty, std::nullopt}},
        {"7\x1B", {FieldStatus::Escaped, std::nullopt}},
    };
    for (const auto& [keys, outcome] : cases) {
        StartNumber(-5, 600);
        EXPECT_EQ(NumberAfter(keys), outcome) << keys;
    }
}

TEST_F(Editors, ANumberFieldThrowsTypeAheadAway) {
    // The 7 and Return typed before the field opens still answer it; what is thrown away is the
    // rest, once the number is accepted.
    pc.typeAhead("7\rxyz");
    StartNumber(1, 9);
    EXPECT_EQ(NumberAfter("").second, 7);
    EXPECT_FALSE(dos::keyWaiting());
}

TEST_F(Editors, ANumberIsSlidWithThePointer) {
    StartNumber(0, 1000, 68); // so far right that its blanks reach the end of the row
    // This corner gives 1000, so the shorter 123 that follows has an old digit to blank out.
    pointTo(639, 479);
    pointTo(123, 0);
    EXPECT_EQ(pc.textAt(68, 1, 7), "N=123  ");
    pc.click();
    EXPECT_EQ(NumberAfter(""), Outcome(FieldStatus::Accepted, 123));

    StartNumber(0, 1000);
    pointTo(300, 0);
    // The left button goes down before both are down, and that first press must not yet accept
    // 300.
    pc.setButtons(Buttons::Left);
    pc.click(Buttons::Both);
    EXPECT_EQ(NumberAfter("").first, FieldStatus::Escaped);
}

TEST_F(Editors, TypingAndSlidingTakeOverFromEachOther) {
    pointTo(100, 0);
    StartNumber(0, 1000);
    pc.press('5');
    // Two pixels sideways do not count as sliding, even with 300 upward, so the typed 5 stays. The
    // larger sideways move below first clears the typed digits, and a key typed later replaces the
    // slid value.
    pointTo(102, 300);
    EXPECT_EQ(pc.textAt(1, 1, 4), "N=5 ");
    pointTo(200, 0);
    EXPECT_EQ(pc.textAt(1, 1, 4), "N=  ");
    pointTo(250, 0);
    pc.press('7');
    EXPECT_EQ(pc.textAt(1, 1, 6), "N=7   ");
    EXPECT_EQ(NumberAfter("\r").second, 7);
}

// Each band covers 640 values, one a pixel, and the last is stretched over the full width. 0 to
// 1000 needs two bands of 240 rows: the upper one holds 640 to 1000, so x 213 gives 640 + 213 *
// 360 / 639 = 760. 4 to 8192 needs 13 bands about 37 rows high, so y 40 is in the second: 4 + 640
// + 5 = 649.
TEST(Slider, HasABandForEveryScreenWidthOfItsRange) {
    EXPECT_EQ(SliderValue(LogicalScreen, {0, 0}, 1, 600), 1);
    EXPECT_EQ(SliderValue(LogicalScreen, {639, 0}, 1, 600), 600);
    EXPECT_EQ(SliderValue(LogicalScreen, {639, 239}, 0, 1000), 639);
    EXPECT_EQ(SliderValue(LogicalScreen, {0, 240}, 0, 1000), 640);
    EXPECT_EQ(SliderValue(LogicalScreen, {213, 479}, 0, 1000), 760);
    EXPECT_EQ(SliderValue(LogicalScreen, {5, 40}, 4, 8192), 649);
}

} // namespace
} // namespace frontend
