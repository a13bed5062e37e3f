// The extended-memory driver. TALO_XMS_KB sets its size; with 0 there is no driver.
// A block costs the host only the pages that are written, and ends with its program.
#pragma once

#include <cstdint>

#include "platform/base/bytes.h"

namespace xms {

using Handle = std::uint16_t;

enum class Status : std::uint8_t {
    Ok = 0,
    NotImplemented = 0x80, // the answer to everything when there is no driver
    OutOfMemory = 0xA0,
    OutOfHandles = 0xA1,
    InvalidHandle = 0xA2,
    InvalidSourceHandle = 0xA3,
    InvalidSourceOffset = 0xA4,
    InvalidDestinationHandle = 0xA5,
    InvalidDestinationOffset = 0xA6,
    InvalidLength = 0xA7,
};

// The outputs are set on success only.
[[nodiscard]] Status queryFree(std::uint16_t& totalKb, std::uint16_t& largestKb);
[[nodiscard]] Status allocate(std::uint16_t sizeKb, Handle& handle);
Status release(Handle handle);

// The length must be even.
[[nodiscard]] Status read(Handle source, std::uint32_t offset, base::ByteSpan bytes);
[[nodiscard]] Status write(Handle destination, std::uint32_t offset, base::ByteView bytes);

} // namespace xms
