// What ferrow knows of the headers of 6RN and Targa files, and the two ways to refuse a file.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/base/bytes.h"
#include "platform/dos/file.h"

namespace ferrow {

struct UnsupportedImage {}; // of a kind that ferrow does not handle
struct DamagedImage {};     // short, at odds with itself, or of a size that cannot be converted

// Throws DamagedImage when the file ends first.
void ReadExactly(dos::File& file, base::ByteSpan bytes);

struct ImageSize {
    int Width = 0;
    int Height = 0;
};

// --- 6RN: the top line first, as pixels or as runs

inline constexpr std::size_t QMXHeaderSize = 1024;
inline constexpr std::size_t PixelSize = 4; // red, green, blue, opacity
inline constexpr std::size_t RunSize = 6;   // a pixel and its 16-bit count
inline constexpr std::uint8_t Opaque = 255;

enum class StorageCode : std::uint8_t { Pixels = 2, Runs = 11 };

struct QMXHeader {
    ImageSize Size;
    StorageCode Code = StorageCode::Runs;
};

// Each reader leaves the file at the image's data, or throws one of the two refusals.
QMXHeader ReadQMXHeader(dos::File& file);
void WriteQMXHeader(dos::File& file, const QMXHeader& header);

// Whether these 1024 bytes, in either byte order, announce six-byte runs.
bool AnnouncesRuns(base::ByteView header);

// --- Targa: uncompressed true colour only

// The bytes of a pixel: blue, green, red and perhaps alpha.
enum class TargaDepth : std::uint8_t { Bits24 = 3, Bits32 = 4 };

struct TargaHeader {
    ImageSize Size;
    TargaDepth Depth = TargaDepth::Bits24;
    bool TopLineFirst = false;

    std::size_t LineSize() const { return Size.Width * static_cast<std::size_t>(Depth); }
};

TargaHeader ReadTargaHeader(dos::File& file);
void WriteTargaHeader(dos::File& file, ImageSize size, TargaDepth depth);

} // namespace ferrow
