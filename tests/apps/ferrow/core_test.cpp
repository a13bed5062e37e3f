// The arithmetic and the names behind the dialogs.

#include <gtest/gtest.h>

#include "apps/ferrow/core/batch_listing.h"
#include "apps/ferrow/core/sequence.h"
#include "apps/ferrow/core/texture_samples.h"
#include "apps/ferrow/core/transparency.h"
#include "tests/apps/ferrow/images.h"
#include "tests/support/host.h"

namespace ferrow {
namespace {

using base::Bytes;
using fixtures::Image6rn;

// Frame 9 plus index 991 is 1000: the width of 3 pads short numbers but does not cut longer ones.
// Without a range the name stays bare. Only digits at the end are stripped, so the 4 in "b4ll12"
// stays, and a name of digits alone becomes empty.
TEST(Sequence, NamesItsFiles) {
    const Sequence balls{"ball", FrameRange{9, 1000}};
    EXPECT_EQ(balls.NameAt(1), "ball10");
    EXPECT_EQ(balls.NameAt(0, 3), "ball009");
    EXPECT_EQ(balls.NameAt(991, 3), "ball1000");
    EXPECT_EQ(Sequence{"ball"}.NameAt(0), "ball");
    EXPECT_EQ(StripFrameNumber("b4ll12"), "b4ll");
    EXPECT_EQ(StripFrameNumber("1990"), "");
}

// Five names over frames 1 to 3 move by half a frame: 1, 1.5, 2, 2.5, 3. Both halves go to the
// even 2. A range may run backwards, and a single name takes the last frame, not the first.
TEST(Sequence, SpreadsItsFramesEvenlyWithHalvesToEven) {
    const auto spread = [](FrameRange frames, int count) {
        std::string names;
        for (int index = 0; index < count; ++index) {
            names += Sequence{" ", frames}.NameSpread(index, count);
        }
        return names;
    };
    EXPECT_EQ(spread({1, 10}, 4), " 1 4 7 10");
    EXPECT_EQ(spread({1, 3}, 5), " 1 2 2 2 3");
    EXPECT_EQ(spread({5, 1}, 3), " 5 3 1");
    EXPECT_EQ(spread({2, 8}, 1), " 8");
}

// The values fit a rounding of the part taken away: 10 percent of 255 is 25.5, which becomes 26
// and leaves 229, while 30 percent is 76.5, which becomes 76 and leaves 179.
TEST(Transparency, RoundsHalvesToEven) {
    EXPECT_EQ(OpacityOf(0), 255);
    EXPECT_EQ(OpacityOf(10), 229);
    EXPECT_EQ(OpacityOf(30), 179);
    EXPECT_EQ(OpacityOf(100), 0);

    // The middle of the fade from 255 to 0 is 127.5, hence 128. For black, from 0 to 2, the steps
    // 0.5 and 1.5 become 0 and 2.
    const std::vector<Opacities> fade = {{255, 0}, {191, 0}, {128, 1}, {64, 2}, {0, 2}};
    for (int index = 0; index < 5; ++index) {
        EXPECT_EQ(InterpolateOpacities({255, 0}, {0, 2}, index, 5), fade[index]) << index;
    }
    // A single frame takes the first opacities, unlike a single spread name, which takes the last
    // frame.
    EXPECT_EQ(InterpolateOpacities({255, 0}, {0, 2}, 0, 1), fade[0]);
}

// Each line has a black run and two that differ from black by 1 in one channel, which must count
// as not black. With 162,000 bytes of runs and one path for both input and output, reading and
// writing meet in the same file.
TEST(Transparency, RewritesOnlyTheOpacitiesEvenInPlace) {
    Bytes runs;
    Bytes expected;
    for (int line = 0; line < 9000; ++line) {
        runs.insert(runs.end(), {0, 0, 0, 9, 1, 0, 0, 0, 1, 9, 1, 0, 1, 0, 0, 9, 1, 0});
        expected.insert(expected.end(), {0, 0, 0, 7, 1, 0, 0, 0, 1, 200, 1, 0, 1, 0, 0, 200, 1, 0});
    }
    const testing_support::TemporaryFolder folder;
    const std::string path = folder / "a.6rn";
    testing_support::writeHostFile(path, Image6rn(11, 3, 9000, runs));
    ChangeTransparencyFile(path, path, {.NonBlack = 200, .Black = 7});
    EXPECT_EQ(testing_support::readHostFile(path), Image6rn(11, 3, 9000, expected));
}

// A library holds 25 maps in rows of five. Y grows upwards, so map 1 has the larger Y and map 25,
// at the bottom right, the smaller. Map 32 is the seventh of the second library: second row,
// second column.
TEST(TextureSamples, FillTheGridFromTheTopLeft) {
    const auto describe = [](int map, ImageSize screen) {
        const SampleSlot slot = SlotOfMap(map, screen);
        return std::tuple(slot.Library, slot.X, slot.Y, slot.Size.Width, slot.Size.Height);
    };
    EXPECT_EQ(describe(1, {640, 480}), std::tuple("txtrlib1._rn", 50, 354, 98, 72));
    EXPECT_EQ(describe(25, {640, 480}), std::tuple("txtrlib1._rn", 482, 50, 98, 72));
    EXPECT_EQ(describe(32, {320, 200}), std::tuple("txtrlib2._rn", 94, 110, 45, 25));
}

// The number fills three characters from offset 165, padded with blanks. The second call passes
// only 166 bytes, so the 7 replaces the 4 and the rest of the earlier number remains.
TEST(TextureSamples, PutTheMapNumberIntoTheBallAsFarAsItReaches) {
    Bytes ball(170, '.');
    DressTextureBall(ball, 42);
    EXPECT_EQ(base::asText(ball).substr(164), ".42 ..");
    DressTextureBall(base::ByteSpan(ball).first(166), 7);
    EXPECT_EQ(base::asText(ball).substr(164), ".72 ..");
}

// Frame 1 must not be mistaken for :12 or :13. The listing for 2 to 5 goes on through :12 and ends
// before the last label. A first frame without a label gives nothing, and neither does the last
// label, which no other follows.
TEST(BatchListing, RunsFromLabelToLabelWithoutControlCharacters) {
    const char* const batch = "head\r\n:1 --- a1\r\necho \x1B[2J\a\r\n:2 --- a2\r\ntwo\r\n"
                              ":12 --- a12\r\ntwelve\r\n:13 --- a13\r\n";
    EXPECT_EQ(ListFrames(batch, {1, 1}), ":1 --- a1\r\necho [2J\r\n");
    EXPECT_EQ(ListFrames(batch, {2, 5}), ":2 --- a2\r\ntwo\r\n:12 --- a12\r\ntwelve\r\n");
    EXPECT_EQ(ListFrames(batch, {3, 12}), "");
    EXPECT_EQ(ListFrames(batch, {13, 13}), "");
}

} // namespace
} // namespace ferrow
