/*
 * Runs command lines through the command processor and checks three things: its exit code, the
 * host files under E:\TRY and the text it writes. The tests of changes to files fill the directory
 * with setFiles, issue a line, and compare the map from files() with the one they expect. Text is
 * checked either through outputOf, which redirects the line into a file, or on the screen with
 * pc.shows when it must appear there. The disk and directory tests depend on their order of calls,
 * as later steps build on the state that earlier ones leave.
 */
#include "tests/standins/command/fixture.h"

namespace {

using testing::HasSubstr;
using testing::Not;
using namespace std::string_literals;

TEST_F(CommandTest, CopiesJoinsErasesAndRenames) {
    // The s suffix keeps all five bytes; a plain literal would end the string at the zero. The
    // first byte is the DOS end-of-text mark, so a copy that treats the file as text would stop
    // before the rest.
    const std::string binary = "\x1A\0\r\n\xFF"s;
    const Files before = {{"a.pl", binary}, {"b.pl", "B"}, {"temp1", "1"}, {"sub/s.6rn", "S"}};
    // The files that the line creates or overwrites, and those that it removes. What neither names
    // must stay as it was.
    struct Case {
        std::string line;
        Files written;
        std::vector<std::string> gone;
    };
    // Names match without regard to case: E:\TRY\A.PL onto B.PL overwrites b.pl. A join without a
    // destination goes into its first source, so a.pl/b+temp1 changes a.pl. A destination may also
    // be a source and must be read before it is replaced: temp1/b+b.pl into b.pl gives "1B".
    const std::vector<Case> cases = {
        {"copy a.pl c!.pl>nul", {{"c!.pl", binary}}},
        {"COPY E:\\TRY\\A.PL B.PL>NUL", {{"b.pl", binary}}},
        {"copy b.pl e:\\try\\sub>nul", {{"sub/b.pl", "B"}}},
        {"copy b.pl sub\\", {{"sub/b.pl", "B"}}},
        {"copy e:\\try\\sub\\s.6rn>nul", {{"s.6rn", "S"}}},
        {"copy sub\\s.6rn e:", {{"s.6rn", "S"}}},
        {"copy *.pl sub", {{"sub/a.pl", binary}, {"sub/b.pl", "B"}}},
        {"copy a.pl/b+b.pl new.tmp>nul", {{"new.tmp", binary + "B"}}},
        {"copy /B b.pl + temp1 + b.pl new", {{"new", "B1B"}}},
        {"copy a.pl/b+temp1>nul", {{"a.pl", binary + "1"}}},
        {"copy b.pl/b+temp1 b.pl>nul", {{"b.pl", "B1"}}},
        {"copy temp1/b+b.pl b.pl>nul", {{"b.pl", "1B"}}},
        {"erase *.pl", {}, {"a.pl", "b.pl"}},
        {"erase temp*", {}, {"temp1"}},
        {"del e:\\try\\sub\\s.6rn>nul", {}, {"sub/s.6rn"}},
        {"ren b.pl c.pl>NUL", {{"c.pl", "B"}}, {"b.pl"}},
        {"RENAME e:\\try\\sub\\s.6rn s007.6rn", {{"sub/s007.6rn", "S"}}, {"sub/s.6rn"}},
        {"copy b.pl 5%up%.pl", {{"5%up%.pl", "B"}}},
    };
    // Must come before the first setFiles, which writes sub/s.6rn. Once is enough, since setFiles
    // removes files but not directories.
    dos::makeDirectory("sub");
    for (const auto& [line, written, gone] : cases) {
        setFiles(before);
        Files expected = written;
        // insert skips names that are already there, so the written text wins over the old. After
        // "copy b.pl/b+temp1 b.pl" b.pl stays "B1" while a.pl, temp1 and sub/s.6rn are added
        // unchanged.
        expected.insert(before.begin(), before.end());
        // Has to follow the insert, which would otherwise bring the removed names back.
        for (const std::string& name : gone) {
            expected.erase(name);
        }
        EXPECT_EQ(pc.command(line), 0) << line;
        EXPECT_EQ(files(), expected) << line;
    }
}

TEST_F(CommandTest, AFailedCommandSaysWhyExitsWithOneAndChangesNothing) {
    const Files before = {{"a.pl", "A"}, {"b.pl", "B"}};
    // E:\TRY\..\TRY is the current directory by a detour, so the paths have to be resolved before
    // they are compared. B.PL collides with b.pl although the case differs.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"copy a.pl", "onto itself"},
        {"copy a.pl E:\\TRY\\..\\TRY", "onto itself"},
        {"copy none.pl b.pl", "File not found"},
        {"copy a.pl/b+none.pl b.pl", "File not found"},
        {"copy a.pl/b+none.pl", "File not found"},
        {"copy a.pl nowhere\\b.pl", "Path not found"},
        {"copy a.pl b.pl c.pl", "Too many parameters"},
        {"copy a.pl+", "Required parameter missing"},
        {"copy a.pl *.bak", "Wildcards"},
        {"erase *.tmp", "File not found"},
        {"erase", "Required parameter missing"},
        {"del /p a.pl", "Invalid switch - /p"},
        {"ren a.pl B.PL", "Duplicate file name"},
        {"ren a.pl ..\\c.pl", "Invalid parameter"},
        {"ren none.pl c.pl", "File not found"},
        {"cd nowhere", "Path not found"},
        {"dir *.tmp", "File not found"},
        {"vol q:", "Invalid drive"},
        {"q:", "Invalid drive"},
        {"set nothing", "Syntax error"},
        {"set large=" + std::string(32'768, 'x'), "Out of environment space"},
        {"nonesuch a.pl", "Bad command or file name"},
    };
    // Once is enough, because each line is expected to leave these files as they are.
    setFiles(before);
    for (const auto& [line, message] : cases) {
        EXPECT_THAT(outputOf(line, 1), HasSubstr(message)) << line;
        EXPECT_EQ(files(), before) << line;
    }
    EXPECT_EQ(base::trim(pc.text()), "") << "redirected messages must not reach the screen";
}

TEST_F(CommandTest, AFullDiskIsAFailureThatLeavesTheOldDestinationWhole) {
    const Files before = {{"large", std::string(300'000, 'x')}, {"old", "whole"}};
    setFiles(before);
    // The copy needs 300,000 bytes and must run out of room here. The old text has to survive
    // that, so the destination may not be emptied before the new one is complete.
    pc.fillDisk(200'000);
    EXPECT_EQ(pc.command("copy large old"), 1);
    EXPECT_TRUE(pc.shows("Insufficient disk space - old"));
    EXPECT_EQ(files(), before);

    // Now even the few bytes of a redirected echo do not fit, and that too has to reach the exit
    // code.
    pc.fillDisk();
    EXPECT_EQ(pc.command("echo light>list"), 1);
}

TEST_F(CommandTest, ErasingAWholeDirectoryAsksFirst) {
    setFiles({{"a.pl", "A"}});
    // A path that ends in a backslash stands for everything in the directory, like *.* below. The
    // question must reach the screen although the line sends its output to nul.
    pc.start("command", "/c erase e:\\try\\>nul");
    EXPECT_TRUE(pc.shows("Are you sure (Y/N)?"));
    pc.press("n\r");
    EXPECT_EQ(files().size(), 1);

    pc.start("command", "/c del *.*");
    pc.press("y\r");
    EXPECT_EQ(files().size(), 0);
}

TEST_F(CommandTest, ACopiedProgramStillRuns) {
    ASSERT_EQ(pc.command("copy c:\\command.com e:\\try>nul"), 0);
    // The witness makes its first argument its exit code, so a 7 shows that the copy found the
    // program, ran it and passed its code on.
    EXPECT_EQ(pc.run("e:\\try\\command.com", "/c witness 7"), 7);
}

TEST_F(CommandTest, TheDirectoryThatCdSetsOutlastsTheCommandProcessor) {
    EXPECT_EQ(outputOf("cd"), "E:\\TRY\r\n");
    EXPECT_EQ(pc.command("cd\\"), 0);
    EXPECT_EQ(dos::currentDirectory(), "E:\\");
    // A path with a drive letter moves the directory of that drive and leaves E as the current
    // one.
    EXPECT_EQ(pc.command("cd c:.."), 0);
    EXPECT_EQ(dos::currentDirectory('C'), "C:\\");
    EXPECT_EQ(dos::currentDrive(), 'E');
}

TEST_F(CommandTest, VolEndsItsSecondLineWithTheLabel) {
    EXPECT_EQ(outputOf("vol"), "\r\n Volume in drive E has no label\r\n");
    // The label of a drive is read from this file in its host folder. Its line end must not show
    // up in the output.
    testing_support::writeHostFile(dos::hostPath("c:\\") / ".label", "MAPS 10\n");
    EXPECT_EQ(outputOf("vol c:"), "\r\n Volume in drive C is MAPS 10\r\n");
}

TEST_F(CommandTest, DirListsNamesAndSizes) {
    // An empty directory is a success with a count of zero, whereas a pattern that matches nothing
    // fails with "File not found".
    EXPECT_THAT(outputOf("DIR"), HasSubstr(" 0 file(s)"));
    setFiles({{"ball.pl", "12345"}, {"cube.6rn", "123"}});
    dos::makeDirectory("sub");

    const std::string all = outputOf("dir e:\\try");
    EXPECT_THAT(all, HasSubstr(" Directory of E:\\TRY\r\n"));
    EXPECT_THAT(all, HasSubstr("BALL     PL           5 "));
    EXPECT_THAT(all, HasSubstr("SUB          <DIR>"));
    // The count includes the directory, 2 files + 1, but the bytes come from the files alone: 5 +
    // 3 = 8.
    EXPECT_THAT(all, HasSubstr("3 file(s)              8 bytes"));
    // A name without an extension matches one that has it, here cube.6rn.
    EXPECT_THAT(outputOf("dir cube"), AllOf(HasSubstr("CUBE"), Not(HasSubstr("BALL"))));
}

} // namespace
