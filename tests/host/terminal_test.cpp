// The real terminal, in a tmux of its own.
#include <csignal>

#include "tests/host/fixture.h"

namespace {

using namespace testing_support;

// Drives talo as a user at a terminal would: keys and mouse reports go in through tmux, and the
// screen, cursor and modes are read back from it. Since talo works at its own pace, the checks
// poll until they hold.
class TerminalTest : public TaloTest {
protected:
    // sh, because bash would put the terminal's modes right whatever talo had left them as.
    TerminalTest() {
        // The socket lies in the test's folder and no configuration is read, so a tmux that the
        // user has running neither affects the test nor is affected.
        tmux("-f /dev/null new-session -d -x 80 -y 25 'ulimit -c 0; exec env PS1=ready: sh -i'");
        EXPECT_TRUE(shows("ready:"));
        // Taken before talo has run, as the state that isRestored() compares with.
        untouched = state();
    }
    ~TerminalTest() override { tmux("kill-server"); }

    std::string tmux(const std::string& command) const {
        return shell(folder.path(), "tmux -u -S socket " + command).output;
    }

    void start(const std::string& program, const std::string& settings = "TERM=xterm-256color") {
        // The shell writes its own process number and then becomes talo through exec, which keeps
        // the number. signalTalo() depends on that.
        writeHostFile(folder / "start", "echo $$ >talo.pid; exec " + talo(program, settings));
        tmux("send-keys 'sh start' Enter");
    }

    int startCard() {
        start("command /c card");
        EXPECT_TRUE(shows("café"));
        return awaitCard();
    }

    int taloProcess() const { return std::stoi(readHostText(folder / "talo.pid")); }
    void signalTalo(int signal) const { kill(taloProcess(), signal); }

    // As the terminal reports it.
    void mouse(int code, int column, int row, char action = 'M') const {
        // Columns and rows count from 1. Code 35 is movement with no button held. 'M' ends a press
        // or a movement, and 'm' a release.
        tmux("send-keys -l '\x1B[<" + std::to_string(code) + ";" + std::to_string(column) + ";" +
             std::to_string(row) + action + "'");
    }

    testing::AssertionResult shows(const std::string& part, const std::string& options = {}) const {
        std::string text;
        // The text is kept outside the condition so that a failure prints the last screen that was
        // seen.
        const bool shown = eventually([&] {
            text = tmux("capture-pane -p " + options);
            return base::contains(text, part);
        });
        return testing::AssertionResult(shown) << "The terminal:\n" << text;
    }

    testing::AssertionResult tells(const std::string& format, const std::string& value) const {
        const auto answer = [&] { return tmux("display -p '" + format + "'"); };
        return testing::AssertionResult(eventually([&] { return answer() == value + "\n"; }))
               << format << " is " << answer();
    }

    std::string state() const {
        const std::string device(base::trim(tmux("display -p '#{pane_tty}'")));
        // stty asks the pane's device from outside, so nothing has to be typed into the terminal,
        // which may belong to talo at that moment.
        return shell(folder.path(), "stty -g -F " + device).output +
               tmux("display -p '#{alternate_on} #{cursor_flag} #{mouse_any_flag}'");
    }

    testing::AssertionResult isRestored() const {
        return testing::AssertionResult(eventually([&] { return state() == untouched; }))
               << state() << "instead of\n"
               << untouched;
    }

    std::string untouched;
};

TEST_F(TerminalTest, TextHasItsCharactersColoursAndCursor) {
    start("card", "TERM=xterm LC_ALL=C");
    // With -e the capture keeps the colour sequences. The characters must come out right although
    // LC_ALL=C promises no more than ASCII.
    EXPECT_TRUE(shows("\x1B[38;5;227m\x1B[48;5;19m╔═╗ café ◄─┘", "-e"));
    EXPECT_TRUE(shows("\x1B[5m", "-e")) << "blinking";
    EXPECT_TRUE(shows(std::string(79, ' ') + "Z"));
    // card puts the cursor at column 10, row 5, counted from 1, while tmux counts from 0.
    EXPECT_TRUE(tells("#{cursor_x} #{cursor_y} #{cursor_flag} #{mouse_all_flag}", "9 4 1 1"));

    tmux("send-keys F9");
    EXPECT_TRUE(tells("#{window_bell_flag}", "1"));
}

TEST_F(TerminalTest, WithEightColoursBoldStandsForBright) {
    start("card", "TERM=linux");
    EXPECT_TRUE(shows("\x1B[1m\x1B[33m\x1B[44m╔═╗", "-e"));
}

TEST_F(TerminalTest, KeysAndClicksReachTheProgram) {
    startCard();
    // é must arrive as 130, its code in the DOS character set. Escape comes last because ESC also
    // opens the sequences of keys such as Up, and bytes right behind it could be taken for one.
    tmux("send-keys a é Enter BSpace Up DC Escape");
    EXPECT_TRUE(cardNotes("key 97\nkey 130\nkey 13\nkey 8\nscan 72\nscan 83\nkey 27\n"));
    // Button code 0 is the left button and 1 the middle one, which the program sees as both
    // buttons at once: 1 + 2 = 3.
    tmux("send-keys -l '\x1B[<0;9;9M\x1B[<0;9;9m\x1B[<1;9;9M\x1B[<1;9;9m'");
    EXPECT_TRUE(cardNotes("buttons 1\nbuttons 0\nbuttons 3\nbuttons 0\n"));

    tmux("send-keys C-c");
    EXPECT_TRUE(isRestored());
    // The single quotes keep the outer shell from expanding $?, so the shell inside the terminal
    // reports talo's exit code.
    tmux("send-keys 'echo code $?' Enter");
    EXPECT_TRUE(shows("code 130"));
}

TEST_F(TerminalTest, APictureIsShownWithItsCaptionsAndFollowsTheTerminalsSize) {
    startCard();
    tmux("send-keys F3");
    EXPECT_TRUE(shows("Width 640"));
    EXPECT_TRUE(shows("\x1B[48;5;124m", "-e")) << "red";
    mouse(35, 80, 25);
    EXPECT_TRUE(cardNotes("at 1000 1000\n", "places"));

    tmux("resize-window -x 120 -y 50");
    EXPECT_TRUE(shows("Ctrl-Q leaves"));
    // The last column must still be the right edge after the resize: column 120 gives 1000, as
    // column 80 did before.
    mouse(35, 120, 1);
    EXPECT_TRUE(cardNotes("at 1000 0\n", "places"));
}

TEST_F(TerminalTest, PointingAtAMenuItemHighlightsItEvenIn24Lines) {
    tmux("resize-window -x 80 -y 24");
    start("ferrow");
    ASSERT_TRUE(shows("Select option:"));
    // A menu highlights nothing until the pointer has moved after it came up.
    int column = 6;
    ASSERT_TRUE(eventually([&] {
        // The column switches between 6 and 7, so each attempt is a real movement. A report of the
        // same place again might not count as one.
        mouse(35, column ^= 1, 16);
        return base::contains(tmux("capture-pane -p -e"), "\x1B[48;5;19mDisplay");
    }));
    for (const auto& [row, item] : {std::pair{17, "Resolution"}, {19, "6RN/TGA"}, {18, "Print"}}) {
        mouse(35, 6, row);
        EXPECT_TRUE(shows(std::string("\x1B[48;5;19m") + item, "-e"));
    }
}

TEST_F(TerminalTest, EveryWayOutRestoresItAndEndsThePrograms) {
    // An ordinary end of the program, talo's own key, a polite signal and two that stand for a
    // crash must all leave the terminal as it was.
    const std::vector<std::function<void()>> waysOut = {
        [&] { tmux("send-keys F10"); }, [&] { tmux("send-keys C-q"); },
        [&] { signalTalo(SIGTERM); },   [&] { signalTalo(SIGSEGV); },
        [&] { signalTalo(SIGABRT); },
    };
    for (const auto& leave : waysOut) {
        // The position in the list, which tells the rounds apart when one fails.
        SCOPED_TRACE(&leave - waysOut.data());
        // Without this, the number of the card from the round before could be taken for the new
        // one.
        std::filesystem::remove(inStartDirectory("pid"));
        const int card = startCard();
        tmux("send-keys F1"); // which hides the cursor
        ASSERT_TRUE(shows("Width 640"));

        leave();
        ASSERT_TRUE(isRestored());
        EXPECT_TRUE(eventually([&] { return !isAlive(card); }));
    }
}

TEST_F(TerminalTest, ItIsGivenBackWhileTaloIsSuspended) {
    startCard();
    // What talo has set while it runs. After fg it must be in force again exactly.
    const std::string borrowed = state();
    tmux("send-keys C-z");
    ASSERT_TRUE(isRestored());
    ASSERT_TRUE(shows("Stopped"));

    tmux("send-keys fg Enter");
    EXPECT_TRUE(shows("café"));
    EXPECT_EQ(state(), borrowed);
    tmux("send-keys a");
    EXPECT_TRUE(cardNotes("key 97\n"));

    tmux("send-keys C-z");
    ASSERT_TRUE(isRestored());
    // A stopped process does not act on SIGTERM until it continues, so SIGCONT has to follow.
    signalTalo(SIGTERM);
    signalTalo(SIGCONT);
    EXPECT_TRUE(eventually([&] { return !isAlive(taloProcess()); })) << "as after kill %1";
}

TEST_F(TerminalTest, ALineThatDropsEndsThePrograms) {
    const int card = startCard();
    // The server takes the terminal away with it, so the programs must end without a key or a
    // signal from the test. The destructor's own kill-server then finds nothing to end, which
    // tmux() ignores.
    tmux("kill-server");
    EXPECT_TRUE(cardNotes("unwound\n"));
    EXPECT_TRUE(eventually([&] { return !isAlive(card); }));
}

TEST_F(TerminalTest, AHaltsMessageOutlastsTheScreen) {
    start("command /c echo last words");
    // The words stand directly below the command that was typed, so they are on the ordinary
    // screen and not on one that vanishes with talo.
    EXPECT_TRUE(shows("sh start\nlast words\n"));
    EXPECT_TRUE(isRestored());
}

TEST_F(TerminalTest, OneThatCannotPlaceItsCursorGetsThePipe) {
    start("command /c echo piped", "TERM=dumb");
    // -S - starts the capture at the beginning of the history, because the printed screen can push
    // the transcript out of view.
    EXPECT_TRUE(shows("piped\npiped\n", "-S -")) << "the transcript, and then the screen";
}

} // namespace
