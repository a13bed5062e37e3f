/*
 * Starts the menu programs on the test PC, steers them with keys or the mouse, and tells from the
 * exit code which program they led to. The constructor of the fixture puts scripts with exit codes
 * of their own in place of the real targets, so finish() returns the code of the last program in
 * the chain. The run sheet tests also look at the two files that are handed over in E:\WK. The
 * last test does without the PC and calls a menu from the host's shell.
 */
#include "platform/base/text.h"
#include "tests/support/pc.h"

namespace standins {
namespace {

using testing_support::Buttons;

// The programs that the menus lead to are replaced by ones that end with a code of their own.
class Menus : public ::testing::Test {
protected:
    // The codes must differ from each other and from 0, which stands for leaving the menu.
    static constexpr int Pillar = 11;
    static constexpr int Sequor = 12;
    static constexpr int Ferrow = 13;

    Menus() {
        testing_support::installScript("pillar.exe", "exit " + std::to_string(Pillar));
        testing_support::installScript("sequor.exe", "exit " + std::to_string(Sequor));
        testing_support::installScript("ferrow.exe", "exit " + std::to_string(Ferrow));
    }

    testing_support::Pc pc;
};

TEST_F(Menus, PavoLeadsToEveryProgramAndOut) {
    // In the rows of three keys the menu must still be listening after the first two: u then leads
    // to ferrow, and Escape leaves.
    const std::vector<std::pair<std::string, int>> cases{
        {"b", Pillar}, {"x\ru", Ferrow}, {"\x1B", 0}, {"g\r\x1B", 0}};
    for (const auto& [keys, exitCode] : cases) {
        pc.start("pavo");
        pc.press(keys);
        EXPECT_EQ(pc.finish(), exitCode) << keys;
    }
}

TEST_F(Menus, PavoSurvivesAMissingProgram) {
    dos::removeFile("pillar.exe");
    pc.start("pavo");
    pc.press('b');
    // 2 is the DOS error for a file that was not found.
    EXPECT_TRUE(pc.shows("Failure to chain: pillar.exe  doserror = 2"));
    // The space answers the message, and u is then a choice in the menu again.
    pc.press(" u");
    EXPECT_EQ(pc.finish(), Ferrow);
}

TEST_F(Menus, CantorHandsAKeptRunSheetToSequor) {
    const std::string header(14, 'h');
    // 1 + 11888 + 1 = 11890 bytes, which with the header of 14 make a file of 11904. The letters
    // at both ends show a cut in the wrong place: data1.tmp must get exactly the header and
    // data2.tmp the rest.
    const std::string runSheet = 'r' + std::string(11888, '\0') + 's';
    dos::writeFile("d:\\ar\\0kept.seq", header + runSheet);
    pc.start("cantor");
    pc.pointAtCell(5, 3);
    pc.click(Buttons::Left);
    EXPECT_EQ(pc.finish(), Sequor);
    EXPECT_EQ(dos::readTextFile("e:\\wk\\data1.tmp"), header);
    EXPECT_EQ(dos::readTextFile("e:\\wk\\data2.tmp"), runSheet);

    // Coming back from sequor leads to the main menu and leaves the two files where they are.
    pc.start("cantor", "sequor");
    EXPECT_TRUE(pc.shows("TALO MAIN MENU"));
    EXPECT_TRUE(dos::isFile("e:\\wk\\data1.tmp") && dos::isFile("e:\\wk\\data2.tmp"));
}

TEST_F(Menus, CantorHandsOverNothingElse) {
    // One byte short of the 11904 that a complete file has.
    dos::writeFile("d:\\ar\\torn.seq", base::Bytes(11903));
    pc.start("cantor");
    pc.press("none\r");
    EXPECT_TRUE(pc.shows("d:\\ar\\none.seq not found"));
    // The leading space goes to the message on the screen, the rest is the next name.
    pc.press(" torn\r");
    EXPECT_TRUE(pc.shows("d:\\ar\\torn.seq is not a run sheet"));
    EXPECT_FALSE(dos::isFile("e:\\wk\\data1.tmp"));

    // From here on the demo's run sheet does not fit on the disk, and no partial data2.tmp may
    // remain.
    pc.fillDisk(100);
    pc.press(" demo\r");
    EXPECT_TRUE(pc.shows("Insufficient disk space"));
    pc.press(" \r");
    EXPECT_TRUE(pc.shows("TALO MAIN MENU")) << "the suite goes on";
    EXPECT_FALSE(dos::isFile("e:\\wk\\data2.tmp"));
}

TEST_F(Menus, AnAbsentProgramSaysSoAndGoesBackToTheMenuThatChoseIt) {
    constexpr int MoreOptions = 14;
    // Ends with 14 if its whole argument list is "4", and with 13 otherwise. The exit code thus
    // also tells with which argument ferrow was called.
    testing_support::installScript("ferrow.exe", "test \"$*\" = 4 && exit " +
                                                     std::to_string(MoreOptions) + "; exit " +
                                                     std::to_string(Ferrow));
    struct Case {
        std::string name;
        std::string arguments;
        int exitCode;
    };
    for (const auto& [name, arguments, exitCode] :
         std::vector<Case>{{"gantry", "R", Ferrow},
                           {"gantry", "", Ferrow},
                           {"gantry", "d:\\ar+d:\\ar", MoreOptions},
                           {"cadform", "", MoreOptions},
                           {"presetr", "", MoreOptions}}) {
        pc.start(name, arguments);
        EXPECT_TRUE(pc.shows(name + " is not part of this installation."));
        // DOS delivers an arrow key as two characters, a zero and a scan code. A program that read
        // just one would leave the other to the next program, which the check for a waiting key
        // below would notice.
        pc.press(Key::Down);
        EXPECT_EQ(pc.finish(), exitCode) << name << ' ' << arguments;
        EXPECT_FALSE(dos::keyWaiting());
    }
}

// No Pc is created here, so the program runs without the surroundings that talo provides and has
// to refuse with a hint.
TEST(MenusWithoutAMachine, SayHowToStartThem) {
    const auto result =
        testing_support::shell(testing_support::templateFolder(), "c/talo/pavo.exe");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(base::contains(result.errors, "through talo"));
}

} // namespace
} // namespace standins
