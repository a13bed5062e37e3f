/*
 * Checks how a machine's screen is laid out in the cells of a terminal, for text and for pictures.
 * Screens are filled by hand, turned into a view and compared tile by tile or as plain text. The
 * views must also fit terminals that are far too small or too large, and lead the pointer back to
 * the right place.
 */
#include <gmock/gmock.h>

#include "host/screen_text.h"
#include "host/terminal/view.h"

namespace host {
namespace {

using machine::Screen;

std::string textOf(const View& view, int row) {
    std::string text;
    for (const Tile& tile : view.rows.at(row)) {
        // Symbols beyond ASCII, such as half blocks, become '#', so a test can tell picture from
        // lettering.
        text += tile.symbol < 128 ? static_cast<char>(tile.symbol) : '#';
    }
    // For a blank row the search finds nothing and returns npos, and npos + 1 wraps to 0, which
    // gives an empty string.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

TEST(View, AShortTerminalLosesTheLowestEmptyRowAndThePointerAllowsForThat) {
    const auto screen = std::make_unique<Screen>();
    screen->putCell(1, 24, {'a'});
    screen->putCell(1, 25, {'b'});
    // Row 23 is empty but holds the cursor, so row 22 gives way. The cursor moves up from index 22
    // to 21, and rows 1 to 21 stay where they were.
    screen->moveCursor(3, 23);

    const View view = viewOfText(*screen, {80, 24});
    EXPECT_EQ(textOf(view, 22) + textOf(view, 23), "ab");
    EXPECT_EQ(view.cursor.value().row, 21);
    EXPECT_EQ(view.placeOf({0, 22}), machine::placeOfCell(1, 24));
    // A column beyond the right edge counts as the last one.
    EXPECT_EQ(view.placeOf({500, 20}), machine::placeOfCell(80, 21));
}

TEST(View, CaptionsThatWouldCoverEachOtherMakeWay) {
    // A cell is 640 / 40 = 16 pixels wide and 480 / 24 = 20 high. "H", "ot" and "key" follow each
    // other at 8 pixels a letter and join into one phrase. "edge" would start in column 38 and is
    // moved to 36 to fit, while "above" shares row 23 with "last" and moves up.
    const std::vector<machine::Caption> captions = {
        {0, 470, 15, "last"},  {8, 460, 15, "above"}, {320, 460, 15, "aside"},
        {80, 0, 14, "H"},      {88, 0, 15, "ot"},     {112, 0, 7, "key"},
        {80, 10, 15, "below"}, {608, 240, 15, "edge"}};
    std::vector<std::string> placed;
    for (const Phrase& phrase : placeCaptions(captions, {640, 480}, {40, 24})) {
        placed.push_back(std::to_string(phrase.column) + "," + std::to_string(phrase.row) + " " +
                         phrase.text);
    }
    EXPECT_THAT(placed, testing::ElementsAre("5,0 Hot key", "5,1 below", "36,12 edge", "0,22 above",
                                             "20,23 aside", "0,23 last"));
}

TEST(View, APictureKeepsThinLinesVisibleAndItsLettersLeaveNoSmear) {
    const auto screen = std::make_unique<Screen>();
    screen->setMode({640, 480, 16});
    std::ranges::fill(screen->pixels(240), static_cast<std::uint8_t>(Colour::White));
    screen->putCell(1, 1, {'W'});

    const View view = viewOfPicture(*screen, {160, 100});
    // A cell shows two pixels, one above the other: 160 columns at 4 to 3 need 120 pixels, which
    // is 60 rows.
    EXPECT_EQ(view.size, (Size{160, 60}));
    // The letter appears once as text, and no half blocks of its pixels remain around it.
    EXPECT_EQ(textOf(view, 0) + textOf(view, 1), "W");
    EXPECT_EQ(view.rows[30][0], (Tile{U'▀', {127, 127, 127}, {0, 0, 0}})); // one line in four
}

TEST(View, StaysWithinATerminalOfAnySize) {
    const auto screen = std::make_unique<Screen>();
    for (const machine::VideoMode mode : {machine::TextMode, {320, 200, 256}, {1024, 768, 256}}) {
        screen->setMode(mode);
        for (int i = 0; i < mode.columns() * mode.rows(); ++i) {
            screen->putCell(i % mode.columns() + 1, i / mode.columns() + 1, {'x'});
        }
        for (const Size terminal : {Size{1, 1}, {30, 70}, {500, 3}, {700, 300}}) {
            const View view = (mode.isText() ? viewOfText : viewOfPicture)(*screen, terminal);
            EXPECT_LE(view.size.width, terminal.width);
            EXPECT_LE(view.size.height, terminal.height);
            // The last row must exist and hold only ASCII, whatever the size. With a height of 0,
            // textOf() would throw.
            EXPECT_THAT(textOf(view, view.size.height - 1), testing::Not(testing::HasSubstr("#")));
        }
        EXPECT_EQ(std::ranges::count(screenText(*screen), '\n'), 25);
    }
}

} // namespace
} // namespace host
