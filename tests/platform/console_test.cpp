/*
 * Checks what text output leaves on the emulated screen, through the console calls and through
 * standard output with its ANSI sequences, and how keys, blinking and fonts come out. The tests
 * write or press keys and then read cells, text or pixels back from the machine.
 */
#include <gtest/gtest.h>

#include "platform/console/console.h"
#include "platform/machine/picture.h"
#include "tests/support/pc.h"

namespace {

using namespace testing_support;

TEST(Console, WrapsScrollsAndInsertsWithinItsWindow) {
    Pc pc;
    console::initialise();
    console::write("........\n........\n........\n........");
    console::setWindow(3, 2, 5, 3);
    console::setTextColour(Colour::Yellow);
    console::setBackground(Colour::Blue);
    // The window is three columns by two rows. The third row, gx, scrolls abc away, and the
    // backspace moves the cursor back onto the x without erasing it.
    console::write("abcdefgx\b");
    const auto corner = [&] {
        return pc.textAt(2, 1, 5) + '|' + pc.textAt(2, 2, 5) + '|' + pc.textAt(2, 3, 5) + '|' +
               pc.textAt(2, 4, 5);
    };
    EXPECT_EQ(corner(), ".....|.def.|.gx .|.....");
    EXPECT_EQ(pc.cell(5, 3).attribute, (base::Attribute{Colour::Yellow, Colour::Blue}));

    // Column 4 is outside the window, so the move is ignored and the cursor stays on the x.
    console::moveTo(4, 1);
    EXPECT_EQ(std::pair(console::cursorColumn(), console::cursorRow()), std::pair(2, 2));
    console::moveTo(1, 1);
    console::insertLine();
    EXPECT_EQ(corner(), ".....|.   .|.def.|.....");
}

TEST(Console, GivesAnExtendedKeyAsTwoCodes) {
    Pc pc;
    std::string codes;
    // Values in braces are evaluated from left to right, so the codes keep the order in which they
    // were read.
    pc.start([&] { codes = {console::readKey(), console::readKey(), console::readKey()}; });
    pc.press(Key::Up);
    pc.press('a');
    pc.finish();
    EXPECT_EQ(codes, (std::string{0, 72, 'a'}));
}

TEST(StandardOutput, ObeysAnsiSequencesEvenWhenTheyArriveInPieces) {
    Pc pc;
    machine::current().print("\x1B[1;31m\x1B[11");
    machine::current().print(";5fA\x1B[0mB\a");
    EXPECT_EQ(pc.cell(5, 11), (base::Cell{'A', {Colour::LightRed}}));
    EXPECT_EQ(pc.cell(6, 11), (base::Cell{'B', {Colour::LightGrey}}));
    EXPECT_EQ(pc.tonesPlayed(), 1);
}

TEST(StandardOutput, StaysReadableWhileAGraphicsScreenScrolls) {
    Pc pc;
    machine::current().screen.setMode({320, 200, 256});
    // Of 25 rows, the text starts on the second; 24 line feeds lead to a 26th, so exactly one row,
    // the first, scrolls off.
    machine::current().print("first\nthe second" + std::string(24, '\n') + "last");
    EXPECT_EQ(pc.text(), "the second\nlast\n");
}

TEST(Picture, HidesBlinkingTextHalfTheTime) {
    Pc pc;
    constexpr char FullBlock = 219;
    console::putCell(2, 1, {FullBlock, {Colour::Yellow, Colour::Blue, true}});
    // The cell in column 2 starts at pixel 8. The full block shows only the foreground, so blue
    // appears when the character is hidden.
    EXPECT_EQ(machine::photograph(pc.screen(), true).pixels[8], (base::Rgb{255, 255, 85}));
    EXPECT_EQ(machine::photograph(pc.screen(), false).pixels[8], (base::Rgb{0, 0, 170}));
}

TEST(Fonts, HaveEveryPictureThatTheScreensUse) {
    for (const machine::Font font : {machine::Font::Rom8, machine::Font::Rom16}) {
        for (const char c : {17, 24, 25, 26, 27, 179, 191, 192, 196, 217, 218, 219, 220, 223}) {
            // Compared with the question mark, so that a character drawn as one counts as missing.
            EXPECT_FALSE(std::ranges::equal(machine::glyph(font, c), machine::glyph(font, '?')))
                << +c;
        }
    }
}

} // namespace
