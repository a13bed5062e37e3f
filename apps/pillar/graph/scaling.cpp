/*
 * Converts entered values to bar heights in world units and pixel rectangles to world regions.
 * ScaleBarHeights works on copies of the graph and the design: it enters the values, settles the
 * base, widens the region where the base needs it, and only then places the bars, since their room
 * depends on both. The copies replace the originals once every height has passed the checks, so a
 * refusal leaves the caller's data as it was.
 */
#include "apps/pillar/graph/scaling.h"

#include <algorithm>
#include <cmath>

namespace pillar {
namespace {

// How far a monument's slopes fall from the feet of the bars to its slab.
constexpr int MonumentSlopeDrop = 300;

struct Scale {
    long double Min = 0;
    long double Max = 0;
};

Scale ScaleOf(std::span<const float> values, ScaleMode mode) {
    switch (mode) {
    case ScaleMode::Positive: return {0, 100};
    case ScaleMode::Signed: return {-100, 100};
    case ScaleMode::Relative: break;
    }
    // Starting from 0 and 0 keeps zero in the scale: 20 and 50 give 0 to 50, while -10 and 30 give
    // -10 to 30.
    Scale scale;
    for (const long double value : values) {
        scale = {std::min(scale.Min, value), std::max(scale.Max, value)};
    }
    return scale;
}

void SizeBase(BarDesign& design, BaseType type) {
    design.BaseTopOffset = type == BaseType::Monument ? -MonumentSlopeDrop : 0;
    if (type == BaseType::None) {
        design.SideMargin = 0;
        design.BaseOverhang = 0;
        design.BaseThickness = 0;
    }
}

void MakeRoomForBase(WorldRegion& region, const BarDesign& design) {
    if (const int needed = design.BaseThickness + design.BaseTopOffset; needed > region.Height()) {
        region.Bottom = region.Bottom - needed;
    }
    // Afterwards the space between the margins is as wide as the old region. With a margin of 50,
    // a width of 80 grows to 180 and leaves 80 for the bars.
    if (2 * design.SideMargin > region.Width()) {
        region.Left = region.Left - design.SideMargin;
        region.Right = region.Right + design.SideMargin;
    }
}

// False when a height is beyond all that a coordinate can span.
bool PlaceBars(BarGraph& graph, Scale scale, int baseHeight) {
    const WorldRegion& region = graph.Region;
    graph.BaseLevel = region.Bottom + baseHeight;

    // Bars that may hang share the whole region; those that only rise have what is above the base.
    const bool mayHang = scale.Min < 0;
    const long double room =
        mayHang ? region.Height() + baseHeight : std::fabs(region.Top - graph.BaseLevel);
    const long double span = scale.Max - scale.Min;

    int lowest = 0;
    for (int bar = 1; bar <= graph.BarCount; ++bar) {
        const float value = graph.EnteredHeights(bar, graph.BarRows);
        // A span of 0 means that there is nothing but zeros, and the bars stay flat instead of
        // dividing by zero.
        const auto height = static_cast<float>(span == 0 ? 0 : value / span * room);
        // Half is tested because a bar may reach across both the negative and the positive
        // coordinates. Whether its top fits is left to HeightsFit, as a later, deeper bar can
        // still move the base level.
        if (!IsCoordinate(height / 2)) {
            return false;
        }
        graph.Heights(bar, graph.BarRows) = height;

        // The deepest bar ends on the region's bottom.
        if (mayHang && height < static_cast<float>(lowest)) {
            // With values -10 and 30 in a region 1000 high and no base, the heights are -250 and
            // 750. The base level goes 250 above the bottom, and the taller bar ends exactly at
            // the top.
            graph.BaseLevel = region.Bottom - height;
            lowest = frontend::Round(height);
        }
    }
    return true;
}

} // namespace

Scaling ScaleBarHeights(BarGraph& graph, BarDesign& design, std::span<const float> values,
                        ScaleMode mode) {
    // A single infinite value would make a relative span infinite and press every finite bar down
    // to 0.
    if (!std::ranges::all_of(values, [](float value) { return std::isfinite(value); })) {
        return Scaling::NotFinite;
    }

    BarGraph scaled = graph;
    scaled.BarCount = 0;
    for (const float value : values) {
        scaled.EnteredHeights(++scaled.BarCount, scaled.BarRows) = value;
        if (value < 0) {
            scaled.BaseLetter = BaseType::None;
        }
    }

    BarDesign sized = design;
    SizeBase(sized, scaled.BaseLetter);
    MakeRoomForBase(scaled.Region, sized);
    const int baseHeight = sized.BaseThickness + std::abs(sized.BaseTopOffset);
    if (!PlaceBars(scaled, ScaleOf(values, mode), baseHeight) || !HeightsFit(scaled)) {
        return Scaling::TooLarge;
    }

    graph = scaled;
    design = sized;
    return Scaling::Done;
}

bool HeightsFit(const BarGraph& graph) {
    for (int bar = 1; bar <= graph.BarCount; ++bar) {
        // The same sum, rounded to float in the same way, as SetBarHeights stores in the grid.
        const auto top = static_cast<float>(graph.BaseLevel + graph.Heights(bar, graph.BarRows));
        if (!IsCoordinate(top)) {
            return false;
        }
    }
    // The base model lifts its corners by FlatBarHeight, so the base level needs that much space
    // above it as well.
    return IsCoordinate(graph.BaseLevel + FlatBarHeight);
}

WorldRegion RegionOfPixels(frontend::PixelRect pixels) {
    // Pixel 0 becomes -half, the centre 0 and twice the centre +half. The pixel is a long double
    // so that the division keeps its fraction.
    const auto world = [](long double pixel, int centre, long double half) {
        return (pixel - centre) / centre * half;
    };
    return {
        .Left = world(pixels.Left, frontend::CentreX, PictureHalfWidth),
        .Bottom = world(pixels.Bottom, frontend::CentreY, PictureHalfHeight),
        .Right = world(pixels.Right, frontend::CentreX, PictureHalfWidth),
        .Top = world(pixels.Top, frontend::CentreY, PictureHalfHeight),
    };
}

} // namespace pillar
