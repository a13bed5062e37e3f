/*
 * Checks the path of a message from its format to its destination, and the lookup of settings that
 * can choose that destination. A format is cut into pieces that carry at most one conversion each.
 * The ERROR tests use the plain fixture, since collecting the messages would keep them from the
 * real channel; the drive tests set up a Pc first.
 */
#include <cerrno>

#include "tests/support/pc.h"
#include "tests/tools/support/tool_fixture.h"
#include "tools/lib/support/settings.h"

namespace tools {
namespace {

using namespace testing_support;

TEST(Format, EachConversionTakesOneArgument) {
    EXPECT_EQ(formatted("%7.2f|%8ld|%-4s|%02d|%c|0x%x", 1.5, -70'000, "ab", 7, 'M', 255),
              "   1.50|  -70000|ab  |07|M|0xff");
    EXPECT_EQ(formatted("%u", std::size_t{4'294'967'258}), "4294967258");
    EXPECT_EQ(formatted("%s", "100%s"), "100%s");
}

TEST(Format, PercentPairIsOneSignOnlyAheadOfAConversion) {
    // The first %% has a conversion behind it in the text and becomes one sign; the last has none
    // and stays double.
    EXPECT_EQ(formatted("%% of %d is 5%%", 3), "% of 3 is 5%%");
    EXPECT_EQ(formatted("100%%"), "100%%");
}

TEST(Format, PiecesEndBehindTheirConversion) {
    EXPECT_EQ(parseFmt("all %8ld and %d").text, "all %8ld");
    EXPECT_EQ(parseFmt("all %8ld and %d").conversion, Conversion::Long);
    EXPECT_EQ(parseFmt("all %d").conversion, Conversion::Integer);
    EXPECT_EQ(parseFmt("%%d").conversion, Conversion::None);
}

using ErrorChannel = ToolTest;

TEST_F(ErrorChannel, FileHoldsTheMessagesOfThisRunOnly) {
    writeHostFile("stdout", "from an earlier run\n");
    // In small letters this is an ordinary file name; capitals would mean the stream.
    setenv("ERROR", "stdout", 1);
    errno = EDOM;
    Error("one\n");
    EXPECT_EQ(errno, EDOM);
    // The first message has already opened the channel, so the new value has no effect and both
    // lines land in the file.
    setenv("ERROR", "STDERR", 1);
    Error("%s\n", "two");
    EXPECT_EQ(readHostText("stdout"), "one\ntwo\n");
}

TEST_F(ErrorChannel, FileOnTheSuitesDrivesIsADosTextFile) {
    const Pc pc;
    dos::setEnvironment("ERROR", "e:\\wk\\errors.txt");
    Error("one\n");
    Error("%s\n%s", "two", "three");
    // Each \n is written as \r\n, and the unfinished last line gets no ending.
    EXPECT_EQ(base::asText(dos::readFile("e:\\wk\\errors.txt")), "one\r\ntwo\r\nthree");
}

TEST_F(ErrorChannel, CapitalsChooseStandardOutput) {
    setenv("ERROR", "STDOUT", 1);
    EXPECT_EQ(outputOf([] { Error("%d\n", 1); }), "1\n");
}

TEST_F(ErrorChannel, FileThatCannotBeOpenedEndsTheRun) {
    setenv("ERROR", "no/such", 1);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(exitCodeOf([] { Error("lost\n"); }), 1);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Error: Can't open error file 'no/such' for output!\n");
}

TEST(Settings, FirstLineThatBeginsWithTheNameGivesTheValue) {
    struct Case {
        std::string text;
        std::optional<std::string> value;
    };
    // A line is looked at in pieces of 127 characters. After 127 x the next piece begins with
    // STAMP and counts as a line of its own, and a value behind the 6 characters of "STAMP " is
    // cut to 127 - 6 = 121. Blanks ahead of the value go, those behind it stay.
    const std::vector<Case> cases = {
        {"\n \t STAMP   a b \r\nSTAMP c\n", "a b "},
        {"STAMPX a\nstamp b\nX STAMP c\n", std::nullopt},
        {"STAMP\n", ""},
        {std::string(127, 'x') + "STAMP tail", "tail"},
        {"STAMP " + std::string(200, 'v'), std::string(121, 'v')},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(findSetting(text, "STAMP"), value) << text;
    }
}

TEST(Settings, EnvironmentWinsOverTheFileOfTheCurrentDrive) {
    const Pc pc;
    dos::writeFile("c:\\tess.env", "FIRST c\r\nSECOND c\r\n");
    dos::writeFile("e:\\tess.env", "FIRST e\r\n");
    dos::setEnvironment("SECOND", "environment");
    EXPECT_EQ(ourGetEnv("FIRST"), "c");
    EXPECT_EQ(ourGetEnv("SECOND"), "environment");
    // The file is looked up anew on the drive that is current at the call, so the same name now
    // gives e.
    dos::setCurrentDrive('e');
    EXPECT_EQ(ourGetEnv("FIRST"), "e");
    EXPECT_EQ(getDefault("THIRD", "default"), "default");
}

} // namespace
} // namespace tools
