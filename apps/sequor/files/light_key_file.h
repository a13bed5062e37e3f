// Light key files (.LIT and .LLT): a set of lights at the start, middle or end of a light entry.
#pragma once

#include <string>
#include <vector>

#include "apps/sequor/arithmetic.h"
#include "platform/base/bytes.h"
#include "platform/base/colour.h"

namespace sequor {

inline constexpr int MaxKeyFileSize = 5000;
inline constexpr int MaxLights = 45; // in a frame

// The values are lampset's option letters.
enum class LightKind : char {
    Infinite = 'l',
    Local = 'L', // it follows a model's path, so its key files give no position
};

struct Light {
    LightKind Kind = LightKind::Infinite;
    Vector Position{};
    base::Rgb Colour;

    bool operator==(const Light&) const = default;
};

using LightList = std::vector<Light>;

// Throws Refusal, with `name`, for a file that is damaged or beyond the limits.
LightList DecodeLightKeyFile(base::ByteView bytes, LightKind kind, const std::string& name);

} // namespace sequor
