// The counting allocator behind the tools' records and buffers, and the containers built on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tools {

// The bytes held now, and the most that were ever held.
std::int64_t byteCnt();
std::int64_t highCnt();

// Exits with 1 when the heap has no room. getLBytes is for sizes computed at run time: it also
// exits when the size is above the tool's maximum.
void* getBytes(std::size_t size);
void* getLBytes(std::size_t size);
void freeBytes(void* block) noexcept;

// Exits with 1, naming the caller and what it wanted, when the size is above the tool's maximum.
void getBytesTrap(std::string_view name, std::string_view what, std::size_t size);

template <typename T> struct CountingAllocator {
    using value_type = T;

    CountingAllocator() = default;
    template <typename Other> CountingAllocator(const CountingAllocator<Other>& /*other*/) {}

    // NOLINTNEXTLINE(bugprone-sizeof-expression): T may well be a pointer
    T* allocate(std::size_t count) { return static_cast<T*>(getLBytes(count * sizeof(T))); }
    void deallocate(T* block, std::size_t /*count*/) noexcept { freeBytes(block); }

    bool operator==(const CountingAllocator&) const = default;
};

// Buffer<T>(n) takes exactly n elements through getLBytes. One that grows by itself may ask for
// up to twice its size, which counts against the maximum.
template <typename T> using Buffer = std::vector<T, CountingAllocator<T>>;

} // namespace tools
