/*
 * Drives streams over files, pipes and memory with a buffer of just 16 bytes, so that short inputs
 * already cross its end. Most input counts up from 0, which makes a byte's value its position and
 * shows lost or repeated bytes. Failures are checked twice, by the result of the call and by the
 * text collected in messages(), which starts afresh after each look.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "tests/tools/support/tool_fixture.h"
#include "tools/lib/packet/stream.h"

namespace tools {
namespace {

using namespace testing_support;
using base::Bytes;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

class Streams : public QuietToolTest {
protected:
    static Ref<Stream> reading(const Bytes& bytes, int bufferSize = 16) {
        writeHostFile("in", bytes);
        return fOpenStream(dos::File::open("in"), bufferSize, StreamMode::Read);
    }

    static Ref<Stream> readingPipe(const Bytes& bytes) {
        std::array<int, 2> ends{};
        EXPECT_EQ(pipe(ends.data()), 0);
        // Nobody reads yet, so the bytes must fit into the pipe or this call would block for good.
        EXPECT_EQ(write(ends[1], bytes.data(), bytes.size()), std::ssize(bytes));
        dos::File file = dos::File::open(formatted("/dev/fd/%d", ends[0]));
        // The stream holds the pipe through its own opened file. Were the writing end left open
        // here, a reader would wait for more instead of seeing the end.
        std::ranges::for_each(ends, close);
        return fOpenStream(std::move(file), 16, StreamMode::Read);
    }

    static Ref<Stream> writing(std::string_view path = "out") {
        return fOpenStream(dos::File::create(path), 16, StreamMode::Write);
    }
};

TEST_F(Streams, ItemsOfEverySizePassInOrder) {
    // The sizes from 1 to 40 add up to 820. They run from well inside the buffer to more than
    // twice its length.
    const Bytes bytes = counting(820);
    const Ref<Stream> in = reading(bytes);
    const Ref<Stream> out = writing();
    for (std::size_t size = 1; size <= 40; ++size) {
        Bytes item(size);
        ASSERT_TRUE(size % 3 == 0 ? in->copyItem(*out, size)
                                  : in->fetchItem(item) && out->storeItem(item));
    }
    EXPECT_EQ(in->totBytes(), 820);
    EXPECT_EQ(out->totBytes(), 820);
    // Running out between two items is a normal end, so there is no byte but no failure either.
    EXPECT_FALSE(in->fillBuf());
    EXPECT_FALSE(in->failed());
    EXPECT_TRUE(out->closeStream());
    EXPECT_EQ(readHostFile("out"), bytes);
    EXPECT_EQ(messages(), "");
}

TEST_F(Streams, ItemAcrossTheBuffersEndLiesTogetherAndStaysUntilConsumed) {
    const Ref<Stream> in = reading(counting(40));
    ASSERT_TRUE(in->nextFetchItem(14));
    in->consume(14);
    // Only bytes 14 and 15 are left in the buffer. They must be joined with the next two, since
    // the caller gets one piece of memory.
    EXPECT_THAT(in->nextFetchItem(4).value(), ElementsAre(14, 15, 16, 17));
    // Looking at an item does not consume it, so byte 14 is still the next one.
    EXPECT_EQ(in->fillBuf(), 14);
    EXPECT_FALSE(in->nextFetchItem(17));
    EXPECT_EQ(messages(), "nextFetchItem: item too big for stream buffer (17 > 16)\n");
    // Bytes remain in the file, but after a failure the stream gives out nothing more.
    EXPECT_FALSE(in->fillBuf());
}

TEST_F(Streams, EndInsideAnItemIsReportedWithADump) {
    const Ref<Stream> in = reading(counting(19));
    ASSERT_TRUE(in->nextFetchItem(16));
    in->consume(14);
    // Two bytes are left in the buffer, so 6 more are needed, and the file has only 3. The dump
    // shows the same state: bufCnt 2, and totBytes 14 for what was consumed.
    EXPECT_FALSE(in->nextFetchItem(8));
    EXPECT_TRUE(in->failed());
    EXPECT_THAT(messages(), ::testing::MatchesRegex(
                                "nextFetchItem: premature EOF \\(6 bytes requested\\)\n"
                                "stream 0x.*:\n\tflags:\t0x52\n\tbufBase:\t0x.*\n\tbufPtr:\t0x.*\n"
                                "\tbufSize:\t16\n\tbufCnt:\t2\n\tcutOff:\t16\n\ttotBytes:\t14\n"
                                "\tfd:\t[0-9]+\n"));

    Bytes item(30);
    EXPECT_FALSE(reading(counting(19))->fetchItem(item));
    EXPECT_THAT(messages(), StartsWith("fetchItem: premature EOF (30 bytes requested)\nstream"));
    EXPECT_FALSE(reading(counting(16))->copyItem(*writing(), 17));
    EXPECT_EQ(messages(), "copyItem: premature EOF\n");
}

TEST_F(Streams, SkippingNoticesAMissingByteInFilesAndPipes) {
    for (const bool piped : {false, true}) {
        const Ref<Stream> in = piped ? readingPipe(counting(100)) : reading(counting(100));
        EXPECT_EQ(in->fillBuf(), 0);
        EXPECT_TRUE(in->skipItem(3));
        EXPECT_TRUE(in->skipItem(50));
        // 1 + 3 + 50 bytes have gone, so the next one is number 54 and the total becomes 55. That
        // leaves 45, one fewer than the skip below wants. A file can be positioned beyond its end
        // without an error, so the missing byte has to be looked for.
        EXPECT_EQ(in->fillBuf(), 54);
        EXPECT_EQ(in->totBytes(), 55);
        EXPECT_FALSE(in->skipItem(46));
        EXPECT_THAT(messages(), HasSubstr("premature EOF"));
    }
}

TEST_F(Streams, FilesSeekEitherWay) {
    const Ref<Stream> in = reading(counting(100));
    EXPECT_EQ(in->fillBuf(), 0);
    // Counted from the bytes consumed, not from how far the file has been read into the buffer: 1
    // + 40 is 41.
    EXPECT_EQ(in->seekStream(40, Whence::Current), 41);
    EXPECT_EQ(in->fillBuf(), 41);
    EXPECT_EQ(in->seekStream(7, Whence::Start), 7);
    EXPECT_EQ(in->fillBuf(), 7);
    // The position is 8 by now, and 8 - 9 gives the -1 of the message.
    EXPECT_FALSE(in->seekStream(-9, Whence::Current));
    EXPECT_EQ(messages(), "seekStream: file seek error (-1)\n");

    const Ref<Stream> out = writing();
    // The three stored bytes must reach the file before the seek, or they would land behind
    // position 1. flushBuf() then puts a single byte over the second.
    EXPECT_TRUE(out->storeItem(counting(3)) && out->seekStream(1, Whence::Start) &&
                out->flushBuf(9) && out->closeStream());
    EXPECT_THAT(readHostFile("out"), ElementsAre(0, 9, 2));
}

TEST_F(Streams, PipesSeekForwardOnly) {
    // A new pipe for each attempt, so that the second is not refused just because the first
    // failed.
    EXPECT_FALSE(readingPipe(counting(9))->seekStream(1, Whence::Start));
    EXPECT_FALSE(readingPipe(counting(9))->seekStream(-1, Whence::Current));
    EXPECT_EQ(messages(), "pipeSeek: cannot seek relative to stream begin\n"
                          "pipeSeek: cannot seek backwards (-1)\n");
}

TEST_F(Streams, StringsHaveAFixedEnd) {
    Bytes memory(4);
    const Ref<Stream> out = sOpenStream(memory, StreamMode::Write);
    EXPECT_TRUE(out->storeItem(counting(3)));
    // One byte would still fit, but an item is stored whole or not at all. The single byte after
    // it is refused as well, because the stream has failed; the last byte of the memory therefore
    // stays 0.
    EXPECT_FALSE(out->storeItem(counting(2)));
    EXPECT_FALSE(out->flushBuf(9));

    const Ref<Stream> in = sOpenStream(memory, StreamMode::Read);
    EXPECT_EQ(in->seekStream(2, Whence::Current), 2);
    EXPECT_THAT(in->nextFetchItem(2).value(), ElementsAre(2, 0));
    // The end itself is not a valid position: in 4 bytes, 3 is the last.
    EXPECT_FALSE(in->seekStream(4, Whence::Start));
    EXPECT_EQ(messages(), "nextStoreItem: attempt to write past EOS\n"
                          "seekStream: (4) not in string\n");
}

TEST_F(Streams, FullDiskShowsAtTheLatestWhenClosing) {
    const Ref<Stream> small = writing("/dev/full");
    // The byte only goes into the buffer, so the full disk is not noticed until closing writes it
    // out. The large item below exceeds the buffer and fails at once.
    EXPECT_TRUE(small->flushBuf(1));
    EXPECT_FALSE(small->closeStream());
    EXPECT_FALSE(writing("/dev/full")->storeItem(Bytes(1 << 20)));
    EXPECT_EQ(messages(), "flushStream: file write error\nstoreItem: error writing stream\n");
}

TEST_F(Streams, MisuseIsReported) {
    // The messages are compared in one piece, so they follow the order of these calls.
    EXPECT_FALSE(fOpenStream(std::nullopt, 16, StreamMode::Read));
    EXPECT_FALSE(reading({}, 0));
    EXPECT_FALSE(sOpenStream(4, StreamMode{}));
    EXPECT_FALSE(reading({})->flushStream());
    EXPECT_FALSE(writing()->fillBuf());
    EXPECT_FALSE(writing()->storeItem({}));
    EXPECT_EQ(messages(), "fOpenStream: bad file descriptor (-1)\n"
                          "fOpenStream: buffer size <= 0 (0)\n"
                          "newStream: unknown r/w mode (0)\n"
                          "flushStream: not a write stream\n"
                          "readStream: not an input stream\n"
                          "storeItem: item size is zero\n");
}

} // namespace
} // namespace tools
