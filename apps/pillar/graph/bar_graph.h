// A bar graph, and the design that a new one is built from. Lengths are world units: x runs to the
// right, y upward and z away from the eye.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "frontend/common/real48.h"
#include "platform/base/colour.h"

namespace pillar {

using frontend::Real48;

inline constexpr int MaxBars = 20; // of a new graph

// The world's x and y at the screen's right and top edges.
inline constexpr long double PictureHalfWidth = 8000;
inline constexpr long double PictureHalfHeight = 7000;

// How far the bars of the flattened model rise above the base level.
inline constexpr int FlatBarHeight = 1;

// Rows and columns count from 1, as they do in the files.
template <typename Entry, int RowCount, int ColumnCount> class Table {
public:
    static constexpr int Rows = RowCount;
    static constexpr int Columns = ColumnCount;

    Entry& operator()(int row, int column) { return entries_.at(row - 1).at(column - 1); }
    const Entry& operator()(int row, int column) const {
        return entries_.at(row - 1).at(column - 1);
    }

private:
    std::array<std::array<Entry, Columns>, Rows> entries_{};
};

struct Vertex {
    float X = 0;
    float Y = 0;
    float Z = 0;

    bool operator==(const Vertex&) const = default;
};

// Four rows for each bar (left foot, left top, right top, right foot), and four for the base.
// Each row of bars has two columns: its front corners and its back corners.
using VertexGrid = Table<Vertex, 88, 4>;

// By bar and row of bars.
using HeightTable = Table<float, 25, 2>;

// Whether the value, once rounded, has room in the 16 bits of a description file's coordinates.
constexpr bool IsCoordinate(long double value) { return value >= -32768.5L && value < 32767.5L; }

// The part of the picture that the graph fills.
struct WorldRegion {
    Real48 Left{-8000};
    Real48 Bottom{-6000};
    Real48 Right{8000};
    Real48 Top{7000};

    long double Width() const { return std::fabs(Right - Left); }
    long double Height() const { return std::fabs(Top - Bottom); }
};

// The letters are those of the files.
enum class BaseType : char { Square = 'S', Monument = 'M', None = 'N' };

enum class Shading : std::uint8_t { Gouraud, Flat, Metal };

inline constexpr std::uint8_t Opaque = 255;
inline constexpr std::uint8_t Clear = 0;

struct BarShaderRecord {
    Shading Kind = Shading::Flat;
    base::Rgb Colour;
    std::uint8_t Opacity = Opaque;

    bool operator==(const BarShaderRecord&) const = default;
};

// Numbers of entries of the shader table, where the first is 1.
struct BaseShaderNumbers {
    int First = 1;  // the base's colour
    int Second = 0; // its far shade
    int Third = 0;  // its near shade
    int End = 0;
    int Slope = 0;
};

// All that the models are made from, and so all that a data file holds.
struct BarGraph {
    int BarCount = 1;
    int BarRows = 1; // from front to back; only a data file can bring a second
    HeightTable EnteredHeights;
    HeightTable Heights; // above the base level
    WorldRegion Region;
    Real48 BaseLevel{-6000}; // where the bars stand
    BaseType BaseLetter = BaseType::None;

    VertexGrid Grid;
    int GridRowsUsed = 1;
    int GridColumnsUsed = 1;

    std::vector<BarShaderRecord> ShaderTable; // five for each bar, then three for the base
    BaseShaderNumbers BaseShaders;
};

// The choices that shape a new graph. They live on only in its grid and its shaders.
struct BarDesign {
    Real48 Depth{2000};
    int Spacing = 300; // between bars, in a region as wide as the picture

    // Of the base: how far it reaches beyond the bars in x and in z, how thick its slab is, and
    // where the slab's top lies, counted from the base level.
    int SideMargin = 600;
    int BaseOverhang = 1000;
    int BaseThickness = 600;
    int BaseTopOffset = 0;

    Shading ShaderKind = Shading::Flat;
    std::uint8_t Transparency = Opaque; // kept as an opacity
    base::Rgb BaseColour;
};

} // namespace pillar
