// The three forms in which a program holds a scan line, and the ways between pixels and runs.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

namespace tools {

struct rgba8 {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t opacity = 0; // 255 is opaque

    // The four channels as one number, red lowest: inner loops compare and add them at once.
    constexpr std::uint32_t word() const { return std::bit_cast<std::uint32_t>(*this); }
    static constexpr rgba8 fromWord(std::uint32_t word) { return std::bit_cast<rgba8>(word); }

    constexpr bool operator==(const rgba8& other) const { return word() == other.word(); }
};

// A six-byte run: `count` pixels of one colour.
struct sbrun {
    rgba8 colour;
    std::uint16_t count = 0;

    bool operator==(const sbrun&) const = default;
};

// A two-byte run: `length` pixels of one entry of the colour map.
struct tbrun {
    static constexpr int MaxLength = 127;

    std::uint8_t length = 0;
    std::uint16_t index = 0;

    bool operator==(const tbrun&) const = default;
};

inline constexpr std::size_t CMapEntries = 512;
using CMap = std::array<rgba8, CMapEntries>;

// Calls `take` with each of the line's longest runs in turn.
template <typename Take> void forEachRun(std::span<const rgba8> pixels, Take take) {
    for (auto start = pixels.begin(); start != pixels.end();) {
        const rgba8 colour = *start;
        auto end = start + 1;
        while (end != pixels.end() && *end == colour) {
            ++end;
        }
        take(sbrun{colour, static_cast<std::uint16_t>(end - start)});
        start = end;
    }
}

// Each of these gives the front of its last argument, as far as it was filled. A line of n pixels
// never has more than n runs.

std::span<rgba8> runsToPixels(std::span<const sbrun> runs, std::span<rgba8> pixels);
std::span<sbrun> pixelsToRuns(std::span<const rgba8> pixels, std::span<sbrun> runs);

// Merges neighbours of one colour, in place.
std::span<sbrun> compactsbrun(std::span<sbrun> runs);

} // namespace tools
