/*
 * Re-times a path in two steps. First a FrameMap is made, from the ease polynomial or from the
 * wanted key frames, and then Retime interpolates the old frames at the places in the map. Both
 * ways start from the unchanged map, so a frame that they do not reach keeps its pose.
 */
#include "apps/sequor/paths/retiming.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace sequor {
namespace {

// For each frame, the place among the old frames that it takes its values from, counted from 0.
using FrameMap = std::vector<float>;

FrameMap Unchanged(std::size_t frameCount) {
    FrameMap map(frameCount);
    std::iota(map.begin(), map.end(), 0.0F);
    return map;
}

// Turning counts as travel, a degree for a unit.
std::vector<float> CumulativeFrameDistance(const Frames& frames) {
    // Starting with 0 gives one entry for each frame, the last being the whole distance.
    std::vector<float> travelled{0};
    for (std::size_t i = 1; i < frames.size(); ++i) {
        const Extended squares = SquaredDistance(frames[i - 1].Position, frames[i].Position) +
                                 SquaredDistance(frames[i - 1].Attitude, frames[i].Attitude);
        travelled.push_back(Single(travelled.back() + std::sqrt(squares)));
    }
    return travelled;
}

float EaseFraction(const std::array<float, 5>& c, Extended u) {
    // There is no constant term, so 0 gives 0. With the coefficients 1, 0, 0, 0, 0 the result is u
    // itself, which is an even speed.
    return Single(u * (c[0] + u * (c[1] + u * (c[2] + u * (c[3] + u * c[4])))));
}

FrameMap RetimeByEase(const Frames& frames, const std::array<float, 5>& coefficients) {
    FrameMap map = Unchanged(frames.size());
    std::vector<float> shares = CumulativeFrameDistance(frames);
    const Extended total = shares.back();
    // Nothing moves or turns, so there are no shares to divide into. Past this point there are at
    // least two frames, which the division by map.size() - 1 needs.
    if (total == 0) {
        return map;
    }
    for (float& share : shares) {
        share = Single(share / total);
    }
    for (std::size_t i = 0; i < map.size(); ++i) {
        const float time = Single(static_cast<Extended>(i) / (map.size() - 1));
        map[i] = FractionalIndex(shares, EaseFraction(coefficients, time));
    }
    return map;
}

// Stretches each run between two keys from the frames that it has to those that it should have.
FrameMap RetimeByKeyFrames(int frameCount, std::span<const int> actual,
                           std::span<const int> wanted) {
    FrameMap map = Unchanged(frameCount);
    for (std::size_t key = 0; key + 1 < wanted.size(); ++key) {
        const int from = wanted[key];
        const int to = wanted[key + 1];
        const Extended run = actual[key + 1] - actual[key];
        // The bounds keep the index within the map and leave out the last frame. Keys wanted at
        // the same frame, or in falling order, give an empty loop, so to - from is never zero
        // inside it.
        for (int frame = std::max(from, 1); frame < std::min(to, frameCount); ++frame) {
            // With a run from 1 to 11 that should last from 1 to 21, frame 11 takes 1 + 10 * 10 /
            // 20 = 6, which is place 5 counted from 0.
            map[frame - 1] = Single(actual[key] + (frame - from) * run / (to - from)) - 1;
        }
    }
    return map;
}

Pose InterpolateFrame(const Frames& frames, float place) {
    // The limit makes sure that a next frame exists: place 9 of 10 frames becomes frame 8 with a
    // share of 1.
    const std::size_t before = std::min(static_cast<std::size_t>(place), frames.size() - 2);
    const Extended share = Extended{place} - before;
    return {Interpolate(frames[before].Position, frames[before + 1].Position, share),
            Interpolate(frames[before].Attitude, frames[before + 1].Attitude, share)};
}

} // namespace

Frames Retime(const Frames& frames, const PathRetiming& retiming, std::span<const int> keyFrames) {
    if (retiming.Mode == RetimingMode::None) {
        return frames;
    }
    const int frameCount = static_cast<int>(frames.size());
    const FrameMap map = retiming.Mode == RetimingMode::Ease
                             ? RetimeByEase(frames, retiming.EaseCoefficients)
                             : RetimeByKeyFrames(frameCount, keyFrames, retiming.KeyFrameNumbers);
    // The result is a copy, because the interpolation must go on reading the old frames.
    Frames retimed = frames;
    for (int i = 0; i + 1 < frameCount; ++i) {
        retimed[i] = InterpolateFrame(frames, map[i]);
    }
    return retimed;
}

} // namespace sequor
