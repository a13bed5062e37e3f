// talo's command line and signals, and the pipe.
#include <sys/stat.h>

#include <csignal>
#include <fstream>

#include "tests/host/fixture.h"

namespace {

using namespace testing_support;
using testing::HasSubstr;
using testing::StartsWith;

// Runs talo with its standard input taken from a file, so a test decides byte for byte which keys
// arrive and where the input ends.
class PipeTest : public TaloTest {
protected:
    ShellResult run(const std::string& keys, const std::string& arguments,
                    const std::string& settings = {}) const {
        // The keys go through a file and not through the command line, so that bytes such as NUL,
        // Escape and Ctrl-C reach talo unchanged by the shell.
        writeHostFile(folder / "keys", keys);
        return shell(folder.path(), talo(arguments, settings) + " <keys");
    }
};

TEST_F(PipeTest, WhatCannotBeStartedIsExplained) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"--windows", "unknown option --windows\nTry 'talo --help'"},
        {"--dir", "--dir needs a DOS path"},
        {"--pipe --terminal", "only one of"},
        {"--dir 'e:\\none' card", "Path not found - e:\\none"},
        {"nonesuch", "no program nonesuch in C:\\TALO"},
        {"usrfl.oku", "usrfl.oku"},
        {"--window card", "no display opens"},
        {"--terminal card", "not a terminal"},
    };
    for (const auto& [arguments, message] : cases) {
        const ShellResult result = run("", arguments);
        EXPECT_EQ(result.exitCode, 125) << arguments;
        EXPECT_THAT(result.errors, AllOf(StartsWith("talo: "), HasSubstr(message)));
        EXPECT_EQ(result.output, "");
    }
}

TEST_F(PipeTest, HelpNamesTheKeyThatLeavesAndInstallsNothing) {
    const ShellResult result = run("", "--help", "TALO_HOME=new");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_THAT(result.output, AllOf(StartsWith("Usage: talo"), HasSubstr("Ctrl-Q")));
    EXPECT_FALSE(std::filesystem::exists(folder / "new"));
}

TEST_F(PipeTest, AFirstRunInstallsAndStartsABatchWhereItIsTold) {
    // STAMP arrives in the batch's environment. MINE and TALO_HOME do not, so their names stay in
    // the echoed line as they were typed.
    const ShellResult first =
        run("", "command /c echo --help %displaycfg% %comspec% %stamp% %mine% %talo_home%",
            "TALO_HOME=new STAMP=passed MINE=host");
    EXPECT_EQ(first.errors, "--help SVGA C:\\COMMAND.COM passed %mine% %talo_home%\r\n");

    // The batch file goes into the installation that the first run has just made, so this must
    // follow it. The second run names it without .bat.
    writeHostFile(folder / "new/d/ar/job.bat", "@cd\r\n@orrery --version\r\n");
    const ShellResult second = run("", "--dir 'e:\\wk' 'd:\\ar\\job'", "TALO_HOME=new");
    EXPECT_THAT(second.errors, AllOf(StartsWith("E:\\WK\r\n"), HasSubstr("orrery")));
    EXPECT_EQ(second.exitCode, 90) << "orrery's code after its usage text";
}

TEST_F(PipeTest, AtTheEndOfTheInputTheScreenIsPrintedAndTheProgramUnwound) {
    // CR and LF both arrive as key 13, which is why that note appears twice. The screen's 25 rows
    // are the text, an empty row, the block in row 3, 21 empty rows and the Z in column 80.
    const ShellResult result = run("a\r\n\x1B\x82", "card");
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_EQ(result.output,
              "╔═╗ café ◄─┘\n\n█\n" + std::string(21, '\n') + std::string(79, ' ') + "Z\n");
    EXPECT_TRUE(cardNotes("key 97\nkey 13\nkey 13\nkey 27\nkey 130\nunwound\n"));
}

TEST_F(PipeTest, KeysAreReadOnlyWhenTheProgramWaits) {
    writeHostFile(folder / "keys", "dir\nexit\nleft over");
    // talo and cat share one open file and thus one read position. cat can print "left over" only
    // if talo has not read ahead past the line that ends it.
    const ShellResult result = shell(folder.path(), "{ " + talo("command") + " && cat; } <keys");
    EXPECT_THAT(result.output, testing::EndsWith("\nleft over"));
    EXPECT_THAT(result.errors, HasSubstr("CARD     EXE"));
}

TEST_F(PipeTest, AGraphicsScreenIsPrintedAsItsCaptions) {
    // Built from characters, because a string made from a literal would end at the NUL that
    // announces an extended key.
    const std::string f1{'\0', 59};
    EXPECT_EQ(run(f1, "card").output, std::string(24, '\n') + "Width 640\n");
}

TEST_F(PipeTest, CtrlCReachesTheInnermostProgram) {
    EXPECT_EQ(run("\x03", "card").exitCode, 130);
    // The literal is split after \x03, since the "ec" of echo would otherwise be read as more
    // hexadecimal digits. Ctrl-C ends card, and the shell around it goes on to echo.
    const ShellResult result = run("card\n\x03"
                                   "echo alive\nexit\n",
                                   "command");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_THAT(result.errors, HasSubstr("\nalive"));
}

TEST_F(PipeTest, NoProgramOutlivesASignalToTalo) {
    ASSERT_EQ(mkfifo((folder / "silence").c_str(), 0600), 0);
    // Opened for reading and writing, so that the open does not wait for a partner and the pipe
    // keeps a writer. card then waits for keys and never meets the end of the input.
    const std::fstream keptOpen(folder / "silence");
    for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGKILL}) {
        SCOPED_TRACE(signal);
        // card appends to its log, so an "unwound" left by the round before would satisfy the
        // check below.
        std::filesystem::remove(inStartDirectory("pid"));
        std::filesystem::remove(inStartDirectory("log"));
        Process process(folder.path(), talo("command /c card <silence >/dev/null"));
        const int card = awaitCard();

        kill(process.id(), signal);
        EXPECT_EQ(process.finish(), -signal);
        // SIGKILL gives talo no chance to clean up, so card may end a little later. After the
        // other signals it must be gone by the time talo itself has ended.
        EXPECT_TRUE(signal == SIGKILL ? eventually([&] { return !isAlive(card); })
                                      : !isAlive(card));
        EXPECT_TRUE(cardNotes("unwound\n"));
    }
}

} // namespace
