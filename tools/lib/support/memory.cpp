/*
 * Keeps count of the bytes held by putting each block's size in front of it. getBytes adds the
 * size to the count and returns the address behind that header; freeBytes steps back to the header
 * to subtract the same size. getLBytes first checks the size against the current tool's maximum.
 */
#include "tools/lib/support/memory.h"

#include <algorithm>
#include <new>

#include "tools/lib/support/error.h"
#include "tools/lib/support/tool.h"

namespace tools {
namespace {

// Hidden in front of every block, and padded so that the block suits any type.
struct alignas(std::max_align_t) SizeWord {
    std::size_t size = 0;
};

std::int64_t bytesHeld = 0;
std::int64_t mostBytesHeld = 0;

} // namespace

std::int64_t byteCnt() { return bytesHeld; }

std::int64_t highCnt() { return mostBytesHeld; }

void* getBytes(std::size_t size) {
    const std::size_t total = sizeof(SizeWord) + size;
    // The sum exceeds size unless it has wrapped, so a wrapped sum is treated as a failed
    // allocation. A size of 0 still gets a block.
    void* const memory = total > size ? ::operator new(total, std::nothrow) : nullptr;
    if (memory == nullptr) {
        Error("getBytes: error allocating %u byte buffer\n", size);
        Error("getBytes: %ld bytes are currently allocated\n", bytesHeld);
        ourExit(ExitCode::Fatal);
    }
    bytesHeld += static_cast<std::int64_t>(size);
    mostBytesHeld = std::max(mostBytesHeld, bytesHeld);
    return new (memory) SizeWord{size} + 1;
}

void* getLBytes(std::size_t size) {
    getBytesTrap("getLBytes", "buffer", size);
    return getBytes(size);
}

void freeBytes(void* block) noexcept {
    // The block must come from getBytes, for the word in front of it is read as its size.
    SizeWord* const word = static_cast<SizeWord*>(block) - 1;
    bytesHeld -= static_cast<std::int64_t>(word->size);
    ::operator delete(word);
}

void getBytesTrap(std::string_view name, std::string_view what, std::size_t size) {
    const std::size_t maximum = currentTool().maxBlockSize;
    if (size > maximum) {
        Error("%s: %ld byte %s exceeds %u byte maximum!\n", name, size, what, maximum);
        ourExit(ExitCode::Fatal);
    }
}

} // namespace tools
