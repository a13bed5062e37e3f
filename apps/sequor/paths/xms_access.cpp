/*
 * Moves floats and bytes in and out of an extended memory block by their bit patterns, with no
 * change of byte order.
 */
#include "apps/sequor/paths/xms_access.h"

#include <algorithm>
#include <array>
#include <bit>

namespace sequor {
namespace {

using SingleBytes = std::array<std::uint8_t, sizeof(float)>;

} // namespace

float XmsReadSingle(const frontend::XmsBlock& block, std::uint32_t offset) {
    SingleBytes bytes{};
    block.Read(offset, bytes);
    return std::bit_cast<float>(bytes);
}

void XmsWriteSingle(const frontend::XmsBlock& block, std::uint32_t offset, float value) {
    block.Write(offset, std::bit_cast<SingleBytes>(value));
}

void XmsWriteByte(const frontend::XmsBlock& block, std::uint32_t offset, std::uint8_t value) {
    block.Write(offset, std::array{value});
}

void FillXmsBlock(const frontend::XmsBlock& block, std::uint32_t length, std::uint8_t value) {
    constexpr std::uint32_t ChunkSize = 60'000;
    const base::Bytes chunk(ChunkSize, value);
    for (std::uint32_t offset = 0; offset < length; offset += ChunkSize) {
        const std::uint32_t size = std::min(length - offset, ChunkSize);
        // The block needs room for the extra byte. As the chunk size is even, rounding up stays
        // inside the chunk: a length of 60,001 gives writes of 60,000 and 2 bytes.
        block.Write(offset, base::ByteView(chunk).first(size + size % 2));
    }
}

} // namespace sequor
