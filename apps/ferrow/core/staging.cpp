#include "apps/ferrow/core/staging.h"

#include <algorithm>

#include "apps/ferrow/core/image_headers.h"

namespace ferrow {
namespace {

constexpr std::size_t LoadSize = 64'000;

// A multiple of 3, 4 and 6, so that a full window holds whole pixels or runs. Beyond a megabyte,
// several of the longest lines, refilling the window is faster than touching more of the block.
std::size_t UsableSize(int blockKb) {
    constexpr int MarginKb = 5;
    constexpr int AmpleKb = 1024;
    constexpr std::size_t BytesPerKb = 1020;
    return std::clamp(blockKb - MarginKb, 0, AmpleKb) * BytesPerKb;
}

} // namespace

StagingBlock XmsClaimLargest() {
    const std::uint16_t sizeKb = frontend::XmsLargestFreeKb();
    return {frontend::XmsBlock(sizeKb), UsableSize(sizeKb)};
}

StagingWindow::StagingWindow(dos::File& file, std::uint64_t start, std::uint64_t size)
    : file_(file), start_(start), unloaded_(size) {}

base::ByteView StagingWindow::Peek(std::size_t count) {
    if (count > cursor_ && unloaded_ > 0) {
        Refill();
    }
    count = std::min(count, cursor_);
    return Fetch(cursor_ - count, count);
}

base::ByteView StagingWindow::Take(std::size_t count) {
    const base::ByteView bytes = Peek(count);
    if (bytes.size() < count) {
        throw StagingTooSmall();
    }
    Drop(count);
    return bytes;
}

base::ByteView StagingWindow::Fetch(std::size_t offset, std::size_t count) {
    fetched_.resize(count);
    block_.Memory.Read(offset, fetched_);
    return fetched_;
}

// The bytes before the cursor move up, and those that precede them in the file come in below.
void StagingWindow::Refill() {
    const std::size_t count = std::min<std::uint64_t>(unloaded_, block_.Usable - cursor_);
    const base::ByteView kept = Fetch(0, cursor_);
    unloaded_ -= count;
    XmsLoadFileRange(start_ + unloaded_, count);
    block_.Memory.Write(count, kept);
    cursor_ += count;
}

void StagingWindow::XmsLoadFileRange(std::uint64_t fileOffset, std::size_t count) {
    file_.seek(fileOffset);
    base::Bytes buffer;
    for (std::size_t loaded = 0; loaded < count; loaded += buffer.size()) {
        buffer.resize(std::min(count - loaded, LoadSize));
        ReadExactly(file_, buffer);
        block_.Memory.Write(loaded, buffer);
    }
}

} // namespace ferrow
