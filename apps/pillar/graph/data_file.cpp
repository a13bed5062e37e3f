/*
 * Turns a BarGraph into the text of a .dt1 file and back. Both directions go through the same
 * sections in the same order: layout, grid, heights, entered heights, shaders. Values are known by
 * their place alone, so a change on one side needs the same change on the other. While reading,
 * LineReader hands out lines and FieldReader the numbers in them, with their ranges checked. The
 * first value that does not fit throws OutsideFormat, which ParseBarGraphData turns into an empty
 * result.
 */
#include "apps/pillar/graph/data_file.h"

#include <cmath>
#include <initializer_list>
#include <vector>

#include "frontend/common/number_text.h"
#include "platform/base/text.h"
#include "platform/dos/file.h"

namespace pillar {
namespace {

// Keeps a damaged count from making a huge table. The largest graph, of 25 bars, needs 25 * 5 + 3
// = 128.
constexpr int MaxShaders = 200;

// --- Writing

using std::to_string;

// Not by way of an int, which a worksheet's values can outgrow. Adding 0 turns -0 into 0.
std::string Whole(long double value) {
    // The file keeps whole units only, so a height of 12.6 comes back as 13. Halves go to the even
    // neighbour: 2.5 gives 2, and 3.5 gives 4.
    return frontend::FixedPointText(std::rint(value) + 0, 0, 0);
}

// Two spaces follow each number, the last one too: 1 and -2 give "1  -2  ".
template <typename... Number> std::string Fields(Number... values) {
    return ((Whole(values) + "  ") + ...);
}

class LineWriter {
public:
    // The last line gets its line end as well.
    void Add(std::string_view line) { text_.append(line).append("\r\n"); }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

// One line for each grid row in use, with three numbers for each column.
void WriteGrid(LineWriter& lines, const BarGraph& graph) {
    for (int row = 1; row <= graph.GridRowsUsed; ++row) {
        std::string line;
        for (int column = 1; column <= graph.GridColumnsUsed; ++column) {
            const Vertex& vertex = graph.Grid(row, column);
            line += Fields(vertex.X, vertex.Y, vertex.Z);
        }
        lines.Add(line);
    }
}

// Serves both tables of heights, with one line for each bar and one number in it for each row of
// bars.
void WriteHeights(LineWriter& lines, const BarGraph& graph, const HeightTable& heights) {
    for (int bar = 1; bar <= graph.BarCount; ++bar) {
        std::string line;
        for (int barRow = 1; barRow <= graph.BarRows; ++barRow) {
            line += Fields(heights(bar, barRow));
        }
        lines.Add(line);
    }
}

void WriteShaders(LineWriter& lines, const BarGraph& graph) {
    lines.Add("base stats");
    const BaseShaderNumbers& base = graph.BaseShaders;
    // ReadShaders takes these five in the same order, one to a line.
    for (const int number : {base.First, base.Second, base.Third, base.End, base.Slope}) {
        lines.Add(to_string(number));
    }
    lines.Add("bar atributes");
    // The count goes first, because the reader sizes its table by it.
    lines.Add(to_string(graph.ShaderTable.size()));
    for (const auto& [kind, colour, opacity] : graph.ShaderTable) {
        // The kind is stored as its number, so reordering Shading would change what saved files
        // mean.
        lines.Add(Fields(static_cast<int>(kind), colour.red, colour.green, colour.blue, opacity));
    }
}

// --- Reading

struct OutsideFormat {};

// Throws through all the readers at once, so none of them has to pass a failure on.
void Require(bool condition) {
    if (!condition) {
        throw OutsideFormat();
    }
}

// The numbers of one line, from the left. What is not asked for is ignored.
class FieldReader {
public:
    explicit FieldReader(std::string_view line) : fields_(base::split(line)) {}

    // Both limits are allowed values.
    int Integer(int lowest, int highest) {
        const int value = Next<int>();
        Require(value >= lowest && value <= highest);
        return value;
    }

    std::uint8_t Byte() { return static_cast<std::uint8_t>(Integer(0, 255)); }

    float Real() {
        // Checked after the narrowing: 1e39 is finite as a double but too large for a float.
        const auto value = static_cast<float>(Next<double>());
        Require(std::isfinite(value));
        return value;
    }

    // 32767.4 passes, as it rounds to 32767, but 32768 does not.
    float Coordinate() {
        const float value = Real();
        Require(IsCoordinate(value));
        return value;
    }

private:
    template <typename Number> Number Next() {
        // A line with too few numbers is refused here, and one with a word in place of a number
        // just below.
        Require(next_ < fields_.size());
        const std::optional value = base::parseNumber<Number>(fields_[next_++]);
        Require(value.has_value());
        return *value;
    }

    std::vector<std::string> fields_;
    std::size_t next_ = 0;
};

class LineReader {
public:
    explicit LineReader(std::string_view text) : lines_(base::splitLines(text)) {}

    // The view points into lines_, so it must not outlive the reader. FieldReader keeps strings of
    // its own.
    std::string_view Line() {
        Require(next_ < lines_.size());
        return lines_[next_++];
    }

    FieldReader Fields() { return FieldReader(Line()); }
    // The label's line must be there, but its words are not compared with anything.
    void SkipLabel() { Line(); }

private:
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

BaseType ReadBaseLetter(LineReader& lines) {
    const std::string_view line = lines.Line();
    // Only the first character counts. The cast below relies on this check, since the values of
    // BaseType are these letters.
    Require(!line.empty() && base::contains("SMN", line.front()));
    return static_cast<BaseType>(line.front());
}

void ReadLayout(LineReader& lines, BarGraph& graph) {
    FieldReader size = lines.Fields();
    // These limits keep ReadGrid inside the table.
    graph.GridRowsUsed = size.Integer(1, VertexGrid::Rows);
    graph.GridColumnsUsed = size.Integer(1, VertexGrid::Columns);

    FieldReader edges = lines.Fields();
    // Braces make the calls run from left to right, which the order in the file depends on.
    // Function arguments would not promise that.
    graph.Region = {edges.Coordinate(), edges.Coordinate(), edges.Coordinate(), edges.Coordinate()};
    graph.BaseLevel = lines.Fields().Coordinate();
    // The flattened bars rise one unit above the base level, so 32767 is refused although it is a
    // coordinate itself.
    Require(IsCoordinate(graph.BaseLevel + FlatBarHeight));
    graph.BaseLetter = ReadBaseLetter(lines);
}

void ReadGrid(LineReader& lines, BarGraph& graph) {
    for (int row = 1; row <= graph.GridRowsUsed; ++row) {
        FieldReader line = lines.Fields();
        for (int column = 1; column <= graph.GridColumnsUsed; ++column) {
            graph.Grid(row, column) = {line.Coordinate(), line.Coordinate(), line.Coordinate()};
        }
    }
}

// Heights may be larger than a coordinate, so they only have to be finite. Entries beyond the
// graph's bars stay 0.
HeightTable ReadHeights(LineReader& lines, const BarGraph& graph) {
    HeightTable heights;
    for (int bar = 1; bar <= graph.BarCount; ++bar) {
        FieldReader line = lines.Fields();
        for (int barRow = 1; barRow <= graph.BarRows; ++barRow) {
            heights(bar, barRow) = line.Real();
        }
    }
    return heights;
}

void ReadBars(LineReader& lines, BarGraph& graph) {
    lines.SkipLabel();
    FieldReader size = lines.Fields();
    // Goes by the table's 25 bars, not by the 20 of a new graph. Both counts must be set before
    // ReadHeights, which loops by them.
    graph.BarCount = size.Integer(1, HeightTable::Rows);
    graph.BarRows = size.Integer(1, HeightTable::Columns);
    graph.Heights = ReadHeights(lines, graph);
    lines.SkipLabel();
    graph.EnteredHeights = ReadHeights(lines, graph);
}

void ReadShaders(LineReader& lines, BarGraph& graph) {
    // Each call takes a whole line, and the braces below keep the five calls in order.
    const auto number = [&] { return lines.Fields().Integer(0, MaxShaders); };

    lines.SkipLabel();
    graph.BaseShaders = {number(), number(), number(), number(), number()};
    lines.SkipLabel();
    graph.ShaderTable.resize(number());
    for (BarShaderRecord& shader : graph.ShaderTable) {
        FieldReader line = lines.Fields();
        // The upper limit makes sure that the cast gives one of the named kinds.
        shader.Kind = static_cast<Shading>(line.Integer(0, static_cast<int>(Shading::Metal)));
        shader.Colour = {line.Byte(), line.Byte(), line.Byte()};
        shader.Opacity = line.Byte();
    }
}

} // namespace

std::string FormatBarGraphData(const BarGraph& graph) {
    // Binds by position, so it depends on the order of the members of WorldRegion.
    const auto& [left, bottom, right, top] = graph.Region;

    LineWriter lines;
    lines.Add("data for bar graph");
    lines.Add(to_string(graph.GridRowsUsed) + "  " + to_string(graph.GridColumnsUsed));
    lines.Add(Whole(left) + " " + Whole(bottom) + " " + Whole(right) + " " + Whole(top));
    lines.Add(Whole(graph.BaseLevel));
    lines.Add(std::string(1, static_cast<char>(graph.BaseLetter)));
    WriteGrid(lines, graph);
    lines.Add("bar height");
    lines.Add(to_string(graph.BarCount) + "  " + to_string(graph.BarRows));
    WriteHeights(lines, graph, graph.Heights);
    lines.Add("entered bar height");
    WriteHeights(lines, graph, graph.EnteredHeights);
    WriteShaders(lines, graph);
    return lines.Text();
}

std::optional<BarGraph> ParseBarGraphData(std::string_view text) {
    try {
        // A local graph, so a file that fails halfway leaves no partly filled one behind. Lines
        // after the last shader are ignored.
        BarGraph graph;
        LineReader lines(text);
        lines.SkipLabel();
        ReadLayout(lines, graph);
        ReadGrid(lines, graph);
        ReadBars(lines, graph);
        ReadShaders(lines, graph);
        return graph;
    } catch (const OutsideFormat&) {
        return std::nullopt;
    }
}

void WriteBarGraphData(const BarGraph& graph, std::string_view path) {
    dos::writeFile(path, FormatBarGraphData(graph));
}

// Only a wrong format gives an empty result. Errors of the file itself are not caught here, so
// ReadArchivedGraph makes the call inside Attempt.
std::optional<BarGraph> ReadBarGraphData(std::string_view path) {
    return ParseBarGraphData(dos::readTextFile(path));
}

} // namespace pillar
