/*
 * Computes a pose for each frame from the key points. GeneratePath places the frames first, then
 * finds the frame at which each key is passed, and needs both to interpolate the attitudes.
 * Re-timing comes last, as it works on finished frames. Frame numbers count from 1 but the vectors
 * from 0, hence the frame - 1 in the lookups.
 */
#include "apps/sequor/paths/path_generator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "apps/sequor/paths/retiming.h"
#include "apps/sequor/paths/spline.h"
#include "platform/base/rounding.h"

namespace sequor {
namespace {

constexpr Extended SamePlaceTolerance = 0.0001L;

// Compares each coordinate with the first key's, not with the previous key's, so a slow drift does
// not pass for standing still.
bool StaysInPlace(const KeyArray& keys) {
    const Vector& start = keys.front().Position;
    return std::ranges::all_of(keys, [&](const Pose& key) {
        return std::ranges::equal(key.Position, start, [](Extended a, Extended b) {
            return std::abs(a - b) <= SamePlaceTolerance;
        });
    });
}

// Drops a key that has exactly the position of the one before, as the spline would divide by a
// chord of length zero. A, A, B, A becomes A, B, A. Positions calls this only for keys that move,
// so at least two points remain.
std::vector<Vector> DistinctPositions(const KeyArray& keys) {
    std::vector<Vector> positions;
    for (const Pose& key : keys) {
        if (positions.empty() || key.Position != positions.back()) {
            positions.push_back(key.Position);
        }
    }
    return positions;
}

std::vector<Vector> Positions(const KeyArray& keys, int frameCount) {
    if (NeedsSpline(keys)) {
        return BuildSegmentsAndResample(DistinctPositions(keys), frameCount);
    }
    const Vector& from = keys.front().Position;
    const Vector& to = StaysInPlace(keys) ? from : keys.back().Position;
    std::vector<Vector> positions;
    positions.reserve(frameCount);
    for (int step = 0; step < frameCount; ++step) {
        positions.push_back(MakeVector([&](Axis axis) {
            // Needs two frames or more, which GeneratePath sees to. From 10 to 20 in 5 frames
            // gives 10, 12.5, 15, 17.5 and 20.
            return step * (Extended{to[axis]} - from[axis]) / (frameCount - 1) + from[axis];
        }));
    }
    return positions;
}

// The first of the inner frames that lie nearest to the key; the last frame when there is none.
int NearestFrame(const Vector& key, std::span<const Vector> positions) {
    const int frameCount = static_cast<int>(positions.size());
    int nearest = frameCount;
    Extended least = std::numeric_limits<Extended>::infinity();
    for (int frame = 2; frame < frameCount; ++frame) {
        // Rounded before the comparison, so distances that differ by less than a Real48 can hold
        // count as equal, and the earlier frame wins.
        const Extended distance = Real48(Distance(key, positions[frame - 1]));
        if (distance < least) {
            least = distance;
            nearest = frame;
        }
    }
    return nearest;
}

// The frame at which the path passes each key. Keys that stay in one place share the frames evenly.
std::vector<int> AssignKeyFrames(const KeyArray& keys, std::span<const Vector> positions) {
    const int frameCount = static_cast<int>(positions.size());
    const std::size_t last = keys.size() - 1;
    const bool inPlace = StaysInPlace(keys);

    std::vector<int> keyFrames(keys.size(), frameCount);
    keyFrames.front() = 1;
    for (std::size_t key = 1; key < last; ++key) {
        const Extended share = static_cast<Extended>(key) / last;
        // Halves go to the even frame: of three keys in place, the middle one gets 4.5, so 4, in 8
        // frames, and 5.5, so 6, in 10.
        keyFrames[key] = inPlace ? base::roundHalfEven((frameCount - 1) * share + 1)
                                 : NearestFrame(keys[key].Position, positions);
    }
    return keyFrames;
}

// Linear from key to key. A key whose frame has already gone by is passed over.
Vector AttitudeAt(int frame, const KeyArray& keys, std::span<const int> keyFrames) {
    for (std::size_t next = 1; next < keys.size(); ++next) {
        // The key before has a frame that is not later than this one, or it would have been chosen
        // itself. The divisor is therefore positive and the share lies from 0 up to, but not
        // including, 1.
        if (keyFrames[next] > frame) {
            const Extended passed = frame - keyFrames[next - 1];
            return Interpolate(keys[next - 1].Attitude, keys[next].Attitude,
                               passed / (keyFrames[next] - keyFrames[next - 1]));
        }
    }
    return keys.back().Attitude;
}

} // namespace

bool NeedsSpline(const KeyArray& keys) { return keys.size() > 2 && !StaysInPlace(keys); }

Frames GeneratePath(const KeyArray& keys, int frameCount, const PathRetiming& retiming) {
    // A single frame would make the divisor frameCount - 1 zero.
    if (frameCount == 1) {
        return {keys.front()};
    }
    const std::vector<Vector> positions = Positions(keys, frameCount);
    const std::vector<int> keyFrames = AssignKeyFrames(keys, positions);
    Frames frames;
    for (int frame = 1; frame <= frameCount; ++frame) {
        frames.push_back({positions[frame - 1], AttitudeAt(frame, keys, keyFrames)});
    }
    return Retime(frames, retiming, keyFrames);
}

} // namespace sequor
