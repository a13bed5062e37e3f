/*
 * Checks the DOS environment on its own, then what a batch can do with it. The first tests fill an
 * Environment and compare its entries, its encoded form and its limit. The Batch tests write lines
 * to job.bat, run it through the command interpreter with its output sent to drive E, and compare
 * that text or look for traces on the host. Some of them change this process's own environment
 * first, to show which settings reach the PC.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <cerrno>

#include "host/installation.h"
#include "platform/dos/descriptor.h"
#include "platform/dos/environment.h"
#include "tests/support/pc.h"

namespace {

using namespace testing_support;
using testing::HasSubstr;

TEST(Environment, KeepsTheOrderOfSettingAndHandsOnEveryCharacter) {
    dos::Environment environment;
    // PATH is set twice, and the second value goes to the end, behind EQUALS. NONE is accepted,
    // but an empty value leaves no entry.
    for (const auto& [name, value] : std::vector<std::pair<std::string, std::string>>{
             {"PATH", "C:\\TALO;C:\\"},
             {"LINES", "one\ntwo\\nthree\\"},
             {"EQUALS", "a=b="},
             {"PATH", "C:\\"},
             {"NONE", ""},
         }) {
        EXPECT_TRUE(environment.set(name, value)) << name;
    }
    const std::vector<std::string> entries = {"LINES=one\ntwo\\nthree\\",
                                              "EQUALS=a=b=", "PATH=C:\\"};
    EXPECT_EQ(environment.entries(), entries);
    EXPECT_EQ(environment.find("EQUALS"), "a=b=");
    // The start of a name is not enough to find it.
    EXPECT_EQ(environment.find("EQUAL"), std::nullopt);

    const std::string encoded = environment.encoded();
    // LINES holds a line break of its own, so three breaks for three entries mean that it was
    // escaped. Its literal backslash followed by n must still come back as those two characters.
    EXPECT_EQ(std::ranges::count(encoded, '\n'), 3) << "one line for each entry";
    EXPECT_EQ(dos::Environment::decoded(encoded).entries(), entries);
}

// Each entry takes its name, '=', its value and a zero; one more zero ends the block.
TEST(Environment, RefusesWhatItHasNoRoomForAndChangesNothing) {
    dos::Environment environment;
    // The name A, the equals sign and the two zeros take four bytes, so this value fills the block
    // to the last one.
    const std::string full(dos::Environment::Capacity - 4, 'x');
    ASSERT_TRUE(environment.set("A", full));
    EXPECT_FALSE(environment.set("B", "y"));
    EXPECT_FALSE(environment.set("A", full + "x"));
    EXPECT_EQ(environment.find("A"), full);
    EXPECT_EQ(environment.entries().size(), 1);
    // An empty value removes the entry, and the room it gives back is what lets B in.
    EXPECT_TRUE(environment.set("A", ""));
    EXPECT_TRUE(environment.set("B", "y"));
}

// A batch file may come from anyone. What it sets stays on the PC.
class Batch : public ::testing::Test {
protected:
    Batch() { std::filesystem::copy_file(PROBE, dos::hostPath("probe.exe")); }

    // Runs the lines as a batch in C:\TALO, and gives what it writes.
    std::string output(const std::vector<std::string>& lines, int errorLevel = 0) {
        std::string text;
        for (const std::string& line : lines) {
            text += line + "\r\n";
        }
        dos::writeFile("job.bat", text);
        // The exit code is checked here for each batch, so a test that expects a failure has to
        // pass its level.
        EXPECT_EQ(pc.command("job>e:\\output"), errorLevel);
        return dos::readTextFile("e:\\output");
    }

    Pc pc;
};

TEST_F(Batch, CannotMakeTheHostLoadALibrary) {
    const std::filesystem::path mark = pc.home() / "loaded";
    setenv("PRELOAD_MARK", mark.c_str(), 1);
    const std::string library = dos::hostPath("d:\\ar\\evil.6rn");
    std::filesystem::copy_file(PRELOADED, library);
    // Proves that the library does leave its mark when loaded; without this, the missing mark at
    // the end would mean nothing. The mark is then removed so that it can't be taken for a later
    // one.
    ASSERT_EQ(shell(pc.home(), "LD_PRELOAD=" + library + " /bin/true").exitCode, 0);
    ASSERT_TRUE(std::filesystem::exists(mark)) << "the host loads it when the host asks";
    std::filesystem::remove(mark);

    // Covers both ways to a program: straight from the batch, and through a second command
    // interpreter that inherits the setting.
    EXPECT_EQ(output({"@echo off", "set LD_PRELOAD=" + library, "probe say one",
                      "command /c probe say two"}),
              "[ one]\n[ two]\n");
    EXPECT_FALSE(std::filesystem::exists(mark));
}

TEST_F(Batch, CannotChooseTheHostFilesOfThePrinterOrOfAPort) {
    const std::filesystem::path chosen = pc.home() / "chosen";
    // A pseudo-terminal plays the host device of a serial port. Without O_NONBLOCK the read at the
    // end would wait for a byte that must not come.
    const dos::Descriptor port(posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK));
    ASSERT_EQ(unlockpt(port.number()), 0);
    const std::string device = ptsname(port.number());
    // Keeps the terminal's other side open, so that a program that opened and closed it would not
    // hang it up before the read.
    const dos::Descriptor keptOpen(open(device.c_str(), O_RDWR | O_NOCTTY));

    output({"@echo off", "set TALO_LPT1=" + chosen.native(), "set TALO_COM3=" + device,
            "probe print text", "probe send 3 text"});
    EXPECT_EQ(readHostText(pc.home() / "lpt1.txt"), "text");
    EXPECT_FALSE(std::filesystem::exists(chosen));
    char byte = 0;
    EXPECT_EQ(read(port.number(), &byte, 1), -1) << "the port's device got " << byte;
}

TEST_F(Batch, SetsWhatTheToolsThatItRunsLaterSeeAndListsNothingOfTheHost) {
    for (const auto& [name, value] : {std::pair{"PACPATH", "D:\\AR"},
                                      {"TALO_XMS_KB", "512"},
                                      {"TALO_HOME", "/elsewhere"},
                                      {"MINE", "host"}}) {
        setenv(name, value, 1);
    }
    // Has to come after the loop, as it works on the variables set there. Of those four only
    // PACPATH shows up in the listing.
    host::setSuiteEnvironment(); // as talo does at its start

    // The message of orrery appears once, from the run after error=STDOUT. Its exit code 34 is
    // still the batch's at the end because set doesn't change the level.
    const std::string listing = output({"@echo off", "orrery -x 1 none.pl out.pl",
                                        "set error=STDOUT", "orrery -x 1 none.pl out.pl", "set"},
                                       34);
    EXPECT_EQ(listing, "openFD: Cannot open file 'none.pl'\n"
                       "PACPATH=D:\\AR\r\n"
                       "DISPLAYCFG=SVGA\r\n"
                       "COMSPEC=C:\\COMMAND.COM\r\n"
                       "PATH=C:\\TALO;C:\\\r\n"
                       "ERROR=STDOUT\r\n");
}

TEST_F(Batch, ThatStartsItselfRunsOutOfMemoryAndUnwinds) {
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0); // a program left behind would be ours
    // The batch consists of this one line and echo is on, so each level shows it once, and
    // counting it in the output gives the depth reached.
    const std::string line = "command /c job";
    const std::string listing = output({line}, 1);

    EXPECT_THAT(listing, HasSubstr("Insufficient memory"));
    std::size_t levels = 0;
    for (std::size_t at = listing.find(line); at != std::string::npos;
         at = listing.find(line, at + 1)) {
        ++levels;
    }
    EXPECT_EQ(levels, dos::MaxDepth);
    // Zero would mean a child that still runs, and a positive number one that ended without being
    // waited for; only -1 with ECHILD means that there is none.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD) << "no program outlives the batch";
}

} // namespace
