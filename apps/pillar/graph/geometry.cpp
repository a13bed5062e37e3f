/*
 * Computes the corners of the bars and of the base and keeps them in the graph's vertex grid,
 * where a row is an edge running from front to back and each row of bars has two columns.
 * BuildBarGeometry comes first: it lays the bars flat on the base level and then fits the base to
 * their outer feet. SetBarHeights afterwards changes only the y of the top corners, so it can be
 * repeated when heights change, as long as the base level stays the same.
 */
#include "apps/pillar/graph/geometry.h"

#include <algorithm>

namespace pillar {
namespace {

// A box has four rows of the grid, and the base is the box behind the last bar.
constexpr int RowsOfBox = 4;
// Bars and grid rows count from 1: the first bar has rows 1 to 4, the second 5 to 8.
constexpr int LeftFoot(int bar) { return RowsOfBox * bar - 3; }
constexpr int LeftTop(int bar) { return RowsOfBox * bar - 2; }
constexpr int RightTop(int bar) { return RowsOfBox * bar - 1; }
constexpr int RightFoot(int bar) { return RowsOfBox * bar; }

constexpr int FrontColumn(int barRow) { return 2 * barRow - 1; }
constexpr int BackColumn(int barRow) { return 2 * barRow; }

// What one row of the grid holds for one row of bars: an edge from the front to the back.
struct Edge {
    long double X;
    long double Y;
    long double Front;
    long double Back;
};

void SetEdge(VertexGrid& grid, int row, int barRow, Edge edge) {
    const auto x = static_cast<float>(edge.X);
    const auto y = static_cast<float>(edge.Y);
    grid(row, FrontColumn(barRow)) = {x, y, static_cast<float>(edge.Front)};
    grid(row, BackColumn(barRow)) = {x, y, static_cast<float>(edge.Back)};
}

void PlaceFlatBars(BarGraph& graph, const BarDesign& design, int barRow) {
    const long double width = graph.Region.Width();
    // The spacing is meant for a region as wide as the whole picture, so a region of half that
    // width gets half the gap.
    const int gap = frontend::Round(width / (2 * PictureHalfWidth) * design.Spacing);
    // What the margins and gaps leave is shared equally, so there must be at least one bar. A
    // width of 1000 with margins of 50 and two gaps of 30 gives three bars of 280 each.
    const Real48 barWidth =
        (width - 2 * design.SideMargin - (graph.BarCount - 1) * gap) / graph.BarCount;
    const Real48 front = 0 - design.Depth / 2;
    const Real48 back = front + design.Depth;

    Real48 left = graph.Region.Left + design.SideMargin;
    for (int bar = 1; bar <= graph.BarCount; ++bar) {
        const Real48 right = left + barWidth;
        for (const int row : {LeftFoot(bar), LeftTop(bar)}) {
            SetEdge(graph.Grid, row, barRow, {left, graph.BaseLevel, front, back});
        }
        for (const int row : {RightTop(bar), RightFoot(bar)}) {
            SetEdge(graph.Grid, row, barRow, {right, graph.BaseLevel, front, back});
        }
        left = right + gap;
    }
}

// The base's rows go round it from the top of its right end, by way of its underside.
void PlaceBase(BarGraph& graph, const BarDesign& design) {
    VertexGrid& grid = graph.Grid;
    const int lastRow = RightFoot(graph.BarCount);
    const long double margin = design.SideMargin;
    const long double overhang = design.BaseOverhang;

    // The ends are read back from the first left foot and the last right foot, so the bars must
    // already be in the grid.
    const long double left = grid(LeftFoot(1), FrontColumn(1)).X - margin;
    const long double right = grid(lastRow, FrontColumn(1)).X + margin;
    const long double front = grid(lastRow, FrontColumn(1)).Z - overhang;
    const long double back = grid(lastRow, BackColumn(1)).Z + overhang;
    const long double top = graph.BaseLevel + design.BaseTopOffset;
    const long double underside = top - design.BaseThickness;

    SetEdge(grid, lastRow + 1, graph.BarRows, {right, top, front, back});
    SetEdge(grid, lastRow + 2, graph.BarRows, {right, underside, front, back});
    SetEdge(grid, lastRow + 3, graph.BarRows, {left, underside, front, back});
    SetEdge(grid, lastRow + 4, graph.BarRows, {left, top, front, back});
}

} // namespace

void BuildBarGeometry(BarGraph& graph, const BarDesign& design) {
    for (int barRow = 1; barRow <= graph.BarRows; ++barRow) {
        PlaceFlatBars(graph, design, barRow);
    }
    PlaceBase(graph, design);
    graph.GridRowsUsed = RowsOfBox * (graph.BarCount + 1);
    graph.GridColumnsUsed = BackColumn(graph.BarRows);
}

// Writes base level plus height rather than adding to the old y, so a second call does not raise a
// bar twice. A negative height puts the top corners below the feet, which stay on the base level.
void SetBarHeights(BarGraph& graph) {
    for (int bar = 1; bar <= graph.BarCount; ++bar) {
        for (int barRow = 1; barRow <= graph.BarRows; ++barRow) {
            const auto top = static_cast<float>(graph.BaseLevel + graph.Heights(bar, barRow));
            for (const int column : {FrontColumn(barRow), BackColumn(barRow)}) {
                graph.Grid(LeftTop(bar), column).Y = top;
                graph.Grid(RightTop(bar), column).Y = top;
            }
        }
    }
}

Real48 BaseClampedHeight(const BarGraph& graph, int row, int column) {
    return std::min<long double>(graph.BaseLevel, graph.Grid(row, column).Y);
}

} // namespace pillar
