// What the user chooses for a render, and the options that the pipeline's tools get for it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "frontend/common/real48.h"
#include "frontend/common/workstation.h"

namespace pillar {

enum class AntiAliasing : std::uint8_t {
    None,
    Horizontal,
    HorizontalAndVertical,
    Super, // rendered at double height and halved
};
inline constexpr int AntiAliasingTypes = 4;

struct Resolution {
    int X = 0;
    int Y = 0;

    bool operator==(const Resolution&) const = default;
};

inline constexpr Resolution ScreenResolution{frontend::LogicalScreen.ScreenWidth,
                                             frontend::LogicalScreen.ScreenHeight};

// These hold from one render to the next.
struct RenderChoices {
    AntiAliasing AntiAliasSetting = AntiAliasing::None;
    Resolution RenderResolution = ScreenResolution;
};

// The values of one render.
struct RenderSettings {
    using Point = std::array<frontend::Real48, 3>;

    frontend::Real48 Near{1};
    frontend::Real48 Far{99999999};
    int AspectX = 4;
    int AspectY = 3;
    Point Eye{0, 0, -16384};
    Point LookAt{0, 0, 0};

    Resolution Size;            // at which pictor renders
    bool NativeSize = true;     // that is the screen's size, so pictor shows the picture
    bool SuperSampling = false; // meldar halves the picture, and viewra shows it
    std::string_view FilterCode;
};

RenderSettings ResetRenderSettings(const RenderChoices& choices);

// For orrery, trimvex and pictor. Each begins with a blank.
std::string ViewingOptions(const RenderSettings& settings);
std::string ClippingOptions(const RenderSettings& settings);
std::string ScanConversionOptions(const RenderSettings& settings);

} // namespace pillar
