// A path: the key points that a model or the camera passes through, and the frames made from them.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "apps/sequor/arithmetic.h"

namespace sequor {

inline constexpr int MaxKeyPoints = 50;
inline constexpr int MaxPathFrames = 600;

struct Pose {
    Vector Position{};
    Vector Attitude{}; // degrees about x, y and z

    bool operator==(const Pose&) const = default;
};

using KeyArray = std::vector<Pose>;
using Frames = std::vector<Pose>;

enum class RetimingMode : std::uint8_t { None = 0, Ease = 1, KeyFrames = 2 };

// How the frames are spread along the path when they are not to be equally far apart.
struct PathRetiming {
    RetimingMode Mode = RetimingMode::None;
    std::array<float, 5> EaseCoefficients{}; // of u, u^2, ... u^5
    std::vector<int> KeyFrameNumbers;        // the frame at which each key is to be reached
};

} // namespace sequor
