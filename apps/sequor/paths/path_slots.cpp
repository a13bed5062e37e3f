#include "apps/sequor/paths/path_slots.h"

#include <algorithm>

namespace sequor {
namespace {

constexpr std::uint16_t RowsKb = 552;
constexpr std::uint16_t ReserveKb = 600;

constexpr std::uint32_t RowHeadSize = 4;
constexpr std::uint32_t RowSize = RowHeadSize + MaxPathFrames * Pose::Size;
static_assert((PointOfAttentionSlot + 1) * RowSize <= RowsKb * 1024);

std::uint32_t FrameOffset(int slot, int frame) {
    return slot * RowSize + RowHeadSize + (frame - 1) * Pose::Size;
}

} // namespace

PathSlotTable::PathSlotTable() : rows_(RowsKb), reserve_(ReserveKb) {
    FillXmsBlock(rows_, RowsKb * 1024, 0);
}

void PathSlotTable::WriteFrames(int slot, const Frames& frames) {
    base::ByteWriter writer;
    for (const Pose& frame : frames) {
        frame.Write(writer);
    }
    rows_.Write(FrameOffset(slot, 1), writer.bytes());
}

void PathSlotTable::WriteFrameCount(int slot, int count) {
    rows_.Write(slot * RowSize, base::ByteWriter().u16(count).bytes());
}

Pose PathSlotTable::ReadPathSample(int slot, int frame) const {
    std::array<std::uint8_t, Pose::Size> bytes{};
    rows_.Read(FrameOffset(slot, frame), bytes);
    base::ByteReader reader(bytes);
    return Pose::Read(reader);
}

void FillXmsBlock(const frontend::XmsBlock& block, std::uint32_t length, std::uint8_t value) {
    constexpr std::uint32_t ChunkSize = 60'000;
    const base::Bytes chunk(ChunkSize, value);
    for (std::uint32_t offset = 0; offset < length; offset += ChunkSize) {
        const std::uint32_t size = std::min(length - offset, ChunkSize);
        block.Write(offset, base::ByteView(chunk).first(size + size % 2));
    }
}

} // namespace sequor
