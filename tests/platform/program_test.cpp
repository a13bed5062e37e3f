/*
 * Runs the probe program on the PC, often through a second probe, and checks what parents, the
 * screen and files get from it. The probe's run action prints the child's result as a word, which
 * is how these tests see the way a nested program ended. The fixture copies the probe into
 * C:\TALO, the current directory at the start.
 */
#include <gtest/gtest.h>

#include "tests/platform/failure.h"
#include "tests/support/pc.h"

namespace {

using namespace testing_support;

class Programs : public ::testing::Test {
protected:
    Programs() { std::filesystem::copy_file(PROBE, dos::hostPath("probe.exe")); }

    Pc pc;
};

TEST_F(Programs, GetTheirTailWithEveryBlankAndWriteOnTheScreen) {
    EXPECT_EQ(pc.run("probe", "run say  a;$b  'c"), 0);
    EXPECT_EQ(pc.textAt(1, 1, 12), "[  a;$b  'c]");
    EXPECT_EQ(pc.textAt(1, 2, 7), "word 0 ");
}

TEST_F(Programs, TellTheirParentHowTheyEnded) {
    pc.run("probe", "run exit 90");
    EXPECT_TRUE(pc.shows("word 90"));
    pc.run("probe", "run crash");
    // 521 is 2 x 256 + 9: the high byte tells how the program ended, and 9 is the number of
    // SIGKILL. The 256 below is a break with code 0.
    EXPECT_TRUE(pc.shows("word 521"));
    pc.start("probe", "run line");
    pc.pressCtrlC();
    // The break ends only the child that reads the line; its parent goes on, prints the word and
    // returns 0.
    EXPECT_EQ(pc.finish(), 0);
    EXPECT_TRUE(pc.shows("word 256"));
}

TEST_F(Programs, ShareTheCurrentDirectoryAndEndWithTheLastOfAChain) {
    EXPECT_EQ(pc.run("probe", "chain chain exit 7"), 7);
    pc.run("probe", "run cd ..");
    EXPECT_EQ(dos::currentDirectory(), "C:\\");
    EXPECT_EQ(failureOf([] { dos::run("probe.exe", " exit 0"); }), dos::Code::FileNotFound);
    EXPECT_EQ(dos::findProgram("PROBE"), R"(C:\TALO\PROBE.exe)");
}

TEST_F(Programs, ThatAreNoneAreRefused) {
    dos::writeFile("text.exe", "echo never handed to a shell");
    EXPECT_EQ(failureOf([] { dos::run("text.exe", ""); }), dos::Code::BadFormat);
    // With the mark the host would accept it as an executable, and some ways of starting it would
    // fall back to a shell; it must be refused all the same.
    dos::File::update("text.exe").markAsProgram();
    EXPECT_EQ(failureOf([] { dos::run("text.exe", ""); }), dos::Code::BadFormat);
    EXPECT_EQ(failureOf([] { dos::chain("missing.exe", ""); }), dos::Code::FileNotFound);
}

TEST_F(Programs, FromElsewhereReachTheScreenOrTheirRedirection) {
    installScript("script.exe", "echo out $1; echo err >&2");
    pc.run("script", "one");
    EXPECT_TRUE(pc.shows("out one"));

    dos::File output = dos::File::create("output");
    dos::run("script.exe", " two", &output);
    // Goes to the same open file, so its output follows the script's instead of replacing it.
    dos::run("probe.exe", " say three", &output);
    EXPECT_EQ(dos::readTextFile("output"), "out two\n[ three]\n");
    // The error output isn't redirected: rows 1 and 2 are from the first run, and this is from the
    // second.
    EXPECT_EQ(pc.textAt(1, 3, 4), "err ");
}

TEST_F(Programs, ReadTypedLinesFromStandardInput) {
    pc.start("probe", "line");
    // The backspace takes the x away, and the Up key adds nothing to the line.
    pc.press({"ax\bb"});
    pc.press(Key::Up);
    pc.press(Key::Enter);
    EXPECT_TRUE(pc.shows("[ab]"));
}

TEST_F(Programs, AreUnwoundByCtrlCUnlessTheBreakCheckIsOff) {
    pc.start("probe", "hold unbreakable");
    pc.pressCtrlC();
    pc.press('x');
    EXPECT_EQ(pc.finish(), 'x');

    // The first run also wrote this file when it returned normally, so it has to go before it can
    // prove anything about the second.
    dos::removeFile("unwound");
    pc.start("probe", "hold");
    pc.pressCtrlC();
    EXPECT_EQ(pc.finish(), 256);
    EXPECT_TRUE(dos::isFile("unwound"));
}

TEST_F(Programs, AreUnwoundFromTheInsideWhenTheMachineIsSwitchedOff) {
    pc.start("probe", "run run hold");
    ASSERT_FALSE(pc.ended());
    pc.switchOff();
    EXPECT_TRUE(dos::isFile("unwound"));
    // The two outer probes would print their word if dos::run returned to them; they are unwound
    // instead.
    EXPECT_FALSE(pc.shows("word"));
}

} // namespace
