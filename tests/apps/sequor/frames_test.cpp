/*
 * Checks the calculations behind a batch without starting the program: which frames are chosen,
 * what the output is called, how lights are blended and written, and where models are placed. Most
 * tests call one function with hand-worked numbers. Placements is the exception, as it remembers
 * the models it has placed, so the order of the calls in that test matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "apps/sequor/batch/job.h"
#include "apps/sequor/batch/lights.h"
#include "apps/sequor/batch/placement.h"

namespace sequor {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

// Scans from frame 1 to five past the end of the range, so a frame wrongly selected outside the
// range shows up too.
std::vector<int> Selected(FrameRange range) {
    std::vector<int> frames;
    for (int frame = 1; frame <= range.RangeLast + 5; ++frame) {
        if (range.IsSelectedFrame(frame)) {
            frames.push_back(frame);
        }
    }
    return frames;
}

TEST(FrameSelection, SpreadsTheTotalOverTheRangeWithHalvesToEven) {
    // The step is 99 / 4 = 24.75, giving 1, 25.75, 50.5, 75.25 and 100. The half at 50.5 goes to
    // the even 50, whereas in the next case 3.5 goes to 4.
    EXPECT_THAT(Selected({1, 100, 5}), ElementsAre(1, 26, 50, 75, 100));
    EXPECT_THAT(Selected({2, 5, 3}), ElementsAre(2, 4, 5));
    EXPECT_THAT(Selected({10, 20, 2}), ElementsAre(10, 20));
    EXPECT_THAT(Selected({10, 20, 1}), ElementsAre(10));
    EXPECT_THAT(Selected({7, 7, 1}), ElementsAre(7));

    for (int last = 3; last <= 60; ++last) {
        // Frames 3 to last are last - 2 in number, so this tries each possible total. Rounding
        // must not let two picks fall on the same frame, or the count would come out short.
        for (int total = 1; total <= last - 2; ++total) {
            ASSERT_EQ(std::ssize(Selected({3, last, total})), total) << "up to " << last;
        }
    }
}

TEST(FrameSelection, APreviewIsTheLargestSquareThatFits) {
    // Fewer than four frames give no preview, and 8 gives 4 because 3 x 3 is already too many. The
    // last pair shows the upper limit: 36 is a square itself, yet the result stays at 25.
    for (const auto& [total, count] : std::vector<std::pair<int, int>>{
             {3, 0}, {4, 4}, {8, 4}, {9, 9}, {15, 9}, {16, 16}, {24, 16}, {25, 25}, {36, 25}}) {
        EXPECT_EQ((FrameRange{1, 100, total}.PreviewFrameCount()), count);
    }
}

TEST(OutputName, TellsTheKindOfOutputAndIsCutToTwelve) {
    const auto name = [](const std::string& sequence, SequenceOptions options) {
        return BatchJob{{sequence}, std::move(options)}.OutputName(100);
    };
    EXPECT_EQ(name("WALK", {Wireframes::Plain, true, true}), "WALK100.6rn");
    EXPECT_EQ(name("WALK", {Wireframes::Clipped, true, false}), "WALK100.pvr");
    EXPECT_EQ(name("WALK", {Wireframes::Plain, false, true}), "WALK100.pl");
    EXPECT_EQ(name("WALK", {Wireframes::Plain, false, false}), "WALK100.pvl");
    EXPECT_EQ(name("WALK", {Wireframes::Clipped, false, false}), "WALK100.cpl");
    // Nine letters and three digits already fill the twelve characters, so nothing of the
    // extension is left.
    EXPECT_EQ(name("ANIMATION", {}), "ANIMATION100");
}

TEST(Lights, RunThroughTheirThreeKeys) {
    const auto key = [](std::uint8_t red, float x) {
        return LightList{{LightKind::Infinite, {x, 0, 0}, {red, 0, 0}}};
    };
    const LightKeys keys{key(0, 101), key(100, 202), key(250, 0)};
    const auto reds = [&](int count) {
        std::vector<int> values;
        for (int index = 1; index <= count; ++index) {
            values.push_back(InterpolateLights(keys, index, count).at(0).Colour.red);
        }
        return values;
    };
    // The middle key falls on the fifth of nine. Up to there the steps are 25, after it 37.5, and
    // the halves go to even: 137.5 becomes 138 and 212.5 becomes 212.
    EXPECT_THAT(reds(9), ElementsAre(0, 25, 50, 75, 100, 138, 175, 212, 250));
    // With four there is no exact middle. The second lies two thirds of the way to key 100, the
    // third one third of the way from 100 to 250.
    EXPECT_THAT(reds(4), ElementsAre(0, 67, 150, 250));
    EXPECT_THAT(reds(1), ElementsAre(0));
    EXPECT_FLOAT_EQ(InterpolateLights(keys, 2, 5).at(0).Position[X], 150);
}

TEST(Lights, GoThreeToALineHoweverLongItGets) {
    const Light light{LightKind::Local, {-100000, -100000, -100000}, {255, 254, 253}};
    const std::string group = " -L -100000.00 -100000.00 -100000.00 255 254 253";
    const std::string three = "echo " + group + group + group;
    const std::string append = ">templt2\r\ncopy templt1/b+templt2>nul\r\n";
    const auto lines = [&](std::size_t count) {
        BatchText batch;
        WriteLightList(batch, LightList(count, light));
        return batch.Take();
    };
    EXPECT_EQ(lines(0), "");
    EXPECT_EQ(lines(3), three + ">templt1\r\n");
    // Seven lights make lines of three, three and one. The first line creates templt1; each later
    // one goes to templt2 and is joined on by a binary copy, which adds no end-of-file mark.
    EXPECT_EQ(lines(7), three + ">templt1\r\n" + three + append + "echo " + group + append);
}

// Compares each axis with a tolerance, since turns by 90 degrees leave small rounding errors.
auto IsNear(const Vector& expected) { return Pointwise(FloatNear(0.001F), expected); }

TEST(Placement, OffsetsTurnAboutXThenYThenZ) {
    EXPECT_THAT(RotateOffset({1, 2, 3}, {90, 0, 0}), IsNear({1, -3, 2}));
    EXPECT_THAT(RotateOffset({1, 2, 3}, {0, 90, 0}), IsNear({-3, 2, 1}));
    EXPECT_THAT(RotateOffset({1, 2, 3}, {0, 0, 90}), IsNear({-2, 1, 3}));
    // About x the offset becomes {1, -3, 2}, then about y {-2, -3, 1}, then about z {3, -2, 1}.
    // Another order would give another result.
    EXPECT_THAT(RotateOffset({1, 2, 3}, {90, 90, 90}), IsNear({3, -2, 1}));
}

TEST(Placement, ALinkedModelFollowsItsParentButNotItsRescaledDepth) {
    const RunSheetEntry entry;
    const EffectsRecord parent{.ZPathRescale = 2};
    const EffectsRecord child{.Scale = {1, 2, 3}, .LinkToModel = 2, .Offset = {10, 0, 0}};
    Placements placements{Lens(Perspective::Maximum)};

    // Before the parent is placed, it counts as standing at the origin.
    EXPECT_THAT(placements.Place({1, entry, child}, {{1, 1, 1}}).Position, IsNear({11, 1, 1}));
    // 0.979612 x 100 ^ 1.02245
    EXPECT_THAT(placements.Place({2, entry, parent}, {{5, 6, 100}, {0, 0, 90}}).Position,
                IsNear({5, 6, 108.6311}));
    // The parent's turn of 90 about z makes the offset {0, 10, 0}. Added to the parent's {5, 6,
    // 100} and the child's own {1, 1, 1} this is {6, 17, 101}, with the parent's depth taken
    // before rescaling. The attitude remains the child's own.
    const Placement placed = placements.Place({3, entry, child}, {{1, 1, 1}, {7, 8, 9}});
    EXPECT_THAT(placed.Position, IsNear({6, 17, 101}));
    EXPECT_THAT(placed.Attitude, ElementsAre(7, 8, 9));
    EXPECT_THAT(placed.Scale, ElementsAre(2, 4, 6));
    // A negative depth is passed through unchanged; it has no real power with a fractional
    // exponent.
    EXPECT_EQ(placements.Place({4, entry, parent}, {{0, 0, -50}}).Position[Z], -50);
}

} // namespace
} // namespace sequor
