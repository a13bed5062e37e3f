// The program itself: from a host shell, and on the suite's drives.
#include <csignal>

#include "tests/support/pc.h"
#include "tests/tools/geometry/matchers.h"
#include "tests/tools/packet/model_fixtures.h"
#include "tests/tools/support/tool_fixture.h"

namespace tools {
namespace {

using namespace testing_support;

// Compared whole with the error output, so each space of the padding counts.
const std::string Usage = "Usage:   orrery [options] inPacFile outPacFile [match]\n"
                          "options: [-n] [-ts x y z] [-xyz angle]" +
                          std::string(19, ' ') +
                          "(for modeling)\n"
                          "         [-v] [-OPUp x y z] [-A aovDist] [-S ppSize]" +
                          std::string(5, ' ') + "(for viewing)\n";

// The first packet's pad byte is the last byte of a stream's buffer.
Packets model() {
    // 8 header bytes and 4087 of body make 4095, which leaves the pad as byte 4096.
    return {{makeTag(254), base::Bytes(4087, 1)},
            vertListPacket(floatVertList(5, {0, 1, 0, 0, 0}))};
}

// A file that cannot be read, or one without a list, throws here and so fails the test.
Vector firstPointIn(std::string_view path) {
    return vertListsOf(readPacFile(path).value()).at(0).position(0);
}

class OrreryInAShell : public ToolTest {
protected:
    OrreryInAShell() { writeHostFile("a", encodePackets(model())); }
};

TEST_F(OrreryInAShell, WorksInAPipelineWithAnArgumentFile) {
    writeHostFile("turn", "# a quarter\n-x 90\n");
    // The quarter turn takes (0, 1, 0) to (0, 0, 1), and the eye at z = -10 adds 10 to the depth,
    // hence 11. A "-" stands for standard input or output by its place.
    const ShellResult result = sh("cat a | orrery -@ turn - - | orrery -O 0 0 -10 - b");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.output + result.errors, "");
    EXPECT_THAT(firstPointIn("b"), isNear(0, 0, 11));
}

TEST_F(OrreryInAShell, EachMistakeHasItsMessageAndCodeAndSparesTheInput) {
    struct Case {
        const char* arguments;
        int code;
        std::string errors;
    };
    // Mistakes in the arguments end with 90, files that cannot be opened or used together with 34,
    // and failures while writing with 35. Redirections count as files too: the last name clash
    // appends with >>, because a plain > would let the shell empty "a" before orrery starts.
    const std::vector<Case> cases = {
        {"a", 90, Usage},
        {"a b M=1 d", 90, Usage},
        {"--help", 90, "orrery\n\tTessarine V3.20 386p ICCB 1.1\n\n" + Usage},
        {"a b -quick", 90, "orrery: '-quick' unknown option\n" + Usage},
        {"a b -t 1 2", 90, "orrery: '-t' more values expected\n" + Usage},
        {"none a", 34, "openFD: Cannot open file 'none'\n"},
        {"a no/such", 34, "creatFD: Cannot create file 'no/such'\n"},
        {"b a -", 34, "newPacketFilter: error parsing match string\n"},
        {"a ./a", 34, "newPacketFilter: './a' is both input and output\n"},
        {"- a <a", 34, "newPacketFilter: 'a' is both input and output\n"},
        {"a - >>a", 34, "newPacketFilter: '-' is both input and output\n"},
        {"a /dev/full", 35, "flushStream: file write error\n"},
        {"a - >/dev/full", 35, "flushStream: file write error\n"},
    };
    for (const auto& [arguments, code, errors] : cases) {
        const ShellResult result = sh(std::string("orrery ") + arguments);
        EXPECT_EQ(result.exitCode, code) << arguments;
        EXPECT_EQ(result.errors, errors);
        EXPECT_EQ(readPacFile("a"), model()) << arguments;
    }
}

// The model is far larger than a pipe holds, so orrery is still writing when its reader leaves.
TEST_F(OrreryInAShell, EndsWhenTheReaderOfItsOutputLeaves) {
    // 90,000 floats of 4 bytes are 360,000 bytes, against the 65,536 that a Linux pipe holds by
    // default.
    const std::vector<float> elements(3 * 30'000, 1);
    ASSERT_TRUE(writePacFile("big", {vertListPacket(floatVertList(3, elements))}));
    for (const std::string& line : intoReadersThatLeaveEarly("orrery -x 1 big")) {
        const ShellResult result = sh(line);
        // A shell reports a process that a signal ended as 128 plus the signal's number. The
        // signal comes before any write error could be reported, so the error output stays empty.
        EXPECT_EQ(result.exitCode, 128 + SIGPIPE) << line;
        EXPECT_EQ(result.output.size(), 10) << line;
        EXPECT_EQ(result.errors, "") << line;
    }
}

TEST_F(OrreryInAShell, ReportsItsStackAndHoldsNoMemoryAtTheEnd) {
    ASSERT_TRUE(writePacFile("pushes", Packets(10, matrixPacket(MatrixOp::Push))));
    // Ten pushes without a pop leave eleven items in use, one more than was pushed. The line for
    // the end must still show 0 bytes held, so the stack has to be released even when the model
    // leaves it unbalanced.
    EXPECT_THAT(sh("STAMP=on BLOCKMGR=on orrery pushes b").errors,
                ::testing::MatchesRegex(".* 0 curr, +0 high,  orrery begin\n"
                                        "BlockMgr: items allocated 20, free 9, used 11\n"
                                        ".* 0 curr, +[1-9][0-9]+ high,  orrery end\n"));
}

TEST(OrreryInTheSuite, TakesDosPathsAndTheSettingsOfTheDrive) {
    Pc pc;
    ASSERT_TRUE(writePacFile("d:\\ar\\part.pl", model()));
    // No PART.PL lies beside this file, so the include is found only through the PACPATH set
    // below, and in spite of the different case.
    ASSERT_TRUE(writePacFile("whole.pl", {includePacket("PART.PL")}));
    dos::writeFile("c:\\tess.env", "PACPATH D:\\AR\r\n");
    EXPECT_EQ(pc.run("orrery", "-t 1 2 3 WHOLE.PL e:\\wk\\out.pl"), 0);
    EXPECT_THAT(firstPointIn("e:\\wk\\out.pl"), isNear(1, 3, 3));

    // The output is the input again, spelled with its drive and folder and in capitals. The clash
    // must be found by the file meant, not by comparing the two names.
    EXPECT_EQ(pc.run("e:\\wk\\orrery.exe", "whole.pl C:\\TALO\\WHOLE.PL"), 34);
    EXPECT_TRUE(pc.shows("is both input and output"));
}

} // namespace
} // namespace tools
