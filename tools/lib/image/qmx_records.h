// The records at the head of a 6RN file, and their bytes. docs/formats/images.md has the layout.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/base/bytes.h"
#include "tools/lib/image/elements.h"
#include "tools/lib/image/formats.h"

namespace tools {

struct QMXHeader {
    static constexpr std::size_t Size = 1024;
    static constexpr std::uint32_t Magic = 0x0000E880;
    static constexpr std::size_t MaxTextLength = 127;
    static constexpr std::size_t MaxDateLength = 25;

    std::uint32_t magic = Magic;
    std::int16_t version = 2;
    std::string label;
    std::string date;
    std::int16_t height = 0;
    std::int16_t width = 0;
    QMXFormat format{};
    std::int16_t xoffset = 0;
    std::int16_t yoffset = 0;
    std::int32_t cmaplen = 0;
    std::int32_t cmapptr = 0;
    std::string cmapname;

    bool operator==(const QMXHeader&) const = default;
};

struct MipLevel {
    std::int16_t width = 0;
    std::int16_t height = 0;
    std::int32_t offset = 0; // from the end of the table
};

struct MipTable {
    static constexpr std::size_t Size = 132;
    static constexpr int MaxLevels = 15;

    std::int16_t levelCount = 0;
    std::uint32_t totalBytes = 0; // of all levels, and so the offset of the next
    std::array<MipLevel, MaxLevels> levels{};
};

inline constexpr std::size_t CMapSize = CMapEntries * sizeof(rgba8);

// Texts are cut to their fields, on the way in and on the way out.
QMXHeader decodeQMXHeader(base::ByteView bytes);
base::Bytes encodeQMXHeader(const QMXHeader& header);

MipTable decodeMipTable(base::ByteView bytes);
base::Bytes encodeMipTable(const MipTable& table);

// Entries that the bytes do not reach are zero.
CMap decodeCMap(base::ByteView bytes);
base::Bytes encodeCMap(const CMap& cmap);

// --- Between a swapped file's byte order and ours, in either direction

constexpr std::uint16_t swap2(std::uint16_t value) { return value << 8 | value >> 8; }

constexpr std::uint32_t swap4(std::uint32_t value) {
    return std::uint32_t{swap2(value)} << 16 | swap2(value >> 16);
}

constexpr rgba8 swapCMapEntry(rgba8 entry) { return rgba8::fromWord(swap4(entry.word())); }

QMXHeader swapQMXHeader(QMXHeader header);
MipTable swapMipTable(MipTable table);
CMap swapCMap(CMap cmap);

} // namespace tools
