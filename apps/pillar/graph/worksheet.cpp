#include "apps/pillar/graph/worksheet.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>

namespace pillar {
namespace {

enum class RecordType : std::uint16_t { Integer = 13, Number = 14, Formula = 16 };

struct NumericCell {
    CellAddress Address;
    float Value = 0;
};

// Takes the next record, of whatever type, off the worksheet.
std::optional<NumericCell> ReadRecord(base::ByteReader& worksheet) {
    const auto type = worksheet.read<RecordType>();
    base::ByteReader body(worksheet.take(worksheet.u16()));
    if (type != RecordType::Integer && type != RecordType::Number && type != RecordType::Formula) {
        return std::nullopt;
    }
    body.skip(1); // how the cell is displayed
    const CellAddress address{.Column = body.u16(), .Row = body.u16()};

    // A formula begins with the value that it last came to, so it reads like a number.
    const double value = type == RecordType::Integer ? body.i16() : body.f64();
    return NumericCell{address, static_cast<float>(value)};
}

} // namespace

CellRange::CellRange(CellAddress one, CellAddress other)
    : first_{std::min(one.Column, other.Column), std::min(one.Row, other.Row)},
      last_{std::max(one.Column, other.Column), std::max(one.Row, other.Row)} {}

bool CellRange::Contains(CellAddress cell) const {
    return cell.Column >= first_.Column && cell.Column <= last_.Column && cell.Row >= first_.Row &&
           cell.Row <= last_.Row;
}

std::vector<float> ScanLotusCells(base::ByteView worksheet, const CellRange& range) {
    std::vector<float> values;
    base::ByteReader reader(worksheet);
    try {
        while (reader.remaining() > 0 && std::ssize(values) < range.Size()) {
            if (const auto cell = ReadRecord(reader); cell && range.Contains(cell->Address)) {
                values.push_back(cell->Value);
            }
        }
    } catch (const base::OutOfBytes&) {
        // Nothing behind a record that is cut short can be trusted.
    }
    return values;
}

} // namespace pillar
