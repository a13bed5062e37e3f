/*
 * Builds small worksheets with Sheet and checks which numbers ScanLotusCells finds between two
 * cells, given in either order.
 */
#include <gmock/gmock.h>

#include "apps/pillar/graph/worksheet.h"
#include "tests/apps/pillar/fixtures.h"

namespace pillar {
namespace {

using testing::ElementsAre;

TEST(Worksheet, GivesTheNumbersOfARowOrAColumn) {
    Sheet sheet;
    sheet.Label({0, 2}, 7).Integer({1, 2}, -7).Number({2, 2}, 0.5);
    // A first index of 257 would look like 1 if cut to a byte, so its 99 must stay out.
    sheet.Integer({0, 3}, 99).Formula({1, 3}, 250000).Integer({257, 3}, 99);
    sheet.Number({1, 4}, 3).Integer({1, 5}, 99);

    EXPECT_THAT(ScanLotusCells(sheet.Bytes(), {{1, 2}, {1, 4}}), ElementsAre(-7, 250000, 3));
    EXPECT_THAT(ScanLotusCells(sheet.Bytes(), {{1, 4}, {1, 2}}), ElementsAre(-7, 250000, 3));
    EXPECT_THAT(ScanLotusCells(sheet.Bytes(), {{3, 2}, {0, 2}}), ElementsAre(-7, 0.5))
        << "text and empty cells give nothing";
}

TEST(Worksheet, OfAnySizeIsRead) {
    Sheet sheet;
    // The two labels put the number beyond 65,535 bytes.
    sheet.Label({0, 0}, 60000).Label({0, 1}, 60000).Integer({0, 2}, 42);
    EXPECT_THAT(ScanLotusCells(sheet.Bytes(), {{0, 2}, {0, 2}}), ElementsAre(42));
}

TEST(Worksheet, ARecordThatRunsPastTheEndEndsTheScan) {
    base::Bytes file = Sheet().Integer({0, 0}, 1).Formula({0, 1}, 2).Bytes();
    // The cut formula is dropped, but the integer read before it stays.
    file.pop_back();
    EXPECT_THAT(ScanLotusCells(file, {{0, 0}, {0, 1}}), ElementsAre(1));
}

} // namespace
} // namespace pillar
