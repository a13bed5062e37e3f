/*
 * Types at an interactive prompt and reads the answers from the screen, with batch files and the
 * witness as the programs to run. Each test keeps one command processor going from start to end,
 * so what a line sets or breaks can affect the next ones.
 */
#include "tests/standins/command/fixture.h"

namespace {

TEST_F(CommandTest, ThePromptKeepsDriveAndVariablesUntilExit) {
    pc.start("command");
    pc.press("c:\rset word=hello\r\recho %word% there\rwitness 5\r");
    EXPECT_TRUE(pc.shows("E:\\TRY>c:"));
    EXPECT_TRUE(pc.shows("\nhello there"));
    EXPECT_TRUE(pc.shows("C:\\TALO>witness 5"));
    pc.press("exit\r");
    EXPECT_EQ(pc.finish(), 0);
}

TEST_F(CommandTest, ThePromptSurvivesCtrlCAndBadLines) {
    // The second line leaves a file behind, which tells whether the batch got past the waiting
    // witness. After Ctrl-C it must not exist.
    writeBatch("job.bat", {"witness wait", "echo on>log"});
    pc.start("command");
    pc.press("job\r");
    pc.pressCtrlC();
    pc.press("dir | more\recho x>\recho x>nowhere\\log\r");
    EXPECT_TRUE(pc.shows("^C"));
    EXPECT_TRUE(pc.shows("Only output can be redirected"));
    EXPECT_TRUE(pc.shows("Syntax error"));
    EXPECT_TRUE(pc.shows("Path not found"));
    EXPECT_FALSE(dos::isFile("log"));

    // The space is the key that the witness waits for; the batch then goes on to write the log.
    pc.press("job\r ");
    EXPECT_TRUE(dos::isFile("log")) << "the broken batch must not keep a new one from running";
}

} // namespace
