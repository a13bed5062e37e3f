/*
 * Feeds bytes written by hand to sequor's decoders for run sheets, paths and light keys, and
 * counts numbered files through Archive. The ByteWriter seeks to an offset and puts a value there,
 * so the offsets in the tests spell out the file layouts. Values that a decoder can use must come
 * out in the right fields; damaged files must end in a Refusal that names them, except for a path
 * file with another mark at byte 2, which simply gives no path.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "apps/sequor/files/archive.h"
#include "apps/sequor/files/run_sheet.h"
#include "tests/apps/sequor/fixtures.h"
#include "tests/support/pc.h"

namespace sequor {
namespace {

using base::ByteWriter;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

base::ByteView Text(std::string_view text) { return base::asBytes(text); }

// A power of two as a 6-byte real.
base::Bytes TwoToThe(std::uint8_t power) { return ByteWriter().u8(129 + power).zeros(5).bytes(); }

TEST(RunSheetFile, EveryFieldIsReadFromItsOffset) {
    // Effects records start at 6202 and are 110 bytes long. The second is used, so that a wrong
    // record size shows.
    constexpr int SecondEffects = 6202 + 110;
    ByteWriter bytes;
    // These are the counts of models, backgrounds, lights and cameras. The -3 must be read as no
    // lights.
    bytes.seek(2).i16(2).i16(1).i16(-3).i16(1);
    // A name takes 13 bytes, a length and up to 12 characters, so the second model's fields lie at
    // 53, 66 and 79. "leftover" is beyond the length of 4 and must be ignored.
    bytes.seek(53).put(Text("\4CUBEleftover\4LINE")).seek(79).put(Text("\4META"));
    bytes.seek(92).i16(3).i16(48);
    // \14 is octal for 12, the longest name that fits.
    bytes.seek(1558).put(Text("\3SKY")).seek(4654).put(Text("\14TWELVELETTER\3AIM"));
    bytes.seek(4695).i16(60);
    bytes.seek(SecondEffects).i16(4).i16(1).seek(SecondEffects + 28);
    for (std::uint8_t power = 0; power < 5; ++power) {
        bytes.put(TwoToThe(power));
    }
    // The field holding 16 is a single byte. The 99 after it would spoil the value if two were
    // read.
    bytes.i16(11).i16(12).i16(13).i16(14).seek(SecondEffects + 70).i16(15).u8(16).u8(99);
    bytes.seek(SecondEffects + 78).i16(17).seek(SecondEffects + 86);
    bytes.put(TwoToThe(5)).put(TwoToThe(6)).put(TwoToThe(7)).seek(11'890);

    const RunSheet sheet = DecodeRunSheet(Text("\1\4WALKleftover"), bytes.bytes());

    EXPECT_EQ(sheet.SequenceName, "WALK");
    ASSERT_EQ(sheet.Models.size(), 2U);
    EXPECT_THAT(sheet.Models[1], testing::FieldsAre("CUBE", "LINE", "META", 3, 48));
    EXPECT_THAT(sheet.Backgrounds, ElementsAre(testing::FieldsAre("SKY", "", "", 0, 0)));
    EXPECT_TRUE(sheet.Lights.empty());
    EXPECT_THAT(sheet.Cameras, ElementsAre(testing::FieldsAre("TWELVELETTER", "AIM", "", 0, 60)));
    EXPECT_THAT(sheet.Effects[1], testing::FieldsAre(4, 1, ElementsAre(1, 2, 4), 8, 16, 11, 12, 13,
                                                     14, 15, 16, 17, ElementsAre(32, 64, 128)));
    EXPECT_EQ(HighestLastFrame(sheet), 60);
}

// Leading blanks are allowed, trailing ones are not. 4294967297 is 2 to the 32nd plus 1 and would
// come out as 1 if it wrapped round.
TEST(RunSheetFile, TextThatIsNoNumberCountsAsZero) {
    for (const auto& [text, number] : std::vector<std::pair<std::string, int>>{{"  12", 12},
                                                                               {"+3", 3},
                                                                               {"-3", -3},
                                                                               {"12a", 0},
                                                                               {"1 ", 0},
                                                                               {"", 0},
                                                                               {"4294967297", 0}}) {
        EXPECT_EQ(TextToInt(text), number) << text;
    }
}

// Three keys and ten frames: 378 bytes, which is no multiple of 128.
ByteWriter PathBytes(std::uint8_t mode) {
    ByteWriter bytes;
    bytes.seek(2).u8(4).seek(10).u16(3).seek(14).u8(mode).seek(16).f32(0.5).seek(32).f32(0.25);
    // The second key starts at 78 with six floats and two integers, of which the 7 is its frame
    // number for retiming.
    bytes.seek(42).u16(10).seek(78).f32(1).f32(2).f32(3).f32(4).f32(5).f32(6).i16(-1).i16(7);
    // Frames are 24 bytes each from 138, so the tenth starts at 138 + 9 * 24 = 354, and its last
    // float at 374 ends the file.
    bytes.seek(138).f32(8).seek(354).f32(9).seek(374).f32(10);
    return bytes;
}

TEST(PathFile, IsReadToItsLastByte) {
    const PathFile path = DecodePathFile(PathBytes(1).bytes(), "a.pth").value();
    EXPECT_THAT(path.Keys, ElementsAre(Pose{}, Pose{{1, 2, 3}, {4, 5, 6}}, Pose{}));
    EXPECT_THAT(path.Retiming.EaseCoefficients, ElementsAre(0.5, 0, 0, 0, 0.25));
    ASSERT_EQ(path.Precomputed.size(), 10U);
    EXPECT_EQ(path.Precomputed.front(), (Pose{{8, 0, 0}}));
    EXPECT_EQ(path.Precomputed.back(), (Pose{{9, 0, 0}, {0, 0, 10}}));

    // The mode picks which retiming data is kept: in mode 2 the ease values are still in the bytes
    // but must come out as zero.
    EXPECT_THAT(
        DecodePathFile(PathBytes(2).bytes(), "a.pth")->Retiming,
        testing::FieldsAre(RetimingMode::KeyFrames, testing::Each(0), ElementsAre(0, 7, 0)));
    EXPECT_EQ(DecodePathFile(PathBytes(3).bytes(), "a.pth")->Retiming.Mode, RetimingMode::None);
}

TEST(PathFile, DamageIsRefusedByName) {
    EXPECT_FALSE(DecodePathFile(PathBytes(0).seek(2).u8(3).bytes(), "a.pth"));

    // The first case announces eleven frames where there is room for ten.
    const std::vector<std::pair<ByteWriter, std::string>> cases{
        {PathBytes(0).seek(42).u16(11), "a.pth  is not in current format"},
        {ByteWriter(), "a.pth  is not in current format"},
        {PathBytes(0).seek(10).u16(51), "a.pth  has more than 50 key points"},
        {PathBytes(0).seek(42).u16(601), "a.pth  has more than 600 frames"},
        {PathBytes(0).seek(354).f32(std::numeric_limits<float>::quiet_NaN()),
         "a.pth  gives a number"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { DecodePathFile(each.first.bytes(), "a.pth"); },
                    ThrowsMessage<Refusal>(HasSubstr(each.second)));
    }
}

// Bodies of 100 and 200 bytes put the second packet at 108 and the third at 316.
ByteWriter LightKeyBytes() {
    ByteWriter bytes;
    // Table colours lie 18 bytes apart: number 0 at 76, number 1 at 94.
    bytes.seek(4).u32(100).seek(76).u8(1).u8(2).u8(3).seek(94).u8(4).u8(5).u8(6);
    bytes.seek(108 + 4).u32(200).seek(108 + 20).u16(2);
    // The -1 fills a float that is not part of the position, and the second light follows 24 bytes
    // after the first.
    bytes.seek(108 + 90).f32(10).f32(20).f32(-1).f32(30).seek(108 + 114).f32(40);
    // The first light uses colour 1 and the second colour 0, the reverse of the table's order.
    bytes.seek(316 + 72).u16(1).seek(316 + 84).u16(0);
    return bytes;
}

TEST(LightKeyFile, ColoursComeThroughTheTableAndOnlyInfiniteLightsHavePositions) {
    EXPECT_THAT(DecodeLightKeyFile(LightKeyBytes().bytes(), LightKind::Infinite, "a1.LIT"),
                ElementsAre(Light{LightKind::Infinite, {10, 20, 30}, {4, 5, 6}},
                            Light{LightKind::Infinite, {40, 0, 0}, {1, 2, 3}}));
    EXPECT_EQ(DecodeLightKeyFile(LightKeyBytes().bytes(), LightKind::Local, "a1.LLT").at(0),
              (Light{LightKind::Local, {}, {4, 5, 6}}));

    const base::Bytes wildIndex = LightKeyBytes().seek(316 + 72).u16(500).bytes();
    EXPECT_THAT([&] { DecodeLightKeyFile(wildIndex, LightKind::Local, "a1.LLT"); },
                ThrowsMessage<Refusal>("a1.LLT  is not in current format"));
}

TEST(Archive, CountsMetaSequencesOfEveryLengthAndStopsAt601) {
    const testing_support::Pc pc;
    const Archive archive(fixtures::ArchiveDir);
    const auto add = [&](int number) {
        testing_support::writeHostFile(pc.home() / "d/ar" / ("m" + std::to_string(number) + ".pm"),
                                       "");
    };
    // Counting starts at file 1, so a lone m2.pm counts for nothing. It has to go before the loop,
    // or the first count would be 2.
    add(2);
    EXPECT_EQ(archive.CountMetaSequenceFrames("M"), 0);
    std::filesystem::remove(pc.home() / "d/ar/m2.pm");

    for (int count = 1; count <= 604; ++count) {
        add(count);
        // Counting after every new file would be slow, so the checks keep to short sequences, the
        // surroundings of multiples of 75, and the end, where the count must stay at 601.
        if (count < 40 || count % 75 <= 2 || count % 75 == 74 || count > 597) {
            ASSERT_EQ(archive.CountMetaSequenceFrames("M"), std::min(count, 601));
        }
    }
}

} // namespace
} // namespace sequor
