/*
 * Checks the 6-byte real, number formatting, the palette and upper-casing by calling them
 * directly, with no simulated PC. Expected values are exact, down to single bits and bytes,
 * because the real's layout has to match stored data.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "frontend/common/number_text.h"
#include "frontend/common/palette.h"
#include "frontend/common/real48.h"
#include "frontend/common/runtime_error.h"
#include "frontend/common/text.h"

namespace frontend {
namespace {

// Matches a callable that throws a run-time error of this number: 205 for overflow, 207 for an
// invalid operation.
auto FailsWith(int number) {
    return testing::Throws<RuntimeError>(testing::Property(&RuntimeError::Number, number));
}

TEST(Real48, HasItsSixByteLayout) {
    // The first byte is the exponent plus 129, and the last holds the sign above the top fraction
    // bits; the leading 1 is not stored. -0.75 is -1.5 / 2, so 128 is followed by a half, 40, with
    // the sign bit: C0.
    const std::vector<std::pair<long double, base::Bytes>> cases{
        {0, {0, 0, 0, 0, 0, 0}},
        {1, {0x81, 0, 0, 0, 0, 0}},
        {-0.75, {0x80, 0, 0, 0, 0, 0xC0}},
        {10, {0x84, 0, 0, 0, 0, 0x20}},
        {1 + 0x1p-39L, {0x81, 1, 0, 0, 0, 0}},
        {0x1p-128L, {1, 0, 0, 0, 0, 0}},
        {0x1p127L - 0x1p87L, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
    };
    for (const auto& [value, bytes] : cases) {
        base::ByteWriter writer;
        Real48(value).Write(writer);
        EXPECT_EQ(writer.bytes(), bytes) << value;
        base::ByteReader reader(bytes);
        EXPECT_EQ(Real48::Read(reader), value);
    }
    // A zero exponent means zero whatever follows, yet all six bytes must be consumed.
    const base::Bytes zeroWithLeftovers{0, 1, 2, 3, 4, 0x85};
    base::ByteReader reader(zeroWithLeftovers);
    EXPECT_EQ(Real48::Read(reader), 0);
    EXPECT_EQ(reader.remaining(), 0);
}

TEST(Real48, RoundsEveryStoreToEven) {
    // The distance between neighbouring values from 1 to 2; half of it is a tie.
    constexpr long double Unit = 0x1p-39L;
    EXPECT_EQ(Real48(1 + Unit / 2), 1);
    EXPECT_EQ(Real48(1 + Unit * 3 / 2), 1 + 2 * Unit);
    EXPECT_EQ(Real48(1 + Unit / 2 + 0x1p-63L), 1 + Unit); // a detour through double would lose it
    EXPECT_EQ(Real48(-2 + Unit / 4), -2);
    EXPECT_EQ(Real48(0x1p-129L), 0);
}

TEST(Real48, RefusesWhatItCannotHold) {
    // The largest value is 2^127 - 2^87. This one lies above it and would round up to 2^127.
    EXPECT_THAT([] { return Real48(0x1p127L - 0x1p80L); }, FailsWith(205));
    EXPECT_THAT([] { return Real48(-HUGE_VALL); }, FailsWith(205));
    EXPECT_THAT([] { return Real48(std::nanl("")); }, FailsWith(207));
    EXPECT_THAT([] { return Round(3e9); }, FailsWith(207));
}

TEST(NumberText, IsFixedPointAndRightAligned) {
    EXPECT_EQ(RealToText(2.25, 7, 2), "   2.25");
    // The width is a minimum: a longer number is written in full.
    EXPECT_EQ(RealToText(-16384, 3, 2), "-16384.00");
    EXPECT_EQ(RealToText(99999999, 0, 0), "99999999");
    EXPECT_EQ(RealToText(1.999999, 0, 2), "2.00");
    EXPECT_EQ(FixedPointText(-0.0, 0, 1), "0.0");
}

TEST(Palette, HasFixedColoursCubeRampAndExtras) {
    const SuitePalette palette = BuildPalette();
    // The cube starts at 16 in steps of 51, with red fastest: one step of green is 6 entries on,
    // at 22, and one of blue 36 on, at 52.
    const std::vector<std::pair<int, base::Rgb>> entries{
        {6, {128, 128, 96}},    {17, {51, 0, 0}},       {22, {0, 51, 0}},
        {52, {0, 0, 51}},       {231, {255, 255, 255}}, {238, {67, 67, 67}},
        {243, {122, 122, 122}}, {256, {159, 127, 63}},  {262, {255, 255, 213}},
    };
    for (const auto& [index, colour] : entries) {
        EXPECT_EQ(palette[index], colour) << index;
    }
}

TEST(UpCase437, KnowsAccentedLetters) {
    std::string text = "az{\x80\x81\x84\x94\xA4\xA7\xA8";
    std::ranges::transform(text, text.begin(), UpCase437);
    // Letters without a capital in code page 437 are not all left alone: A7 becomes a plain O.
    EXPECT_EQ(text, "AZ{\x80\x9A\x8E\x99\xA5O\xA8");
}

} // namespace
} // namespace frontend
