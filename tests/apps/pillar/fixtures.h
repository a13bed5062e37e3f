// Graphs and worksheets for pillar's tests and fuzz targets.
#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "apps/pillar/graph/geometry.h"
#include "apps/pillar/graph/scaling.h"
#include "apps/pillar/graph/shaders.h"
#include "apps/pillar/graph/worksheet.h"
#include "platform/base/bytes.h"

namespace pillar {

// As pillar generates it in the relative scale, with the default colours.
inline BarGraph GraphOf(const std::vector<float>& values, BaseType base = BaseType::Square,
                        WorldRegion region = {}) {
    BarGraph graph{.Region = region, .BaseLetter = base};
    BarDesign design;
    // Scaling comes first because it fixes the bar count, the base level and whether the base
    // stays at all. Its result is dropped, so values that are not finite would go unnoticed.
    std::ignore = ScaleBarHeights(graph, design, values, ScaleMode::Relative);
    DefaultBarColours(graph, design);
    BuildBarGeometry(graph, design);
    SetBarHeights(graph);
    // Must follow the bar colours: the base's three shaders belong at the end of the table.
    AppendBaseShaders(graph, design);
    return graph;
}

class Sheet {
public:
    // The opening record: type 0 with two bytes of content.
    Sheet() { file_.u16(0).u16(2).u16(0x0406); }

    Sheet& Integer(CellAddress cell, std::int16_t value) {
        Begin(13, cell, 2).i16(value);
        return *this;
    }

    Sheet& Number(CellAddress cell, double value) {
        Begin(14, cell, 8).f64(value);
        return *this;
    }

    Sheet& Label(CellAddress cell, std::uint16_t size) {
        Begin(15, cell, size).text("'label", size);
        return *this;
    }

    Sheet& Formula(CellAddress cell, double value) {
        // The 14 bytes are 8 for the stored result, 2 for the length of the formula and 4 for the
        // formula itself.
        Begin(16, cell, 14).f64(value).u16(4).u8(5).i16(1).u8(3);
        return *this;
    }

    const base::Bytes& Bytes() const { return file_.bytes(); }

private:
    base::ByteWriter& Begin(std::uint16_t type, CellAddress cell, int contentSize) {
        // Format byte, column and row take 1 + 2 + 2 = 5 bytes. The caller must append exactly
        // contentSize more, or the next record starts in the wrong place.
        return file_.u16(type).u16(5 + contentSize).u8(0xFF).u16(cell.Column).u16(cell.Row);
    }

    base::ByteWriter file_;
};

} // namespace pillar
