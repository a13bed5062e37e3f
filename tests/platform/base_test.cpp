/*
 * Pins down the byte order and bounds of binary records, the rounding of halves, and the splitting
 * of text into lines.
 */
#include <gmock/gmock.h>

#include "platform/base/bytes.h"
#include "platform/base/rounding.h"
#include "platform/base/text.h"

namespace {

using ::testing::ElementsAre;

TEST(Bytes, AreWrittenLeastSignificantFirstWithZerosInGaps) {
    base::ByteWriter writer;
    // Going back to offset 2 overwrites one byte of the gap and keeps what follows. Text is cut or
    // filled with zeros to its given length.
    writer.i16(-2).seek(4).f32(1.0F).text("abcd", 3).text("e", 2).seek(2).u8(7);
    EXPECT_THAT(writer.bytes(),
                ElementsAre(0xFE, 0xFF, 7, 0, 0, 0, 0x80, 0x3F, 'a', 'b', 'c', 'e', 0));
}

TEST(Bytes, AreNeverReadPastTheirEnd) {
    const base::Bytes bytes{0x34, 0x12, 'a', 'b', 'c'};
    base::ByteReader reader(bytes);
    EXPECT_EQ(reader.u16(), 0x1234);
    // Only three bytes are left. The failed read must not move the position, or the text after it
    // would be incomplete.
    EXPECT_THROW(reader.u32(), base::OutOfBytes);
    EXPECT_EQ(reader.text(3), "abc");
    EXPECT_THROW(reader.seek(6), base::OutOfBytes);
}

TEST(Rounding, TakesHalvesToEven) {
    for (const auto& [value, rounded] :
         {std::pair{0.5L, 0}, {1.5L, 2}, {2.5L, 2}, {-2.5L, -2}, {2.51L, 3}}) {
        EXPECT_EQ(base::roundHalfEven(value), rounded);
    }
}

TEST(Text, LinesEndWithEitherConventionAndAtCtrlZ) {
    EXPECT_THAT(base::splitLines("a\r\n\nb\nc\x1A"
                                 "d"),
                ElementsAre("a", "", "b", "c"));
}

} // namespace
