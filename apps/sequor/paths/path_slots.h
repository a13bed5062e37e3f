// The path slot table: the frames of every path of a sequence, in extended memory for as long as a
// batch is being written. A failure of the driver halts the program.
#pragma once

#include <cstdint>

#include "apps/sequor/paths/path.h"
#include "frontend/common/extended_memory.h"

namespace sequor {

// Slots 1 to 36 belong to the model entries of those numbers.
inline constexpr int EyeSlot = 37;
inline constexpr int PointOfAttentionSlot = 38;

class PathSlotTable {
public:
    // The blocks go back with the table. A frame that nothing has been stored in is all zero.
    static PathSlotTable AllocatePathSlots() { return {}; }

    // From frame 1 on. What the slot holds behind them stays.
    void WriteFrames(int slot, const Frames& frames);

    // The head of the slot, which says how many frames were last generated into it.
    void WriteFrameCount(int slot, int count);

    Pose ReadPathSample(int slot, int frame) const;

private:
    PathSlotTable();

    float ReadSlotSingle(int slot, int offset) const;
    void WriteSlotSingle(int slot, int offset, float value);
    void WriteSlotByte(int slot, int offset, std::uint8_t value);

    frontend::XmsBlock rows_;
    frontend::XmsBlock reserve_; // only held: it is part of the memory that a batch asks for
};

} // namespace sequor
