// Single values in a block of extended memory. A failure of the driver halts the program.
#pragma once

#include <cstdint>

#include "frontend/common/extended_memory.h"

namespace sequor {

float XmsReadSingle(const frontend::XmsBlock& block, std::uint32_t offset);
void XmsWriteSingle(const frontend::XmsBlock& block, std::uint32_t offset, float value);
void XmsWriteByte(const frontend::XmsBlock& block, std::uint32_t offset, std::uint8_t value);

// From the block's start. An odd length is raised by one.
void FillXmsBlock(const frontend::XmsBlock& block, std::uint32_t length, std::uint8_t value);

} // namespace sequor
