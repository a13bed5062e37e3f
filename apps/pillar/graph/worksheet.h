// The numbers in a range of cells of a Lotus 1-2-3 worksheet.
#pragma once

#include <vector>

#include "platform/base/bytes.h"

namespace pillar {

// Both count from 0, as in the file: A1 is {0, 0}.
struct CellAddress {
    int Column = 0;
    int Row = 0;
};

class CellRange {
public:
    // Any two opposite corners.
    CellRange(CellAddress one, CellAddress other);

    int Columns() const { return last_.Column - first_.Column + 1; }
    int Rows() const { return last_.Row - first_.Row + 1; }
    int Size() const { return Columns() * Rows(); }
    bool Contains(CellAddress cell) const;

private:
    CellAddress first_;
    CellAddress last_;
};

// The values of the range's integer, number and formula cells, in the order of the file. There are
// fewer than the range has cells when some are empty or hold text, or when the file breaks off.
std::vector<float> ScanLotusCells(base::ByteView worksheet, const CellRange& range);

} // namespace pillar
