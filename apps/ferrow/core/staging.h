// Reading a file's data backwards through extended memory. The largest free block is a window on
// the data; it starts at their end and is refilled towards their start.
#pragma once

#include <cstddef>
#include <cstdint>

#include "frontend/common/extended_memory.h"
#include "platform/base/bytes.h"
#include "platform/dos/file.h"

namespace ferrow {

// The largest free block does not hold one line of the input.
struct StagingTooSmall {};

struct StagingBlock {
    frontend::XmsBlock Memory;
    std::size_t Usable; // bytes
};

StagingBlock XmsClaimLargest();

class StagingWindow {
public:
    // On the `size` bytes of `file` from `start` on, with the cursor at their end.
    StagingWindow(dos::File& file, std::uint64_t start, std::uint64_t size);

    // How many bytes lie before the cursor.
    std::uint64_t Remaining() const { return unloaded_ + cursor_; }

    // The `count` bytes before the cursor; fewer when the data or the block hold no more. The
    // view holds until the next call.
    base::ByteView Peek(std::size_t count);

    // Moves the cursor back over bytes that Peek has shown.
    void Drop(std::size_t count) { cursor_ -= count; }

    // Peek and Drop of exactly `count` bytes, which must remain.
    base::ByteView Take(std::size_t count);

private:
    base::ByteView Fetch(std::size_t offset, std::size_t count);
    void Refill();
    void XmsLoadFileRange(std::uint64_t fileOffset, std::size_t count);

    StagingBlock block_ = XmsClaimLargest();
    dos::File& file_;
    std::uint64_t start_;
    std::uint64_t unloaded_; // bytes of the file that lie before the window
    std::size_t cursor_ = 0;
    base::Bytes fetched_;
};

} // namespace ferrow
