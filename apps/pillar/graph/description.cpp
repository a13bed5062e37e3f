/*
 * Turns a bar graph whose grid, heights and shader table are already filled into the lines of a
 * description, and packs the header for its model. The faces of the bars and then of the base are
 * gathered first, since the opening line needs their count; corners, faces and shaders follow.
 * Faces name corners and shaders by number alone, so the order of the grid's rows and of the
 * shader table must agree with the face tables here.
 */
#include "apps/pillar/graph/description.h"

#include <array>
#include <limits>
#include <string_view>

#include "apps/pillar/graph/geometry.h"
#include "frontend/common/runtime_error.h"

namespace pillar {
namespace {

using std::to_string;

constexpr int CornersOfBox = 8;
constexpr int ShadersOfBar = 5;

constexpr std::array<std::string_view, 3> ShadingNames{"gouraud", "flat", "metal"};

// Shaders and corners by their numbers in the file, which count from 1.
struct Face {
    int Shader;
    std::array<int, 4> Corners;
};

// Of the first bar. Its corners are the left foot, left top, right top and right foot, each in
// front and then at the back.
constexpr std::array<Face, 6> BarFaces{{
    {3, {1, 2, 8, 7}}, // bottom
    {1, {1, 2, 4, 3}}, // left
    {2, {1, 3, 5, 7}}, // front
    {3, {3, 4, 6, 5}}, // top
    {4, {2, 4, 6, 8}}, // back
    {5, {5, 6, 8, 7}}, // right
}};

// Repeats the first bar's faces, moved on by 8 corners and 5 shaders a bar, which fits a grid of
// two columns and a table with five shaders per bar. The second bar's left face gets shader 6 and
// corners 9, 10, 12 and 11.
void AddBarFaces(std::vector<Face>& faces, const BarGraph& graph) {
    const BaseShaderNumbers& base = graph.BaseShaders;
    const int floorShader = graph.BaseLetter == BaseType::Monument ? base.Second : base.Third;

    for (int bar = 0; bar < graph.BarCount; ++bar) {
        const int a = CornersOfBox * bar;
        if (bar > 0) {
            faces.push_back({floorShader, {a - 1, a, a + 2, a + 1}}); // from the bar before
        }
        for (Face face : BarFaces) {
            face.Shader += ShadersOfBar * bar;
            for (int& corner : face.Corners) {
                corner += a;
            }
            faces.push_back(face);
        }
    }
}

// The base has the last eight corners. Nobody sees it from below, so it is open there.
void AddBaseFaces(std::vector<Face>& faces, const BarGraph& graph) {
    const BaseShaderNumbers& base = graph.BaseShaders;
    // The number of the last corner. Two bars in one row fill 12 rows of 2 columns, so v is 24 and
    // the base has corners 17 to 24, in the order of PlaceBase: right top, right underside, left
    // underside, left top.
    const int v = graph.GridRowsUsed * graph.GridColumnsUsed;

    switch (graph.BaseLetter) {
    case BaseType::None: return;
    case BaseType::Square:
        faces.push_back({base.Third, {v - 6, v - 7, v - 1, v}}); // top
        break;
    case BaseType::Monument:
        // The slopes join the slab's top edge to the outer feet of the bars: corners 1 and 2 are
        // the first left foot, v - 9 and v - 8 the last right foot.
        faces.push_back({base.Second, {1, v - 1, v, 2}});             // left slope
        faces.push_back({base.Slope, {2, v, v - 6, v - 8}});          // back slope
        faces.push_back({base.Second, {v - 8, v - 6, v - 7, v - 9}}); // right slope
        faces.push_back({base.Slope, {1, v - 9, v - 7, v - 1}});      // front slope
        break;
    }
    faces.push_back({base.End, {v - 7, v - 5, v - 4, v - 6}});   // right end
    faces.push_back({base.First, {v - 3, v - 1, v - 7, v - 5}}); // front
    faces.push_back({base.End, {v - 3, v - 2, v, v - 1}});       // left end
    faces.push_back({base.First, {v - 2, v, v - 6, v - 4}});     // back
}

std::string CoordinateText(int value) {
    using Limits = std::numeric_limits<std::int16_t>;
    return to_string(frontend::CheckRange(value, Limits::min(), Limits::max()));
}

std::string VertexLine(const BarGraph& graph, int row, int column, Model model) {
    using frontend::Round;
    const Vertex& vertex = graph.Grid(row, column);
    // In the base model a corner above the base level comes down to it, and then every corner, the
    // base's own included, goes up by FlatBarHeight.
    const int y = model == Model::Bars
                      ? Round(vertex.Y)
                      : Round(BaseClampedHeight(graph, row, column)) + FlatBarHeight;
    return CoordinateText(Round(vertex.X)) + " " + CoordinateText(y) + "  0  1  " +
           CoordinateText(Round(vertex.Z)) + "  0";
}

std::string FaceLine(int number, const Face& face) {
    std::string line = to_string(number) + " " + to_string(face.Shader) + " 4";
    for (const int corner : face.Corners) {
        line += " " + to_string(corner);
    }
    return line;
}

std::string ShaderLine(const BarShaderRecord& shader, Model model) {
    const base::Rgb colour = shader.Colour;
    // The kind's number picks the name, so the names must keep the order of the enum.
    return "shader " + std::string(ShadingNames.at(static_cast<std::size_t>(shader.Kind))) +
           " color=" + to_string(colour.red) + "," + to_string(colour.green) + "," +
           to_string(colour.blue) + "," + to_string(shader.Opacity) +
           (model == Model::Bars ? " facet" : "");
}

} // namespace

std::vector<std::string> BarDescription(const BarGraph& graph, Model model) {
    std::vector<Face> faces;
    AddBarFaces(faces, graph);
    AddBaseFaces(faces, graph);

    std::vector<std::string> lines;
    lines.push_back(to_string(CornersOfBox * (graph.BarCount + 1)) + " 6 " +
                    to_string(faces.size()) + " " + to_string(graph.ShaderTable.size()));
    lines.emplace_back();
    // A corner's number is its place in this double loop, (row - 1) * GridColumnsUsed + column,
    // and the faces rely on that.
    for (int row = 1; row <= graph.GridRowsUsed; ++row) {
        for (int column = 1; column <= graph.GridColumnsUsed; ++column) {
            lines.push_back(VertexLine(graph, row, column, model));
        }
    }
    lines.emplace_back();
    for (int number = 0; const Face& face : faces) {
        lines.push_back(FaceLine(++number, face));
    }
    for (const BarShaderRecord& shader : graph.ShaderTable) {
        lines.push_back(ShaderLine(shader, model));
    }
    return lines;
}

base::Bytes BarModelHeader(const BarGraph& graph) {
    constexpr std::uint8_t PacketType = 254; // no tool looks into it
    // Counts what follows the first eight bytes: 4 for the mark, 2 for the bar count, 9 zeros, and
    // the one byte that this leaves for the base letter.
    constexpr std::uint32_t BodySize = 16;
    constexpr std::uint32_t BarGraphMark = 5;

    base::ByteWriter packet;
    packet.u8(PacketType).u8(0).u16(0).u32(BodySize);
    packet.u32(BarGraphMark).i16(static_cast<std::int16_t>(graph.BarCount));
    return packet.write(graph.BaseLetter).zeros(9).bytes();
}

} // namespace pillar
