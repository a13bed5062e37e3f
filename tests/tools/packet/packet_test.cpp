/*
 * Checks the packet format byte for byte, then the matching of tags. Two packets and their
 * hand-written encoding serve as the reference for the writer, the encoder and both readers. The
 * match strings need no files: each is parsed and tried on one tag that it must select and one
 * that it must pass over.
 */
#include <gmock/gmock.h>

#include "tests/tools/packet/model_fixtures.h"
#include "tests/tools/support/tool_fixture.h"
#include "tools/lib/packet/match.h"
#include "tools/lib/packet/pac_file.h"

namespace tools {
namespace {

using namespace testing_support;
using base::Bytes;

using PacFiles = QuietToolTest;

const Packets TwoPackets = {{{7, 1, -2}, {'a', 'b', 'c'}}, {{200, 0, 0x1234}, {}}};
// A header is major, minor, a 16-bit value and a 32-bit body size. The value -2 is stored as FE
// FF, and the body of 3 gets a zero as its pad.
const Bytes TwoPacketsInAFile = {7,   1, 0xFE, 0xFF, 3, 0, 0, 0, 'a', 'b', 'c', 0, //
                                 200, 0, 0x34, 0x12, 0, 0, 0, 0};

TEST_F(PacFiles, HeadersAreLittleEndianAndStartAtEvenOffsets) {
    ASSERT_TRUE(writePacFile("a", TwoPackets));
    EXPECT_EQ(readHostFile("a"), TwoPacketsInAFile);
    EXPECT_EQ(encodePackets(TwoPackets), TwoPacketsInAFile);
    EXPECT_EQ(readPacFile("a"), TwoPackets);
    EXPECT_EQ(decodePackets(TwoPacketsInAFile), TwoPackets);
    EXPECT_EQ(decodePackets({}), Packets());
}

TEST_F(PacFiles, LastPadByteMayBeMissingButNoByteOfABody) {
    const auto cutTo = [](int size) {
        return decodePackets({TwoPacketsInAFile.begin(), TwoPacketsInAFile.begin() + size});
    };
    EXPECT_EQ(cutTo(11), Packets{TwoPackets[0]});
    // These cuts fall inside the first header, right behind it, one byte before the body's end,
    // and one byte into the second header.
    for (const int size : {7, 8, 10, 13}) {
        EXPECT_EQ(cutTo(size), std::nullopt) << size;
    }
}

TEST_F(PacFiles, SmallPacketIsFilledInTheBufferAndMustFitIt) {
    const Ref<Stream> out = fOpenStream(dos::File::create("a"), 16, StreamMode::Write);
    // The returned room lies in the stream's buffer, so it must be filled before anything else is
    // written.
    std::ranges::fill(putSmallPacket(*out, makeTag(9, 1, 2), 9).value(), 5);
    ASSERT_TRUE(putPacInclude(*out, "b") && out->flushStream());
    EXPECT_FALSE(putSmallPacket(*out, makeTag(9), 17));
    EXPECT_EQ(messages(), "nextStoreItem: item too big for stream buffer (17 > 16)\n");
    EXPECT_FALSE(out->closeStream());

    Bytes written = readHostFile("a");
    // The two good packets take 8 + 9 + 1 and 8 + 2 bytes. Whatever the refused packet left behind
    // them is cut off.
    written.resize(28);
    EXPECT_EQ(decodePackets(written), (Packets{{{9, 1, 2}, Bytes(9, 5)}, {{255}, {'b', 0}}}));
}

TEST_F(PacFiles, PlainCopyLeavesIncludesAlone) {
    Bytes bytes = encodePackets({TwoPackets[0], includePacket("missing")});
    Bytes copy(bytes.size());
    // The include names no existing file, so opening it would fail the copy.
    EXPECT_TRUE(
        copyPackets(*sOpenStream(bytes, StreamMode::Read), *sOpenStream(copy, StreamMode::Write)));
    EXPECT_EQ(copy, bytes);
}

TEST_F(PacFiles, HeaderDumpNamesTheTypesThatItIsGiven) {
    dos::File file = dos::File::create("dump");
    dumpPacketHeader({{10, 3, -1}, 98}, "list", std::nullopt, file);
    file.close();
    EXPECT_EQ(readHostText("dump"), "Packet: tag[ M=10(list), m=3, v=-1 ], numBytes 98\n");
}

TEST(MatchString, SelectsByFieldsMasksAndSense) {
    struct Case {
        const char* text;
        Tag selected;
        Tag passedOver;
    };
    // The number after a slash is a mask: 13 & 4 is 4, but 8 & 4 is 0. A key without a number
    // means 0. 266 is cut to a byte, 10, and replaces the 6 before it. In the last case M=2 is the
    // tenth item and M=3, the eleventh, is ignored.
    const std::vector<Case> cases = {
        {"M=10", {10, 1, 2}, {11}},
        {"^major=10", {11}, {10}},
        {"M=4/4", {13}, {8}},
        {"minor=3, \"v=-100\"", {1, 3, -100}, {1, 3, 100}},
        {"M=6 M=266", {10}, {6}},
        {"value=256/256\tm=", {1, 0, 257}, {1, 1, 257}},
        {"M=1 M=1 M=1 M=1 M=1 M=1 M=1 M=1 M=1 M=2 M=3", {2}, {3}},
    };
    for (const auto& [text, selected, passedOver] : cases) {
        EXPECT_TRUE(initMatch(text).value().selects(selected)) << text;
        EXPECT_FALSE(initMatch(text).value().selects(passedOver)) << text;
    }
    // The mask applies to the tag only: 5 & 4 is 4, never 5, so nothing can match.
    EXPECT_FALSE(initMatch("M=5/4").value().selects({5}));
}

TEST(MatchString, IsRefusedUnlessEveryItemHasAKnownKey) {
    for (const char* text : {"", "^", "-", "M", "Major=5", "M=1,,m=2"}) {
        EXPECT_FALSE(initMatch(text)) << text;
    }
}

} // namespace
} // namespace tools
