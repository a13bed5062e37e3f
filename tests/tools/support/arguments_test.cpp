/*
 * Pins down how a command line is put together and how its words are read. Argument files are
 * split into words that take the place of their -@ pair, and a word can then be read as a number
 * or cut into items. The tests of files and lists use the quiet fixture, whose messages() hands
 * over what was reported since the last call, so one table can check its cases separately.
 */
#include <gmock/gmock.h>

#include "tests/tools/support/tool_fixture.h"
#include "tools/lib/support/at_args.h"
#include "tools/lib/support/command_line.h"
#include "tools/lib/support/item_list.h"
#include "tools/lib/support/tool.h"

namespace tools {
namespace {

using namespace std::string_literals;
using namespace testing_support;
using dos::Arguments;
using ::testing::ElementsAre;

class ArgumentFiles : public QuietToolTest {
    ToolScope tool_{{.name = "demo", .usage = "usage\n"}};
};

TEST_F(ArgumentFiles, HoldWordsQuotedTextsAndComments) {
    // Quotes and # count only where a word begins, so a#b and c"d" stay whole. A closing quote
    // ends its word, which makes "a"b two words, and an empty pair of quotes is an empty word. The
    // s suffix keeps the text behind the \0.
    const std::vector<std::pair<std::string, Arguments>> cases = {
        {"-x 30\r\n# no \"more\n\"a b\"", {"-x", "30", "a b"}},
        {"a\0b\x1A\v\fc"s, {"a", "b", "c"}},
        {"a#b c\"d\"", {"a#b", "c\"d\""}},
        {"\"\" \"a\"b", {"", "a", "b"}},
        {"#\nkept \"open # end", {"kept", "open # end"}},
        {" \n", {}},
    };
    for (const auto& [text, words] : cases) {
        EXPECT_EQ(splitArgumentFile(text), words) << text;
    }
}

TEST_F(ArgumentFiles, TakeThePlaceOfTheirPairAtAnyDepth) {
    writeHostFile("a", "1 \"-@\" # the name follows\n b 4 -@ b");
    writeHostFile("b", "2 3");
    writeHostFile("empty", "");
    // The quoted -@ in file a still works as the option. So a gives 1, then 2 3 from b, then 4,
    // then 2 3 again: a file may be named twice as long as it does not lead back to itself.
    EXPECT_THAT(initAtArgs({"0", "-@", "a", "-@", "empty", "-@x"}),
                ElementsAre("0", "1", "2", "3", "4", "2", "3", "-@x"));
    EXPECT_THAT(initAtArgs({"4"}, "b"), ElementsAre("2", "3", "4"));
    EXPECT_THAT(initAtArgs({"4"}, "missing"), ElementsAre("4"));
    EXPECT_EQ(messages(), "");
}

TEST_F(ArgumentFiles, MistakesAreReported) {
    writeHostFile("dangling", "1 -@");
    writeHostFile("a", "-@ b");
    writeHostFile("b", "-@ ./a");
    struct Case {
        Arguments arguments;
        std::optional<int> code;
        const char* message;
    };
    // No code means that the call returns after its message, as it does for the dangling -@.
    const std::vector<Case> cases = {
        {{"-@"}, 90, "demo: '-@' more values expected\nusage\n"},
        {{"-@", "none"}, 90, "demo: file none not found\nusage\n"},
        {{"-@", "dangling"}, std::nullopt, "getFileArgs: -@ argument with no filename!\n"},
        {{"-@", "a"}, 13, "getFileArgs: file b names itself\n"},
        {{"-@", "/dev/zero"}, 13, "getFileArgs: Error reading file /dev/zero\n"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(exitCodeOf([&] { initAtArgs(test.arguments); }), test.code) << test.message;
        EXPECT_EQ(messages(), test.message);
    }
}

TEST(Numbers, AreReadFromTheStartOfAText) {
    EXPECT_EQ(leadingInteger(" \t-12x3"), -12);
    EXPECT_EQ(leadingInteger("+7/4"), 7);
    EXPECT_EQ(leadingInteger("l"), 0);
    // 4294967298 is 2^32 + 2, and the low 32 bits remain.
    EXPECT_EQ(leadingInteger("4294967298"), 2);
    EXPECT_EQ(leadingReal(" -1.5e2deg"), -150);
    EXPECT_EQ(leadingReal(".25-1"), 0.25);
    for (const char* text : {"", "-", "nan", "inf", "0x10"}) {
        EXPECT_EQ(leadingReal(text), 0) << text;
    }
}

using ItemLists = QuietToolTest;

TEST_F(ItemLists, ArePartedByCommasOrBlanksAndEndAtALineEnd) {
    const std::vector<std::pair<const char*, std::vector<std::string_view>>> cases = {
        {"a, b", {"a", "b"}},          {" a\t,b c", {"a", "b", "c"}},
        {"a,,b", {"a", "", "b"}},      {"a,", {"a"}},
        {"\"a, b\",c", {"a, b", "c"}}, {"a\nb", {"a"}},
        {"1 2 3 4", {"1", "2", "3"}},  {"", {}},
    };
    for (const auto& [text, items] : cases) {
        // The limit of 3 drops the fourth item without a message.
        EXPECT_EQ(getArgs(text, 3), items) << text;
    }
    EXPECT_EQ(messages(), "");
}

TEST_F(ItemLists, OpenQuoteIsReportedAndMakesTheLastItem) {
    EXPECT_THAT(getArgv("a \"b c", 9), ElementsAre("a", "b c", std::nullopt));
    EXPECT_EQ(messages(), "error: missing closing quote in argument\n");
}

TEST_F(ItemLists, CanHaveDelimitersOfTheirOwn) {
    // Unlike a pair of commas in getArgs, the leading and doubled delimiters here make no empty
    // items.
    EXPECT_THAT(getArgw(";a b::\"c;d\";e;", 9, ":;"), ElementsAre("a b", "c;d", "e", std::nullopt));
}

} // namespace
} // namespace tools
