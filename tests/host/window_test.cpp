// The real window, on a display of its own.
#include "tests/host/desktop.h"
#include "tests/host/fixture.h"

namespace {

using namespace testing_support;
using base::Rgb;

constexpr Rgb Black{0, 0, 0};
constexpr Rgb Blue{0, 0, 170};
constexpr Rgb Green{0, 170, 0};
constexpr Rgb Red{170, 0, 0};
constexpr Rgb White{255, 255, 255};

// The 400 lines of the text screen lie in the middle of the window's 480.
constexpr int xOfColumn(int column) { return (column - 1) * 8; }
// Row 25 starts at 40 + 24 * 16 = 424, and its last line is 439.
constexpr int yOfRow(int row) { return 40 + (row - 1) * 16; }

// Runs talo in a window on a private display, sends it keys and pointer movements, and judges it
// by single pixels, by card's notes and by what it prints.
class WindowTest : public TaloTest {
protected:
    void start(const std::string& program, const std::string& settings = {}) {
        process.emplace(folder.path(),
                        talo(program + " >output 2>errors", desktop.setting() + " " + settings));
        desktop.awaitWindow();
    }

    int startCard(const std::string& settings = {}) {
        start("card", settings);
        return awaitCard();
    }

    bool shows(int x, int y, Rgb colour) const {
        // talo draws in a process of its own, so a colour is awaited and not just read once.
        return eventually([&] { return desktop.colourAt(x, y) == colour; });
    }

    // Declared before the process and so destroyed after it: talo still has its display while it
    // is being ended.
    Desktop desktop;
    std::optional<Process> process;
};

TEST_F(WindowTest, TextHasItsColoursAndBlinksLikeTheCursor) {
    startCard();
    // Column 4 holds the space after the box characters, so its pixels show only the background.
    EXPECT_TRUE(shows(xOfColumn(4), yOfRow(1), Blue));
    EXPECT_TRUE(shows(639, yOfRow(25) + 15, Red));
    // Seeing on, off and on again proves that it blinks, where a single look would also accept a
    // steady or a missing block.
    for (const bool on : {true, false, true}) {
        EXPECT_TRUE(shows(xOfColumn(1), yOfRow(3), on ? White : Black));
        EXPECT_TRUE(shows(xOfColumn(10), yOfRow(5) + 14, on ? Rgb{170, 170, 170} : Black));
    }
}

TEST_F(WindowTest, EveryGraphicsModeFillsTheWindowAlsoAfterAResize) {
    startCard();
    for (int key = 1; key <= 5; ++key) {
        SCOPED_TRACE(key);
        // The sizes alternate, beginning with 800 by 600, so that each round really resizes the
        // window.
        const int width = key % 2 == 0 ? 640 : 800;
        const int height = width * 3 / 4;
        desktop.xdotool("windowmove $window 0 0 key F" + std::to_string(key) +
                        " windowsize --sync $window " + std::to_string(width) + " " +
                        std::to_string(height));
        // F1 to F5 have the scan codes 59 to 63. The note comes after the drawing, so the colours
        // below belong to the new mode.
        EXPECT_TRUE(cardNotes("scan " + std::to_string(58 + key) + "\n"));
        EXPECT_TRUE(shows(width - 1, height - 1, Green));
        // The red quarter has to end exactly at the middle in all modes: in 800 by 600, (399, 299)
        // is red and (400, 300) is green.
        EXPECT_TRUE(shows(width / 2 - 1, height / 2 - 1, Red));
        EXPECT_TRUE(shows(width / 2, height / 2, Green));
    }
}

TEST_F(WindowTest, KeysFollowTheLayoutOfTheKeyboard) {
    ASSERT_EQ(shell(folder.path(), desktop.setting() + " setxkbmap de").exitCode, 0);
    startCard();
    // By position: the keys that an American keyboard has Y and the apostrophe on.
    desktop.xdotool("key 29 48 shift+29 Return Escape BackSpace Tab ctrl+a Up Delete");
    EXPECT_TRUE(cardNotes("key 122\nkey 132\nkey 90\nkey 13\nkey 27\nkey 8\nkey 9\nkey 1\n"
                          "scan 72\nscan 83\n"));
    desktop.xdotool("key ctrl+c");
    EXPECT_EQ(process->finish(), 130);
}

TEST_F(WindowTest, TheMouseReachesEveryEdgeAndNoClickIsLost) {
    startCard();
    desktop.xdotool("key F1");
    ASSERT_TRUE(shows(0, 0, Red));
    // The window's last pixel must give the end of the mouse's range, 1000, and not a value just
    // below it.
    desktop.pointAt(639, 479);
    EXPECT_TRUE(cardNotes("at 1000 1000\n", "places"));
    desktop.pointAt(-50, -50);
    EXPECT_TRUE(cardNotes("at 0 0\n", "places"))
        << "a pointer that leaves the window stays at its edge";
    desktop.pointAt(639, 0);
    EXPECT_TRUE(cardNotes("at 1000 0\n", "places"));

    // Without a delay, press and release can both happen before card looks at the mouse, yet each
    // state must be noted. Button 4 is the wheel and leaves no note, and the middle button 2
    // counts as both, 3.
    desktop.xdotool("click --delay 0 1 click --delay 0 3 click --delay 0 4 click --delay 0 2");
    EXPECT_TRUE(cardNotes("buttons 1\nbuttons 0\nbuttons 2\nbuttons 0\nbuttons 3\nbuttons 0\n"));
    desktop.xdotool("mousedown 1 mousemove 0 0 mouseup 1");
    EXPECT_TRUE(cardNotes("buttons 1\nbuttons 0\n")) << "let go outside the window";
}

TEST_F(WindowTest, PointingAtAMenuItemHighlightsIt) {
    start("ferrow");
    // A menu highlights nothing until the pointer has moved after it came up.
    int column = 6;
    ASSERT_TRUE(eventually([&] {
        // Columns 6 and 7 take turns, so that each attempt moves the pointer.
        desktop.pointAt(xOfColumn(column ^= 1), yOfRow(18) + 8);
        return desktop.colourAt(xOfColumn(7), yOfRow(18)) == Blue;
    }));
    // Row 18 is highlighted already, so the round starts elsewhere and each row is a change. Even
    // rows are touched near their upper edge and odd ones near their lower, to catch a border that
    // is a few pixels off.
    for (const int row : {16, 19, 17, 18}) {
        desktop.pointAt(xOfColumn(6) + 4, yOfRow(row) + (row % 2 == 0 ? 1 : 14));
        EXPECT_TRUE(shows(xOfColumn(7), yOfRow(row), Blue)) << row;
    }
}

TEST_F(WindowTest, ClosingItUnwindsEveryProgram) {
    start("command /c card");
    const int card = awaitCard();
    desktop.closeWindow();
    // Once talo has ended, card must be gone too, so the next line checks at once and does not
    // wait.
    EXPECT_EQ(process->finish(), 0);
    EXPECT_FALSE(isAlive(card));
    EXPECT_TRUE(cardNotes("unwound\n"));
    // Closing the window prints no last screen, unlike a program that ends by itself.
    EXPECT_EQ(readHostText(folder / "output"), "");
}

TEST_F(WindowTest, AToneIsPlayedAtItsPitch) {
    // SDL's disk driver writes the samples to a file instead of playing them, so the tone can be
    // compared byte by byte.
    startCard("SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=sound");
    desktop.xdotool("key F9");
    // 441 Hz at 44100 samples a second: 50 samples of 3000, then 50 of -3000.
    std::string period;
    for (int i = 0; i < 100; ++i) {
        // The samples have 16 bits, low byte first: 3000 is 0x0BB8, and -3000 is 0xF448.
        period += i < 50 ? "\xB8\x0B" : "\x48\xF4";
    }
    // Two periods in a row also show that one joins the next without a gap. The file grows while
    // the tone plays, hence the waiting.
    EXPECT_TRUE(
        eventually([&] { return base::contains(textSoFar(folder / "sound"), period + period); }));
}

TEST_F(WindowTest, WithoutASoundDeviceItIsSilentAndTheLastScreenIsKept) {
    // Names a device that does not exist, so sound cannot be opened. F9 must then neither stop the
    // program nor leave a message.
    startCard("SDL_AUDIODRIVER=alsa AUDIODEV=nonesuch");
    desktop.xdotool("key F9 F10");
    EXPECT_EQ(process->finish(), 42);
    EXPECT_EQ(readHostText(folder / "errors"), "");
    EXPECT_THAT(readHostText(folder / "output"), testing::StartsWith("╔═╗ café"));
}

} // namespace
