/*
 * Provides extended memory as blocks of host memory, each mapped separately and known by a small
 * handle. The table of blocks is the only state: free memory is the installed size less what the
 * blocks hold, worked out at each call. read() and write() share one check of handle, offset and
 * length, and copy only after it has passed. An installed size of 0 makes failing calls report
 * that there is no driver.
 */
#include "platform/devices/xms.h"

#include <sys/mman.h>

#include <algorithm>
#include <map>
#include <memory>

#include "platform/base/text.h"
#include "platform/dos/program.h"

namespace xms {
namespace {

constexpr std::uint16_t DefaultSizeKb = 32 * 1024;
constexpr Handle LastHandle = 32;
constexpr std::size_t Kilobyte = 1024;

struct Unmap {
    // munmap needs the length again, so the deleter carries it along with the pointer.
    std::size_t size;
    void operator()(std::uint8_t* start) const { munmap(start, size); }
};

struct Block {
    std::unique_ptr<std::uint8_t, Unmap> start;
    std::size_t size;
};

std::map<Handle, Block> blocks;

std::uint16_t installedKb() {
    const auto setting = dos::hostVariable("TALO_XMS_KB");
    // A setting that is no number, or is above 65535, counts as unset and gives the default; 0 is
    // a valid number and stands.
    return base::parseNumber<std::uint16_t>(setting.value_or("")).value_or(DefaultSizeKb);
}

std::uint16_t freeKb() {
    std::size_t free = installedKb();
    for (const auto& [handle, block] : blocks) {
        // Limited to what is left, so that the unsigned difference stops at 0 if the blocks hold
        // more than the setting now allows.
        free -= std::min(free, block.size / Kilobyte);
    }
    return static_cast<std::uint16_t>(free);
}

Status noSuchBlock(Status status) { return installedKb() == 0 ? Status::NotImplemented : status; }

// Checks one side of a move, and hands its bytes to `move`.
template <typename Move> Status withBytes(Handle handle, std::size_t offset, std::size_t length,
                                          Status badHandle, Status badOffset, Move move) {
    const auto found = blocks.find(handle);
    if (found == blocks.end()) {
        return noSuchBlock(badHandle);
    }
    const Block& block = found->second;
    // Tested before the length, so that the subtraction below cannot wrap. In a block of 1024
    // bytes, offset 1000 leaves room for 24, and offset 1024 only for an empty move.
    if (offset > block.size) {
        return badOffset;
    }
    if (length % 2 != 0 || length > block.size - offset) {
        return Status::InvalidLength;
    }
    move(base::ByteSpan(block.start.get() + offset, length));
    return Status::Ok;
}

} // namespace

Status queryFree(std::uint16_t& totalKb, std::uint16_t& largestKb) {
    if (freeKb() == 0) {
        return noSuchBlock(Status::OutOfMemory);
    }
    // Each block has its own mapping, so free memory is never in pieces and the largest block is
    // all of it.
    totalKb = largestKb = freeKb();
    return Status::Ok;
}

Status allocate(std::uint16_t sizeKb, Handle& handle) {
    if (installedKb() == 0 || sizeKb > freeKb()) {
        return noSuchBlock(Status::OutOfMemory);
    }
    // Takes the lowest free handle, so released ones are used again. With 1 to 32 taken the search
    // stops at 33, which is refused.
    Handle unused = 1;
    while (blocks.contains(unused)) {
        ++unused;
    }
    if (unused > LastHandle) {
        return Status::OutOfHandles;
    }
    const std::size_t size = sizeKb * Kilobyte;
    // mmap refuses a length of 0, so a block of 0 KB maps one byte, while its recorded size stays
    // 0 and lets no data through.
    const Unmap unmap{std::max<std::size_t>(size, 1)};
    void* start =
        mmap(nullptr, unmap.size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED) { // NOLINT(performance-no-int-to-ptr): POSIX's own
        return Status::OutOfMemory;
    }
    blocks.emplace(unused, Block{{static_cast<std::uint8_t*>(start), unmap}, size});
    handle = unused;
    return Status::Ok;
}

Status release(Handle handle) {
    // Erasing the entry destroys its pointer, and that unmaps the memory.
    return blocks.erase(handle) == 1 ? Status::Ok : noSuchBlock(Status::InvalidHandle);
}

Status read(Handle source, std::uint32_t offset, base::ByteSpan bytes) {
    return withBytes(source, offset, bytes.size(), Status::InvalidSourceHandle,
                     Status::InvalidSourceOffset,
                     [&](base::ByteSpan block) { std::ranges::copy(block, bytes.begin()); });
}

Status write(Handle destination, std::uint32_t offset, base::ByteView bytes) {
    return withBytes(destination, offset, bytes.size(), Status::InvalidDestinationHandle,
                     Status::InvalidDestinationOffset,
                     [&](base::ByteSpan block) { std::ranges::copy(bytes, block.begin()); });
}

} // namespace xms
