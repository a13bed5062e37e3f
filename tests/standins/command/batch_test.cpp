/*
 * Runs batch files and single commands through the command interpreter and checks their output,
 * files, screen and exit codes. Programs are played by witness, which writes the path it was
 * started by and its tail, and ends with the level it is given. outputOfBatch and outputOf take
 * the expected level as their last argument, so that it is checked along with the text.
 */
#include "tests/standins/command/fixture.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;

TEST_F(CommandTest, ARenderBatchWalksItsFramesThroughTheSubroutine) {
    // The variable oku1 serves as a return address: subr1 shows the frame and jumps to the label
    // it names, first 1, then 10. Label 10 stands above label 1, so goto 1 must compare whole
    // labels, which end at the first blank. Upper and lower case are the same, as goto end finds
    // :END.
    writeBatch("demo.bat", {
                               ":OFFLINE TAPE ",
                               "@echo off",
                               "set oku1=1",
                               "goto subr1",
                               ":10 ----- demo10.6rn -----",
                               "echo ten>>log",
                               "goto cleanup",
                               ":1 ----- demo1.6rn -----",
                               "echo one>>log",
                               "set oku1=10",
                               "goto subr1",
                               ":cleanup",
                               ":-----  CLEANUP  -----",
                               "echo \a",
                               "set oku1=",
                               "goto end ",
                               ":subr1",
                               "echo \x1B[1;37m\x1B[1;1f NEXT FRAME: demo%oku1%",
                               "goto %oku1%",
                               ":END ",
                               "echo [%oku1%] 100%%>>log",
                           });
    EXPECT_EQ(pc.command("demo"), 0);
    // An emptied variable expands to nothing, and a doubled percent sign gives one.
    EXPECT_EQ(dos::readTextFile("log"), "one\r\nten\r\n[] 100%\r\n");
    // The escape sequence returns to the top left corner for each frame, so demo10 has overwritten
    // demo1.
    EXPECT_EQ(base::trim(pc.row(1)), "NEXT FRAME: demo10");
    EXPECT_EQ(pc.cell(2, 1).attribute.text, Colour::White);
    EXPECT_EQ(pc.tonesPlayed(), 1);
}

TEST_F(CommandTest, EchoKeepsEveryBlankAndDigitOfALongLine) {
    const std::string light = " -l -16384.00 -16384.00 -16384.00 255 255 255";
    const std::string three = light + light + light;
    // The digit right before > belongs to the text: the last 5 of 255 must not be taken for the
    // number of a handle. The leading blank of light must also survive.
    outputOfBatch(
        {"echo " + three + ">templt1", "echo " + light + ">templt2", "copy templt1/b+templt2>nul"});
    EXPECT_EQ(dos::readTextFile("templt1"), three + "\r\n" + light + "\r\n");
}

TEST_F(CommandTest, OnlyProgramsSetTheErrorLevel) {
    // The built-in copy and del neither clear a level of 3 when they succeed nor raise a level of
    // 0 when they fail. A command that can't be found or isn't a program gives 1, and a killed
    // program the number of its signal.
    const std::vector<std::pair<std::vector<std::string>, int>> cases = {
        {{"witness 3", "copy c:\\command.com x>nul", "del x"}, 3},
        {{"witness 3", "witness 0", "del none", "copy none x"}, 0},
        {{"witness 0", "nonesuch"}, 1},
        {{"echo text>broken.exe", "broken"}, 1},
        {{"witness killed"}, 9},
    };
    for (auto [lines, level] : cases) {
        // The condition holds for the given level and all above it, so two lines pin it down: for
        // 3, a test for 4 must fail and a test for 3 must succeed.
        lines.push_back("if errorlevel " + std::to_string(level + 1) + " goto above");
        lines.push_back("IF ERRORLEVEL " + std::to_string(level) + " echo reached");
        lines.emplace_back(":above");
        EXPECT_THAT(outputOfBatch(lines, level), EndsWith("reached\r\n")) << lines.front();
    }
}

TEST_F(CommandTest, AConditionThatFailsLeavesTheRedirectedFileAlone) {
    setFiles({{"kept", "whole"}});
    // The level is 0, so the command doesn't run, and its redirection must not empty the file
    // either.
    outputOfBatch({"if errorlevel 1 echo lost>kept"});
    EXPECT_EQ(dos::readTextFile("kept"), "whole");
}

TEST_F(CommandTest, ProgramsComeFromTheCurrentDirectoryBeforeThePath) {
    EXPECT_EQ(outputOf("witness 0 -x  1.00"), "C:\\TALO\\WITNESS.EXE[ 0 -x  1.00]\r\n");
    pc.command("copy c:\\talo\\witness.exe");
    // The copy in the current directory now wins over the one on the path, and is started by its
    // bare name.
    EXPECT_EQ(outputOf("witness 9", 9), "WITNESS.EXE[ 9]\r\n");
    EXPECT_EQ(outputOf("C:\\TALO\\witness"), "C:\\TALO\\WITNESS.EXE[]\r\n");
}

TEST_F(CommandTest, ABatchEndsAtExitAtAMissingLabelAndAtAnotherBatch) {
    EXPECT_EQ(outputOfBatch({"exit", "echo no"}), "");
    // Label 70 begins with a 7 but is no match, and the failed jump ends the batch with level 1.
    EXPECT_EQ(outputOfBatch({"goto 7", "echo no", ":70"}, 1), "Label not found - 7\r\n");
    writeBatch("second.bat", {"echo second"});
    // A batch started by its name alone takes over, and control doesn't return to the first.
    EXPECT_EQ(outputOfBatch({"second", "echo no"}), "second\r\n");
}

TEST_F(CommandTest, LinesAreShownUntilEchoIsOff) {
    writeBatch("loud.bat", {"set a=1", "@set b=2", "echo off", "echo %a%%B%", "echo."});
    // The line that turns echo off is still shown, while the one with @ is not. In %a%%B% the
    // middle signs close one name and open the next, giving 1 and 2.
    EXPECT_EQ(outputOf("loud"), "\r\nE:\\TRY>set a=1\r\n\r\nE:\\TRY>echo off\r\n12\r\n\r\n");
}

TEST_F(CommandTest, CtrlCInAProgramEndsTheBatchAsABreak) {
    writeBatch("job.bat", {"witness wait", "echo on and on>log"});
    pc.start("command", "/c job");
    pc.pressCtrlC();
    EXPECT_EQ(pc.finish(), dos::ExitStatus{.ending = dos::Ending::Break}.word());
    // The rest of the batch is dropped, not just the program that was waiting.
    EXPECT_FALSE(dos::isFile("log"));
}

// With a search through the lines at each jump, this would outlast the driver's patience.
TEST_F(CommandTest, GotoDoesNotSlowDownInALongBatch) {
    constexpr int Labels = 400'000;
    std::vector<std::string> lines = {"goto " + std::to_string(Labels)};
    for (int label = 1; label <= Labels; ++label) {
        lines.push_back(":" + std::to_string(label));
        lines.push_back("goto " + std::to_string(label - 1));
    }
    lines.insert(lines.end(), {":0", "echo arrived"});
    EXPECT_THAT(outputOfBatch(lines), HasSubstr("arrived"));
}

} // namespace
