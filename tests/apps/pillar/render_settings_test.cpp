/*
 * Checks how anti-aliasing and resolution together become options for the scan conversion, after
 * ResetRenderSettings has completed the choices.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "apps/pillar/graph/render_settings.h"

namespace pillar {
namespace {

TEST(ScanConversion, OptionsFollowTheAntiAliasingAndTheResolution) {
    // Super-sampling doubles the lines, 480 to 960 and 240 to 480, so it needs -r even at the
    // default resolution. Each string starts with a blank because it follows a program name.
    const std::vector<std::pair<RenderChoices, std::string>> cases{
        {{AntiAliasing::None}, " -d -Q -f NHNV"},
        {{AntiAliasing::Horizontal}, " -d -Q"},
        {{AntiAliasing::HorizontalAndVertical}, " -d -Q -f AHSV"},
        {{AntiAliasing::Super}, " -d -r 640.00 960.00 -p 10 -Q -f AHSV -R"},
        {{AntiAliasing::Horizontal, {640, 400}}, " -d -r 640.00 400.00 -p 10 -Q -R"},
        {{AntiAliasing::Super, {640, 240}}, " -d -r 640.00 480.00 -p 10 -Q -f AHSV -R"},
    };
    for (const auto& [choices, options] : cases) {
        EXPECT_EQ(ScanConversionOptions(ResetRenderSettings(choices)), options);
    }
}

} // namespace
} // namespace pillar
