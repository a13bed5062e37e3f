/*
 * Reads and writes the headers of both image formats, and refuses what the converters cannot take.
 * Each reader consumes exactly the bytes before the picture's data, which lets callers go on from
 * the file's position. Both readers pass their sizes through CheckedSize, so later code can
 * multiply and allocate without checking them again. Short reads end in DamagedImage by way of
 * ReadExactly.
 */
#include "apps/ferrow/core/image_headers.h"

#include <limits>

namespace ferrow {
namespace {

namespace qmx {
constexpr std::uint32_t Magic = 0x0000'E880;
// Magic as it reads when the file has the opposite byte order.
constexpr std::uint32_t SwappedMagic = 0x80E8'0000;
constexpr std::int16_t Version = 2;
constexpr std::size_t SizeOffset = 160; // height, then width
constexpr std::size_t FormatOffset = 168;
// A 6RN holds its sizes as signed 16-bit numbers. The limit also keeps four bytes a pixel within
// 32 bits: 4 * 32767 * 32767 is 4,294,705,156.
constexpr int MaxExtent = std::numeric_limits<std::int16_t>::max();
} // namespace qmx

namespace targa {
constexpr std::size_t HeaderSize = 18;
constexpr std::size_t SizeOffset = 12; // width, then height
constexpr std::uint8_t NoColourMap = 0;
constexpr std::uint8_t TrueColour = 2;
constexpr std::uint8_t EightAlphaBits = 0x08;
constexpr std::uint8_t TopLineFirst = 0x20;
} // namespace targa

base::Bytes ReadBytes(dos::File& file, std::size_t count) {
    base::Bytes bytes(count);
    ReadExactly(file, bytes);
    return bytes;
}

// The sizes that both formats can hold.
ImageSize CheckedSize(int width, int height) {
    // Targa sizes are read unsigned, so 40000 gets this far and is refused. A 6RN size with its
    // top bit set arrives negative and fails the lower bound.
    if (width < 1 || height < 1 || width > qmx::MaxExtent || height > qmx::MaxExtent) {
        throw DamagedImage();
    }
    return {width, height};
}

} // namespace

void ReadExactly(dos::File& file, base::ByteSpan bytes) {
    if (file.read(bytes) < bytes.size()) {
        throw DamagedImage();
    }
}

QMXHeader ReadQMXHeader(dos::File& file) {
    const base::Bytes bytes = ReadBytes(file, QMXHeaderSize);
    base::ByteReader reader(bytes);
    // Only the code decides whether the file is accepted; the magic number is not looked at here.
    const auto code = reader.seek(qmx::FormatOffset).read<StorageCode>();
    if (code != StorageCode::Pixels && code != StorageCode::Runs) {
        throw UnsupportedImage();
    }
    const int height = reader.seek(qmx::SizeOffset).i16();
    const int width = reader.i16();
    return {CheckedSize(width, height), code};
}

void WriteQMXHeader(dos::File& file, const QMXHeader& header) {
    base::ByteWriter writer;
    writer.u32(qmx::Magic).i16(qmx::Version);
    writer.seek(qmx::SizeOffset).i16(header.Size.Height).i16(header.Size.Width);
    writer.seek(qmx::FormatOffset).write(header.Code);
    file.write(writer.seek(QMXHeaderSize).bytes());
}

bool AnnouncesRuns(base::ByteView header) {
    base::ByteReader reader(header);
    const bool swapped = reader.u32() == qmx::SwappedMagic;
    // The code is one byte of a 16-bit field, and that byte comes second when the order is
    // swapped: at 169 instead of 168.
    const std::size_t lowByte = qmx::FormatOffset + (swapped ? 1 : 0);
    return reader.seek(lowByte).read<StorageCode>() == StorageCode::Runs;
}

TargaHeader ReadTargaHeader(dos::File& file) {
    const base::Bytes bytes = ReadBytes(file, targa::HeaderSize);
    base::ByteReader reader(bytes);
    const std::size_t idLength = reader.u8();
    const int colourMapType = reader.u8();
    const int imageType = reader.u8();
    const int width = reader.seek(targa::SizeOffset).u16();
    const int height = reader.u16();
    const int bitsPerPixel = reader.u8();
    const int descriptor = reader.u8();

    if (colourMapType != targa::NoColourMap || imageType != targa::TrueColour ||
        (bitsPerPixel != 24 && bitsPerPixel != 32)) {
        throw UnsupportedImage();
    }
    // The identification text lies between the header and the pixels. With no colour map allowed,
    // the pixels follow directly.
    ReadBytes(file, idLength);
    return {.Size = CheckedSize(width, height),
            .Depth = bitsPerPixel == 24 ? TargaDepth::Bits24 : TargaDepth::Bits32,
            .TopLineFirst = (descriptor & targa::TopLineFirst) != 0};
}

void WriteTargaHeader(dos::File& file, ImageSize size, TargaDepth depth) {
    const bool hasAlpha = depth == TargaDepth::Bits32;
    base::ByteWriter writer;
    writer.u8(0).u8(targa::NoColourMap).u8(targa::TrueColour);
    writer.seek(targa::SizeOffset).u16(size.Width).u16(size.Height);
    // TopLineFirst is left out of the descriptor, which declares the bottom line first.
    // ConvertToTga writes its lines in that order.
    writer.u8(hasAlpha ? 32 : 24).u8(hasAlpha ? targa::EightAlphaBits : 0);
    file.write(writer.bytes());
}

} // namespace ferrow
