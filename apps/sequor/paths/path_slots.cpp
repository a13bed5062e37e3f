/*
 * Stores the frames of all paths in one block of extended memory. A slot's row begins at slot *
 * RowSize, and OffsetInRow finds a single within it for writing and reading alike, so both agree
 * on the layout. Frames must lie between 1 and MaxPathFrames, or the offset leaves the frames of
 * that row.
 */
#include "apps/sequor/paths/path_slots.h"

#include "apps/sequor/paths/xms_access.h"

namespace sequor {
namespace {

constexpr std::uint16_t RowsKb = 552;
constexpr std::uint16_t ReserveKb = 600;

// A slot's row is its head and then, frame by frame, three singles of position and of attitude.
constexpr int RowHeadSize = 4;
constexpr int SingleSize = 4;
constexpr int PositionOffset = 0;
constexpr int AttitudeOffset = 3 * SingleSize;
constexpr int FrameSize = 6 * SingleSize;
constexpr int RowSize = RowHeadSize + MaxPathFrames * FrameSize;
// Slot numbers index the rows directly, so row 0 counts too: 39 * 14,404 = 561,756 bytes, within
// the block's 565,248.
static_assert((PointOfAttentionSlot + 1) * RowSize <= RowsKb * 1024);

// The attitude of frame 2 begins at 4 + 24 + 12 = 40.
int OffsetInRow(int frame, int vectorOffset, Axis axis) {
    return RowHeadSize + (frame - 1) * FrameSize + vectorOffset + axis * SingleSize;
}

} // namespace

PathSlotTable::PathSlotTable() : rows_(RowsKb), reserve_(ReserveKb) {
    FillXmsBlock(rows_, RowsKb * 1024, 0);
}

void PathSlotTable::WriteFrames(int slot, const Frames& frames) {
    for (int frame = 1; const Pose& pose : frames) {
        for (const Axis axis : Axes) {
            WriteSlotSingle(slot, OffsetInRow(frame, PositionOffset, axis), pose.Position[axis]);
            WriteSlotSingle(slot, OffsetInRow(frame, AttitudeOffset, axis), pose.Attitude[axis]);
        }
        ++frame;
    }
}

void PathSlotTable::WriteFrameCount(int slot, int count) {
    // The low byte comes first: 600 is stored as 88 and 2.
    WriteSlotByte(slot, 0, count % 256);
    WriteSlotByte(slot, 1, count / 256);
}

Pose PathSlotTable::ReadPathSample(int slot, int frame) const {
    const auto read = [&](int vectorOffset) {
        return MakeVector([&](Axis axis) {
            return ReadSlotSingle(slot, OffsetInRow(frame, vectorOffset, axis));
        });
    };
    return {read(PositionOffset), read(AttitudeOffset)};
}

float PathSlotTable::ReadSlotSingle(int slot, int offset) const {
    return XmsReadSingle(rows_, slot * RowSize + offset);
}

void PathSlotTable::WriteSlotSingle(int slot, int offset, float value) {
    XmsWriteSingle(rows_, slot * RowSize + offset, value);
}

void PathSlotTable::WriteSlotByte(int slot, int offset, std::uint8_t value) {
    XmsWriteByte(rows_, slot * RowSize + offset, value);
}

} // namespace sequor
