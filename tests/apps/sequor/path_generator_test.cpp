/*
 * Checks GeneratePath, which turns a few keys into a given number of poses, along with the
 * shortcut test NeedsSpline and the retiming of frames. Curved paths are compared with a spline
 * computed independently by ReferenceSpline, straight ones with numbers worked out by hand. Most
 * of the small cases move along x and turn about z only, and Xs and Turns pull those single
 * columns out of the frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "apps/sequor/paths/path_generator.h"

namespace sequor {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

// A key on the x axis, turned about z.
Pose Key(float x, float turn = 0) { return {{x, 0, 0}, {0, 0, turn}}; }

std::vector<float> Column(const Frames& frames, Vector Pose::*part, Axis axis) {
    std::vector<float> column;
    for (const Pose& frame : frames) {
        column.push_back((frame.*part)[axis]);
    }
    return column;
}

std::vector<float> Xs(const Frames& frames) { return Column(frames, &Pose::Position, X); }
std::vector<float> Turns(const Frames& frames) { return Column(frames, &Pose::Attitude, Z); }

auto AreNear(const std::vector<float>& values) { return Pointwise(FloatNear(0.001F), values); }

// The natural spline found another way: by its second derivatives, through relaxation.
class ReferenceSpline {
public:
    // Neighbouring keys must differ in position, because Relax divides by the chords between them.
    // In each equation the middle factor is twice the sum of the outer two, so a round at least
    // halves the largest error and 100 rounds are ample.
    explicit ReferenceSpline(const KeyArray& keys) : keys_(keys), bend_(keys.size()) {
        for (std::size_t i = 1; i < keys.size(); ++i) {
            chords_.push_back(Distance(keys[i - 1].Position, keys[i].Position));
        }
        for (int round = 0; round < 100; ++round) {
            for (std::size_t i = 1; i + 1 < keys.size(); ++i) {
                Relax(i);
            }
        }
    }

    // `count` points at equal distances along a very fine polyline.
    std::vector<Triple<double>> Resample(int count) const {
        constexpr int Steps = 20'000;
        // Both lists start with an entry for the first key and grow together, so an index found in
        // lengths is also valid in points.
        std::vector<Triple<double>> points{At(0, 0)};
        std::vector<double> lengths{0};
        for (std::size_t segment = 0; segment < chords_.size(); ++segment) {
            for (int step = 1; step <= Steps; ++step) {
                const Triple<double> point = At(segment, static_cast<double>(step) / Steps);
                lengths.push_back(lengths.back() + Distance(points.back(), point));
                points.push_back(point);
            }
        }
        std::vector<Triple<double>> samples;
        for (int i = 0; i < count; ++i) {
            // Needs a count of at least 2. For the last sample the share is exactly 1, so the
            // search below finds the final length and does not run off the end.
            const double length = lengths.back() * (static_cast<double>(i) / (count - 1));
            samples.push_back(points[std::ranges::lower_bound(lengths, length) - lengths.begin()]);
        }
        return samples;
    }

private:
    // Solves the equation of one inner key for its own bend, using the latest bends of its
    // neighbours: before x previous + 2 x (before + after) x own + after x next = 6 x kink.
    void Relax(std::size_t i) {
        const double before = chords_[i - 1];
        const double after = chords_[i];
        for (const Axis axis : Axes) {
            const double kink = (keys_[i + 1].Position[axis] - keys_[i].Position[axis]) / after -
                                (keys_[i].Position[axis] - keys_[i - 1].Position[axis]) / before;
            bend_[i][axis] = (6 * kink - before * bend_[i - 1][axis] - after * bend_[i + 1][axis]) /
                             (2 * (before + after));
        }
    }

    // The point at share b of the way from key i to key i + 1. The bow is zero at b = 0 and b = 1,
    // so the curve passes exactly through the keys.
    Triple<double> At(std::size_t i, double b) const {
        const double a = 1 - b;
        Triple<double> point{};
        for (const Axis axis : Axes) {
            const double bow =
                (a * a * a - a) * bend_[i][axis] + (b * b * b - b) * bend_[i + 1][axis];
            point[axis] = a * keys_[i].Position[axis] + b * keys_[i + 1].Position[axis] +
                          bow * chords_[i] * chords_[i] / 6;
        }
        return point;
    }

    KeyArray keys_;
    // Entry i is the distance from key i to key i + 1, so there is one fewer than there are keys.
    std::vector<double> chords_;
    // Second derivatives at the keys. The first and last are never relaxed and stay zero, which is
    // what makes the spline natural.
    std::vector<Triple<double>> bend_;
};

TEST(PathGenerator, FramesLieEquallyFarApartOnTheNaturalSplineThroughTheKeys) {
    const KeyArray keys{{{0, 0, 0}},       {{900, 400, -200}},  {{1100, 1900, 300}},
                        {{-500, 2500, 0}}, {{-600, 2400, 150}}, {{0, 0, 0}}};
    const Frames frames = GeneratePath(keys, 200);
    const std::vector<Triple<double>> expected = ReferenceSpline(keys).Resample(200);

    ASSERT_EQ(frames.size(), 200U);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const auto [x, y, z] = frames[i].Position;
        EXPECT_LT(Distance(Triple<double>{x, y, z}, expected[i]), 0.6) << "frame " << i + 1;
    }
}

TEST(PathGenerator, FewFramesAreStillMeasuredAlongTheCurve) {
    // Measured by two chords alone, the middle frame would be some hundred units off.
    const KeyArray keys{{{0, 0, 0}}, {{1000, 1500, 0}}, {{6000, 0, 0}}};
    const auto [x, y, z] = GeneratePath(keys, 3)[1].Position;
    EXPECT_LT(Distance(Triple<double>{x, y, z}, ReferenceSpline(keys).Resample(3)[1]), 10);
}

TEST(PathGenerator, ShortCutsAndRepeatedKeys) {
    // A shift of 0.00005 counts as standing still, and the frames come out at exactly 5 without a
    // trace of it.
    const KeyArray still{Key(5), Key(5.00005F), Key(5)};
    EXPECT_FALSE(NeedsSpline(still));
    EXPECT_THAT(Xs(GeneratePath(still, 4)), Each(5));

    EXPECT_FALSE(NeedsSpline({Key(0), Key(30)}));
    EXPECT_THAT(Xs(GeneratePath({Key(0), Key(30)}, 4)), ElementsAre(0, 10, 20, 30));

    // The first chord has no length, yet the spline must still give the same even steps as the
    // two-key path above.
    const KeyArray repeated{Key(0), Key(0), Key(30)};
    EXPECT_TRUE(NeedsSpline(repeated));
    EXPECT_THAT(Xs(GeneratePath(repeated, 4)), AreNear({0, 10, 20, 30}));

    EXPECT_THAT(Xs(GeneratePath({Key(0), Key(30), Key(0)}, 3)), AreNear({0, 30, 0}));
}

// In the first case the frames are 10 apart, so the key at 21 belongs to the third frame, at 20;
// the turn rises by 45 a frame up to it and falls by 30 after it. In the second, the frame at 10
// still heads for the earlier key's 10 and gets 5, though the frame at 20 then takes 80.
TEST(PathGenerator, AttitudeReachesEachKeyAtTheFrameNearestToIt) {
    EXPECT_THAT(Turns(GeneratePath({Key(0, 0), Key(21, 90), Key(50, 0)}, 6)),
                AreNear({0, 45, 90, 60, 30, 0}));
    // The second and third keys fall on one frame, which takes the later one's attitude.
    EXPECT_THAT(Turns(GeneratePath({Key(0, 0), Key(19, 10), Key(21, 80), Key(40, 0)}, 5)),
                AreNear({0, 5, 80, 40, 0}));
    // Turning on the spot: the middle key's frame is 2.5, rounded to even.
    EXPECT_THAT(Turns(GeneratePath({Key(0, 0), Key(0, 60), Key(0, 0)}, 4)),
                AreNear({0, 60, 30, 0}));
}

TEST(PathGenerator, TooFewFramesOrKeysGiveTheEndsOfThePath) {
    const KeyArray keys{Key(10, 1), Key(20, 2), Key(40, 3)};
    // A single frame is the first key and two frames are the two ends. A single key is repeated
    // for each frame. The retiming passed along has no effect in these cases.
    EXPECT_THAT(GeneratePath(keys, 1, {RetimingMode::Ease, {1}}), ElementsAre(keys[0]));
    EXPECT_THAT(Turns(GeneratePath(keys, 2)), ElementsAre(1, 3));
    EXPECT_THAT(GeneratePath({keys[0]}, 3, {RetimingMode::Ease, {1}}), Each(keys[0]));
}

TEST(PathGenerator, RefinementOfAVastPathEnds) {
    const Frames frames = GeneratePath({{{0, 0, 0}}, {{1e9, 1e9, 0}}, {{2e9, 0, 0}}}, 600);
    // What matters most is that the call returns at all. The tolerance is five millionths of the
    // path's extent.
    EXPECT_NEAR(frames.back().Position[X], 2e9, 1e4);
}

// For Ease, the share of the path is a polynomial in s = (frame - 1) / 4, with the factors of s, s
// squared and so on. {0, 1} puts the second frame at 160 / 16 = 10. {4, -4} ends at share 0, but
// the last frame stays at 160. {-3, 8} gives shares of -0.25 and 2.25, which are held to the ends.
// For KeyFrames {3, 4, 900}, frame 2 keeps its untimed place at 40.
TEST(Retiming, MovesFramesAlongThePathAndLeavesTheLast) {
    const KeyArray line{Key(0, 0), Key(160, 16)};
    const KeyArray threeKeys{Key(0, 0), Key(80, 8), Key(160, 16)};
    struct Case {
        // Only a reference, so the key arrays above have to outlive the cases.
        const KeyArray& Keys;
        PathRetiming Retiming;
        std::vector<float> Xs;
    };
    const std::vector<Case> cases{
        {line, {RetimingMode::Ease, {1}}, {0, 40, 80, 120, 160}},
        {line, {RetimingMode::Ease, {0, 1}}, {0, 10, 40, 90, 160}},
        {line, {RetimingMode::Ease, {0, 0, 0, 0, 1}}, {0, 0.15625, 5, 37.96875, 160}},
        {line, {RetimingMode::Ease, {4, -4}}, {0, 120, 160, 120, 160}}, // there and back
        {line, {RetimingMode::Ease, {-3, 8}}, {0, 0, 80, 160, 160}},    // beyond both ends
        {threeKeys, {RetimingMode::KeyFrames, {}, {1, 2, 5}}, {0, 80, 106.6667, 133.3333, 160}},
        {threeKeys, {RetimingMode::KeyFrames, {}, {3, 4, 900}}, {0, 40, 0, 80, 160}},
    };
    for (const Case& each : cases) {
        const Frames frames = GeneratePath(each.Keys, 5, each.Retiming);
        EXPECT_THAT(Xs(frames), AreNear(each.Xs));
        for (const Pose& frame : frames) {
            // The turn is a tenth of x at each key, so this shows that attitude is retimed
            // together with position.
            EXPECT_NEAR(frame.Attitude[Z], frame.Position[X] / 10, 0.001);
        }
    }
}

TEST(Retiming, TurningCountsAsTravel) {
    // All of the turn is in the first half, so equal shares of travel spread it over all frames.
    const KeyArray keys{Key(0, 0), Key(0, 80), Key(0, 80)};
    // Without retiming, the middle key would sit on the third frame and the turn would be over by
    // then.
    EXPECT_THAT(Turns(GeneratePath(keys, 5, {RetimingMode::Ease, {1}})),
                AreNear({0, 20, 40, 60, 80}));
}

} // namespace
} // namespace sequor
