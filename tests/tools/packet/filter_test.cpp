/*
 * Runs packet filters over small files and compares the packets that come out with those expected.
 * Each test writes its input, builds a filter from the file names and perhaps a match string, and
 * passes it to run(), which filters, closes and decodes the output. Packets are told apart by
 * their bodies, and the handlers from replaceBy() leave an empty packet as a mark of which action
 * was chosen. The names "in" and "out" are shared by the helpers, so a filter must write to "out"
 * for run() to see its result.
 */
#include <gmock/gmock.h>

#include "tests/tools/packet/model_fixtures.h"
#include "tests/tools/support/tool_fixture.h"
#include "tools/lib/packet/pac_file.h"
#include "tools/lib/packet/packet_filter.h"

namespace tools {
namespace {

using namespace testing_support;
using base::Bytes;
using ::testing::StartsWith;

// The body repeats the major type, so that bytes of one packet turning up in another are noticed.
// The default size is odd and needs a pad byte.
Packet packet(int major, std::size_t size = 3) {
    return {makeTag(major), Bytes(size, static_cast<std::uint8_t>(major))};
}

class Filter : public QuietToolTest {
protected:
    static void write(const char* path, const Packets& packets) {
        writeHostFile(path, encodePackets(packets));
    }

    // What a filter of "in" leaves in "out"; nothing when it fails.
    static std::optional<Packets> run(Ref<PacketFilter> filter,
                                      std::span<const Action> actions = {}) {
        // Freeing can fail as well, so its result counts. It must come second, since it takes the
        // filter away.
        if (!filter->filterPackets(actions) || !freePacketFilter(std::move(filter))) {
            return std::nullopt;
        }
        // The last packet must be padded too.
        EXPECT_EQ(std::filesystem::file_size("out") % 2, 0);
        return decodePackets(readHostFile("out"));
    }

    // Puts an empty packet of that major type in place of the one that it is given.
    static PacketHandler replaceBy(int major) {
        return [major](Stream& source, Stream* output, const PacketHeader& header) {
            // The body has to be consumed although nothing of it is used; otherwise its bytes
            // would be read as the next header.
            return source.skipItem(header.numBytes) && putPacket(*output, makeTag(major), {});
        };
    }
};

TEST_F(Filter, CopiesBodiesOfAnySizeWithPadBytesAtTheBuffersEnd) {
    // The first packet ends at byte 4095, with its pad as byte 4096. The third is longer than two
    // buffers.
    const Packets packets = {packet(1, 4087), packet(2, 0), packet(3, 10'001), packet(4, 1)};
    write("in", packets);
    EXPECT_EQ(run(newPacketFilter("in", "out")), packets);
}

TEST_F(Filter, SelectedPacketGoesToTheFirstActionThatFits) {
    write("in", {packet(1), packet(2), packet(3), packet(4)});
    // Packet 2 fits both actions and goes to the first. Packet 3 is excluded by the match string,
    // so it is copied although AnyPacket would take it.
    const std::vector<Action> actions = {{ofMajor(2), replaceBy(20)}, {AnyPacket, replaceBy(99)}};
    EXPECT_EQ(run(newPacketFilter("in", "out", "^M=3"), actions),
              (Packets{packet(99, 0), packet(20, 0), packet(3), packet(99, 0)}));
}

TEST_F(Filter, UnhandledPacketsCanBeSkipped) {
    write("in", {packet(1, 9001), packet(2), packet(3)});
    Ref<PacketFilter> filter = newPacketFilter("in", "out");
    filter->copyNoMatchPackets(false);
    const std::vector<Action> actions = {{ofMajor(2), replaceBy(20)}};
    EXPECT_EQ(run(std::move(filter), actions), Packets{packet(20, 0)});
}

TEST_F(Filter, IncludesAreReadInPlaceAlsoFromPacpathAndTwice) {
    std::filesystem::create_directory("lib");
    setenv("PACPATH", "lib", 1);
    // "c" exists only in "lib". It is read twice, which is no cycle because the first reading has
    // ended, and the empty name adds nothing.
    write("in", {includePacket("bb"), packet(1), includePacket(""), includePacket("c")});
    write("bb", {packet(2), includePacket("c"), packet(3)});
    write("lib/c", {packet(4)});
    EXPECT_EQ(run(newPacketFilter("in", "out")),
              (Packets{packet(2), packet(4), packet(3), packet(1), packet(4)}));

    Ref<PacketFilter> filter = newPacketFilter("bb", "out");
    filter->expandIncludes(false);
    EXPECT_EQ(run(std::move(filter)), (Packets{packet(2), includePacket("c"), packet(3)}));
}

TEST_F(Filter, DamagedInputFailsWithAMessage) {
    write("loop", {includePacket("./in")});
    writeHostFile("cut", Bytes{1, 0, 0});
    const auto including = [](const std::string& name) {
        return encodePackets({includePacket(name)});
    };
    // "./in" is recognised as "in" despite its spelling. /dev/zero would never end, so it is
    // refused unread. The cut file holds 3 bytes but reports 8, because none were in the buffer
    // when the header was asked for. The sizes in the last two cases are -1 and 2147483647, the
    // greatest that passes as a size.
    const std::vector<std::pair<Bytes, const char*>> cases = {
        {including("none"), "openFD: Cannot open file 'none'\n"},
        {including("loop"), "pacInclude: './in' includes itself\n"},
        {including("out"), "pacInclude: 'out' is both input and output\n"},
        {including("/dev/zero"), "pacInclude: '/dev/zero' is not a file\n"},
        {including(std::string(4096, 'x')), "nextFetchItem: item too big"},
        {including("cut"), "nextFetchItem: premature EOF (8 bytes requested)\n"},
        {{255, 0, 0, 0, 2, 0, 0, 0}, "filterPackets: premature EOF\n"},
        {{1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}, "getPacketHeader: illegal numBytes (-1)\n"},
        {{1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F}, "copyItem: premature EOF\n"},
    };
    for (const auto& [bytes, message] : cases) {
        writeHostFile("in", bytes);
        EXPECT_EQ(run(newPacketFilter("in", "out")), std::nullopt) << message;
        EXPECT_THAT(messages(), StartsWith(message));
    }
}

} // namespace
} // namespace tools
