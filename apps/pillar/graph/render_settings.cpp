/*
 * Derives the settings of one render from the user's choices and writes them out as option strings
 * for the tools. ResetRenderSettings comes first, because the size, the native flag and the filter
 * code that ScanConversionOptions reads are set there; viewpoint, clipping distances and aspect
 * keep their defaults until a caller changes them.
 */
#include "apps/pillar/graph/render_settings.h"

#include "frontend/common/number_text.h"

namespace pillar {
namespace {

// Indexed by AntiAliasing, so the order must follow the enum. Super sampling shares the last
// filter with HorizontalAndVertical.
constexpr std::array<std::string_view, AntiAliasingTypes> FilterCodes{"NHNV", "AHNV", "AHSV",
                                                                      "AHSV"};
constexpr std::string_view PictorsOwnFilter = "AHNV";

std::string RealToFixed2(frontend::Real48 value) { return frontend::RealToText(value, 0, 2); }

// Whole numbers pass through Real48 too, so they are written like the others. At least one value
// is needed, as an empty fold over + does not compile.
template <typename... Number> std::string Option(const std::string& name, Number... values) {
    return " " + name + ((" " + RealToFixed2(values)) + ...);
}

std::string PointOption(const std::string& name, const RenderSettings::Point& point) {
    return Option(name, point[0], point[1], point[2]);
}

} // namespace

RenderSettings ResetRenderSettings(const RenderChoices& choices) {
    const bool superSampling = choices.AntiAliasSetting == AntiAliasing::Super;
    const Resolution wanted = choices.RenderResolution;
    return {
        .Size = {wanted.X, superSampling ? 2 * wanted.Y : wanted.Y},
        .NativeSize = wanted == ScreenResolution && !superSampling,
        .SuperSampling = superSampling,
        .FilterCode = FilterCodes.at(static_cast<std::size_t>(choices.AntiAliasSetting)),
    };
}

std::string ViewingOptions(const RenderSettings& settings) {
    return " -v" + PointOption("-O", settings.Eye) + PointOption("-P", settings.LookAt);
}

std::string ClippingOptions(const RenderSettings& settings) {
    return Option("-N", settings.Near) + Option("-F", settings.Far) +
           Option("-s", settings.AspectX, settings.AspectY);
}

std::string ScanConversionOptions(const RenderSettings& settings) {
    std::string options = " -d";
    if (!settings.NativeSize) {
        options += Option("-r", settings.Size.X, settings.Size.Y) + " -p 10";
    }
    options += " -Q";
    if (settings.FilterCode != PictorsOwnFilter) {
        options.append(" -f ").append(settings.FilterCode);
    }
    return settings.NativeSize ? options : options + " -R";
}

} // namespace pillar
