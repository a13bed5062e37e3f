/*
 * Checks a stream that moves fixed-size elements between a file and a buffer holding a set number
 * of them. The tests attach a file, then drain it with takeAll or fill it with putAll, and compare
 * the bytes, the messages and the exit code. One stream can be attached again and again, but the
 * file must first be wound back to be read from its start.
 */
#include "tests/tools/image/image_test.h"
#include "tools/lib/image/file_stream.h"

namespace tools {
namespace {

using namespace image_fixtures;
using namespace testing_support;
using ::testing::ElementsAre;

using FileStreams = ImageTest;

base::Bytes takeAll(FileStream& stream) {
    base::ByteWriter taken;
    // An empty element marks the end of the file.
    for (auto element = stream.takeElement(); !element.empty(); element = stream.takeElement()) {
        taken.put(element);
    }
    return taken.bytes();
}

void putAll(FileStream& stream, const base::Bytes& bytes, std::size_t size) {
    for (base::ByteReader in(bytes); in.remaining() > 0;) {
        std::ranges::copy(in.take(size), stream.takeSlot().begin());
    }
    // Without the final flush, the elements in a partly filled buffer would not reach the file.
    stream.fileFlush(FileStream::Flush::Final);
}

TEST_F(FileStreams, GivesWholeElementsAndReportsAnIncompleteLastOne) {
    const auto stream = newFileStream(4, 6);
    // With four elements to a buffer, 8 fill it exactly twice and 10 leave the third half full;
    // the 3 extra bytes are half an element and must be dropped in both cases.
    for (const std::size_t elements : {8, 10}) {
        for (const std::size_t extra : {0, 3}) {
            dos::File file = dos::File::open(put(counting(6 * elements + extra)));
            stream->attachFileStream(file);
            EXPECT_EQ(takeAll(*stream), counting(6 * elements));
            EXPECT_EQ(messages(), extra == 0 ? "" : "fileFill: extra bytes at EOF\n");
        }
    }
}

TEST_F(FileStreams, HookSeesEveryBufferfulInBothDirections) {
    std::vector<std::size_t> counts;
    const auto stream = newFileStream(256, 4);
    stream->setHook([&](base::ByteSpan bytes, std::size_t count) {
        counts.push_back(count);
        // Writing flips the first byte of each bufferful and reading flips it back, so the data
        // returns unchanged only if both directions split it alike.
        bytes.front() ^= 0xFF;
    });
    dos::File file = dos::File::create(Output);
    stream->attachFileStream(file);
    putAll(*stream, counting(1200), 4);
    EXPECT_EQ(written().at(1024), 0xFF);

    file.seek(0);
    stream->attachFileStream(file);
    EXPECT_EQ(takeAll(*stream), counting(1200));
    // 1200 bytes are 300 elements, one full buffer of 256 and a rest of 44.
    EXPECT_THAT(counts, ElementsAre(256, 44, 256, 44));
}

TEST_F(FileStreams, LimitCutsWritingAndEndsTheProgramOnReading) {
    const auto stream = newFileStream(4, 2);
    dos::File file = dos::File::create(Output);
    stream->attachFileStream(file, 5);
    putAll(*stream, counting(12), 2);
    EXPECT_EQ(messages(), "fileFlush: Attempt to write past EOS\n");
    // The limit counts elements, so 5 of them make 10 bytes and the sixth is left out.
    EXPECT_EQ(written(), counting(10));

    file.seek(0);
    stream->attachFileStream(file, 3);
    for (const int first : {0, 2, 4}) {
        EXPECT_THAT(stream->takeElement(), ElementsAre(first, first + 1));
    }
    EXPECT_EQ(exitCodeOf([&] { stream->takeElement(); }), 1);
    EXPECT_EQ(messages(), "fileFill: attempt to read past EOS\n");
}

TEST_F(FileStreams, FailingFileEndsTheProgram) {
    const auto stream = newFileStream(256, 4);
    // On Linux each write to this device fails for lack of space. Two elements do not fill the
    // buffer, so the error appears at the final flush.
    dos::File full = dos::File::append("/dev/full");
    stream->attachFileStream(full);
    EXPECT_EQ(exitCodeOf([&] { putAll(*stream, counting(8), 4); }), 1);
    EXPECT_EQ(messages(), "fileFlush: write error (8 bytes)\n");

    dos::File writeOnly = dos::File::append(Output);
    stream->attachFileStream(writeOnly);
    EXPECT_EQ(exitCodeOf([&] { stream->takeElement(); }), 1);
    EXPECT_EQ(messages(), "fileFill: read error\n");
}

TEST_F(FileStreams, RefusesAnEmptyBuffer) {
    EXPECT_FALSE(newFileStream(0, 4));
    EXPECT_EQ(messages(), "setBuffer: size <= 0\n");
}

} // namespace
} // namespace tools
