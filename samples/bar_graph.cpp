// A year's sales, as a worksheet and as the bar graph that pillar would make of it.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "apps/pillar/graph/data_file.h"
#include "apps/pillar/graph/geometry.h"
#include "apps/pillar/graph/scaling.h"
#include "apps/pillar/graph/shaders.h"
#include "samples/samples.h"

namespace samples {
namespace {

struct Month {
    std::string_view Name;
    float Sales;
    base::Rgb Colour;
};

// The order counts: it sets the rows of the worksheet and the sequence of values and colours that
// go into the graph.
constexpr std::array<Month, 12> Year{{
    {"Jan", 62000, {70, 110, 235}},
    {"Feb", 84000, {64, 145, 240}},
    {"Mar", 118000, {64, 180, 230}},
    {"Apr", 101000, {64, 205, 195}},
    {"May", 139000, {80, 215, 140}},
    {"Jun", 172000, {135, 220, 90}},
    {"Jul", 156000, {195, 225, 70}},
    {"Aug", 128000, {245, 220, 64}},
    {"Sep", 181000, {255, 185, 64}},
    {"Oct", 207000, {255, 145, 64}},
    {"Nov", 226000, {250, 105, 64}},
    {"Dec", 250000, {235, 64, 80}},
}};

// The months in A2..A13 and their sales in B2..B13, under a row of headings.
base::Bytes Worksheet() {
    enum Record : std::uint16_t { Begin = 0, End = 1, Number = 14, Label = 15 };
    constexpr std::uint16_t Release2 = 0x0406;
    constexpr std::uint8_t DefaultFormat = 0xFF;

    base::ByteWriter file;
    const auto cell = [&](Record type, int column, int row, std::size_t size) -> base::ByteWriter& {
        // The length leaves out the type and the length field itself. The 5 stands for the format
        // byte and the two 16-bit coordinates, so a number of 8 bytes makes a length of 13.
        return file.u16(type).u16(5 + size).u8(DefaultFormat).u16(column).u16(row);
    };
    const auto label = [&](int column, int row, std::string_view text) {
        // The 2 extra bytes are the apostrophe in front and the zero at the end. "Jan" thus has a
        // size of 5 and a record length of 10.
        cell(Label, column, row, text.size() + 2).u8('\'').put(base::asBytes(text)).u8(0);
    };

    file.u16(Begin).u16(sizeof Release2).u16(Release2);
    label(0, 0, "Month");
    label(1, 0, "Sales");
    // Rows count from 0 in the file, and row 0 holds the headings, so January goes to row 1, which
    // a user sees as row 2.
    for (int row = 1; const Month& month : Year) {
        label(0, row, month.Name);
        // The row moves on only here, after the label, so that both cells of a month share it.
        cell(Number, 1, row++, sizeof(double)).f64(month.Sales);
    }
    // The closing record has no contents, hence the length 0.
    return file.u16(End).u16(0).bytes();
}

pillar::BarGraph Graph() {
    using namespace pillar;

    std::vector<float> values;
    std::vector<base::Rgb> colours;
    // Both lists are filled in one pass, so a value and its colour have the same index.
    for (const Month& month : Year) {
        values.push_back(month.Sales);
        colours.push_back(month.Colour);
    }

    BarGraph graph{.BaseLetter = BaseType::Monument};
    BarDesign design{.BaseColour = {200, 200, 210}};
    // The outcome is checked before anything else is added to the graph. The sales are constants,
    // so a failure is an error in the program and not in its input, hence std::logic_error.
    if (ScaleBarHeights(graph, design, values, ScaleMode::Relative) != Scaling::Done) {
        throw std::logic_error("the sales do not make a bar graph");
    }
    PickedBarColours(graph, design, colours);
    BuildBarGeometry(graph, design);
    SetBarHeights(graph);
    AppendBaseShaders(graph, design);
    return graph;
}

} // namespace

void WriteBarGraph(const Template& target) {
    // Both files are made from the same table, so a change to a month's sales reaches the
    // worksheet and the graph together.
    target.Write(ArchiveFolder, "sales.wk1", Worksheet());
    target.Write(ArchiveFolder, "sales.dt1", pillar::FormatBarGraphData(Graph()));
}

} // namespace samples
