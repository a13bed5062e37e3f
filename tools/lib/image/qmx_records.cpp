/*
 * Turns the header, the mip table and the colour map into bytes and back, and reverses the byte
 * order of their fields. Decoding and encoding go through the fields in the same fixed order, so a
 * change to one needs the same change in the other. Neither asks which byte order a file has: the
 * swap functions do that work on the decoded records, after decoding or before encoding. Nothing
 * here touches a file or keeps state between calls.
 */
#include "tools/lib/image/qmx_records.h"

#include <algorithm>

namespace tools {
namespace {

// The header's fields stand in three groups, with reserved bytes between them.
constexpr std::size_t FormatAt = 168;
// The first group ends at 4 + 2 + 128 + 26 + 2 + 2 = 164, four bytes short of the format. The
// group that starts here takes 2 + 2 + 4 + 4 + 128 bytes and ends at 318.
constexpr std::size_t PlacementAt = 178;

// The level count takes the first two bytes. The levels follow the total at 12, and 15 of them at
// 8 bytes each end at 132, which is MipTable::Size.
constexpr std::size_t MipTotalAt = 8;

// A text field has one byte more than its longest text, for the NUL.
std::string readText(base::ByteReader& reader, std::size_t maxLength) {
    // A field without a NUL still gives no more than maxLength characters, which writeText can put
    // back whole.
    return reader.text(maxLength + 1).substr(0, maxLength);
}

void writeText(base::ByteWriter& writer, std::string_view text, std::size_t maxLength) {
    writer.text(text, maxLength).zeros(1);
}

template <typename Field> void reverse(Field& field) {
    // Any size but two goes through swap4, so a field must have two or four bytes. The casts let
    // signed numbers and the format's type pass through the unsigned swaps.
    if constexpr (sizeof(Field) == 2) {
        field = static_cast<Field>(swap2(static_cast<std::uint16_t>(field)));
    } else {
        field = static_cast<Field>(swap4(static_cast<std::uint32_t>(field)));
    }
}

template <typename... Fields> void reverseEach(Fields&... fields) { (reverse(fields), ...); }

} // namespace

QMXHeader decodeQMXHeader(base::ByteView bytes) {
    base::ByteReader reader(bytes);
    // Initialisers in braces are evaluated in the order written, so these calls move through the
    // bytes from field to field. Height comes before width in the file.
    return {
        .magic = reader.u32(),
        .version = reader.i16(),
        .label = readText(reader, QMXHeader::MaxTextLength),
        .date = readText(reader, QMXHeader::MaxDateLength),
        .height = reader.i16(),
        .width = reader.i16(),
        .format = reader.seek(FormatAt).read<QMXFormat>(),
        .xoffset = reader.seek(PlacementAt).i16(),
        .yoffset = reader.i16(),
        .cmaplen = reader.i32(),
        .cmapptr = reader.i32(),
        .cmapname = readText(reader, QMXHeader::MaxTextLength),
    };
}

base::Bytes encodeQMXHeader(const QMXHeader& header) {
    base::ByteWriter writer;
    writer.u32(header.magic).i16(header.version);
    writeText(writer, header.label, QMXHeader::MaxTextLength);
    writeText(writer, header.date, QMXHeader::MaxDateLength);
    writer.i16(header.height).i16(header.width);
    writer.seek(FormatAt).write(header.format);
    writer.seek(PlacementAt).i16(header.xoffset).i16(header.yoffset);
    writer.i32(header.cmaplen).i32(header.cmapptr);
    writeText(writer, header.cmapname, QMXHeader::MaxTextLength);
    // The last field ends well before 1024, and this seek brings the record to its full size.
    return writer.seek(QMXHeader::Size).bytes();
}

MipTable decodeMipTable(base::ByteView bytes) {
    base::ByteReader reader(bytes);
    MipTable table{.levelCount = reader.i16(), .totalBytes = reader.seek(MipTotalAt).u32()};
    // All 15 entries are read, whatever levelCount says.
    for (MipLevel& level : table.levels) {
        level = {.width = reader.i16(), .height = reader.i16(), .offset = reader.i32()};
    }
    return table;
}

base::Bytes encodeMipTable(const MipTable& table) {
    base::ByteWriter writer;
    writer.i16(table.levelCount).seek(MipTotalAt).u32(table.totalBytes);
    for (const MipLevel& level : table.levels) {
        writer.i16(level.width).i16(level.height).i32(level.offset);
    }
    return writer.bytes();
}

CMap decodeCMap(base::ByteView bytes) {
    base::ByteReader reader(bytes);
    CMap cmap{};
    for (rgba8& entry : cmap) {
        // An entry that is only partly there stays zero too: 10 bytes give two entries, and the
        // last two bytes are dropped.
        if (reader.remaining() >= sizeof entry) {
            entry = rgba8::fromWord(reader.u32());
        }
    }
    return cmap;
}

base::Bytes encodeCMap(const CMap& cmap) {
    base::ByteWriter writer;
    for (const rgba8 entry : cmap) {
        writer.u32(entry.word());
    }
    return writer.bytes();
}

// The texts are left alone, as single characters have no byte order. A new numeric field has to be
// added to this list. Swapping twice gives the original back.
QMXHeader swapQMXHeader(QMXHeader header) {
    reverseEach(header.magic, header.version, header.height, header.width, header.format,
                header.xoffset, header.yoffset, header.cmaplen, header.cmapptr);
    return header;
}

MipTable swapMipTable(MipTable table) {
    reverseEach(table.levelCount, table.totalBytes);
    // The loop goes by the array and not by levelCount, which may be in either byte order here.
    for (MipLevel& level : table.levels) {
        reverseEach(level.width, level.height, level.offset);
    }
    return table;
}

CMap swapCMap(CMap cmap) {
    std::ranges::transform(cmap, cmap.begin(), swapCMapEntry);
    return cmap;
}

} // namespace tools
