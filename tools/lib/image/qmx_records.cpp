#include "tools/lib/image/qmx_records.h"

#include <algorithm>

namespace tools {
namespace {

// The header's fields stand in three groups, with reserved bytes between them.
constexpr std::size_t FormatOffset = 168;
constexpr std::size_t PlacementOffset = 178;

constexpr std::size_t MipTotalOffset = 8;

// A text field has one byte more than its longest text, for the NUL.
std::string readText(base::ByteReader& in, std::size_t maxLength) {
    return in.text(maxLength + 1).substr(0, maxLength);
}

void writeText(base::ByteWriter& out, std::string_view text, std::size_t maxLength) {
    out.text(text, maxLength).zeros(1);
}

template <typename Field> void reverse(Field& field) {
    if constexpr (sizeof(Field) == 2) {
        field = static_cast<Field>(swap2(static_cast<std::uint16_t>(field)));
    } else {
        field = static_cast<Field>(swap4(static_cast<std::uint32_t>(field)));
    }
}

template <typename... Fields> void reverseEach(Fields&... fields) { (reverse(fields), ...); }

} // namespace

QMXHeader decodeQMXHeader(base::ByteView bytes) {
    base::ByteReader in(bytes);
    return {
        .magic = in.u32(),
        .version = in.i16(),
        .label = readText(in, QMXHeader::MaxTextLength),
        .date = readText(in, QMXHeader::MaxDateLength),
        .height = in.i16(),
        .width = in.i16(),
        .format = in.seek(FormatOffset).read<QMXFormat>(),
        .xoffset = in.seek(PlacementOffset).i16(),
        .yoffset = in.i16(),
        .cmaplen = in.i32(),
        .cmapptr = in.i32(),
        .cmapname = readText(in, QMXHeader::MaxTextLength),
    };
}

base::Bytes encodeQMXHeader(const QMXHeader& header) {
    base::ByteWriter out;
    out.u32(header.magic).i16(header.version);
    writeText(out, header.label, QMXHeader::MaxTextLength);
    writeText(out, header.date, QMXHeader::MaxDateLength);
    out.i16(header.height).i16(header.width);
    out.seek(FormatOffset).write(header.format);
    out.seek(PlacementOffset).i16(header.xoffset).i16(header.yoffset);
    out.i32(header.cmaplen).i32(header.cmapptr);
    writeText(out, header.cmapname, QMXHeader::MaxTextLength);
    return out.seek(QMXHeader::Size).bytes();
}

MipTable decodeMipTable(base::ByteView bytes) {
    base::ByteReader in(bytes);
    MipTable table{.levelCount = in.i16(), .totalBytes = in.seek(MipTotalOffset).u32()};
    for (MipLevel& level : table.levels) {
        level = {.width = in.i16(), .height = in.i16(), .offset = in.i32()};
    }
    return table;
}

base::Bytes encodeMipTable(const MipTable& table) {
    base::ByteWriter out;
    out.i16(table.levelCount).seek(MipTotalOffset).u32(table.totalBytes);
    for (const MipLevel& level : table.levels) {
        out.i16(level.width).i16(level.height).i32(level.offset);
    }
    return out.bytes();
}

CMap decodeCMap(base::ByteView bytes) {
    base::ByteReader in(bytes);
    CMap cmap{};
    for (rgba8& entry : cmap) {
        if (in.remaining() >= sizeof entry) {
            entry = rgba8::fromWord(in.u32());
        }
    }
    return cmap;
}

base::Bytes encodeCMap(const CMap& cmap) {
    base::ByteWriter out;
    for (const rgba8 entry : cmap) {
        out.u32(entry.word());
    }
    return out.bytes();
}

QMXHeader swapQMXHeader(QMXHeader header) {
    reverseEach(header.magic, header.version, header.height, header.width, header.format,
                header.xoffset, header.yoffset, header.cmaplen, header.cmapptr);
    return header;
}

MipTable swapMipTable(MipTable table) {
    reverseEach(table.levelCount, table.totalBytes);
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
