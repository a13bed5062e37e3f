/*
 * Checks how files are found, opened, created and copied, with real files in the fixture's scratch
 * folder. The fixture removes PACPATH from the environment, so a test starts with the current
 * directory as the only place to look. Failed opens come back empty and a failed copy gives a
 * code; the tests compare the wording of their messages too.
 */
#include "tests/tools/support/tool_fixture.h"
#include "tools/lib/support/files.h"

namespace tools {
namespace {

using namespace testing_support;

using Files = QuietToolTest;

TEST_F(Files, RelativeNameIsTriedAgainInTheSettingsDirectory) {
    std::filesystem::create_directory("lib");
    writeHostFile("lib/a", "there");
    writeHostFile("lib/b", "there");
    writeHostFile("b", "here");
    EXPECT_FALSE(path_open("PACPATH", "a", Access::Read));

    setenv("PACPATH", "lib", 1);
    EXPECT_EQ(path_open("PACPATH", "a", Access::Read).value().readLine(), "there");
    EXPECT_EQ(path_fopen("PACPATH", "a", "rb").value().readLine(), "there");
    // Both folders have a b, and the one in the current directory wins.
    EXPECT_EQ(path_open("PACPATH", "b", Access::Read).value().readLine(), "here");
    EXPECT_FALSE(path_open("PACPATH", "/a", Access::Read));
    EXPECT_FALSE(path_open("", "a", Access::Read));
    EXPECT_EQ(messages(), "");
}

TEST_F(Files, StreamModesEmptyOrAppend) {
    writeHostFile("a", "old");
    openFP("", "a", "wb").value().write("one");
    // The opened file is a temporary that ends with its statement, so its text has arrived before
    // the next line looks at it.
    openFP("", "a", "at").value().write("two");
    EXPECT_EQ(readHostText("a"), "onetwo");
    EXPECT_EQ(outputOf([] { openFP("", "-", "w").value().write("shown"); }), "shown");
}

TEST_F(Files, FailuresAreReported) {
    EXPECT_FALSE(openFD("PACPATH", "none", Access::Read));
    // The name - stands for a standard stream, which goes one way only.
    EXPECT_FALSE(openFD("PACPATH", "-", Access::ReadWrite));
    EXPECT_FALSE(openFP("PACPATH", "none", "r"));
    EXPECT_FALSE(creatFD("no/such"));
    EXPECT_EQ(messages(), "openFD: Cannot open file 'none'\n"
                          "openFD: Cannot read and write '-'\n"
                          "openFP: Cannot open file 'none'\n"
                          "creatFD: Cannot create file 'no/such'\n");
}

TEST_F(Files, CopyKeepsEveryByte) {
    // The byte 1A ends a DOS text and \r\n is its line end, so a copy in text mode would lose or
    // change them. The empty source shows that the old contents go even when nothing replaces
    // them.
    for (const std::string& text : {std::string(), std::string(40'000, '\x1A') + "\r\n"}) {
        writeHostFile("from", text);
        writeHostFile("to", "old");
        EXPECT_EQ(copyFile("from", "to"), 0);
        EXPECT_EQ(readHostText("to"), text);
    }
}

TEST_F(Files, EachFailureOfACopyHasItsCode) {
    writeHostFile("a", "kept");
    struct Case {
        const char* source;
        const char* destination;
        int code;
        const char* message;
    };
    // /proc/self/mem opens but fails at the first read, and /dev/full opens but refuses what is
    // written; they reach codes 13 and 14 without a broken disk.
    const std::vector<Case> cases = {
        {"none", "b", 10, "copyFile: Cannot open 'none'\n"},
        {"a", "no/such", 11, "copyFile: Cannot create 'no/such'\n"},
        {"a", "./a", 11, "copyFile: './a' is both input and output\n"},
        {"/proc/self/mem", "b", 13, "copyFile: Error reading file '/proc/self/mem'\n"},
        {"a", "/dev/full", 14, "copyFile: Error writing file '/dev/full'\n"},
    };
    for (const auto& [source, destination, code, message] : cases) {
        EXPECT_EQ(copyFile(source, destination), code);
        EXPECT_EQ(messages(), message);
    }
    // The copy onto ./a must be refused before the destination is emptied, or the source would be
    // lost.
    EXPECT_EQ(readHostText("a"), "kept");
}

} // namespace
} // namespace tools
