// The header, the mip table and the colour map on their way from and to a 6RN file.
#include <algorithm>

#include "tools/lib/image/qmx_image.h"
#include "tools/lib/support/error.h"

namespace tools {
namespace {

// Fewer bytes when the file ends first, and none when it cannot be read.
base::Bytes readUpTo(dos::File& file, std::size_t count) {
    base::Bytes bytes(count);
    try {
        bytes.resize(file.read(bytes));
    } catch (const dos::Error&) {
        // A read error thus looks like a file without data, and callers need only compare the
        // size.
        bytes.clear();
    }
    return bytes;
}

} // namespace

bool QMXImage::QMXgetHeader() {
    if (!seek("QMXgetHeader", 0)) {
        return false;
    }
    const base::Bytes bytes = readUpTo(*fd(), QMXHeader::Size);
    if (bytes.size() < QMXHeader::Size) {
        Error("QMXgetHeader: Error reading header\n");
        return false;
    }
    header = decodeQMXHeader(bytes);
    // The magic number shows the byte order: if it matches only after its four bytes are reversed,
    // the file was written in the other order. The header is then swapped once, and the flag tells
    // the later blocks to do the same, so this function runs before the other readers.
    swapped = swap4(header.magic) == QMXHeader::Magic;
    if (swapped) {
        header = swapQMXHeader(header);
    }
    if (header.magic != QMXHeader::Magic) {
        Error("QMXgetHeader: Error bad magic number %08lx - %08lx\n", header.magic,
              QMXHeader::Magic);
        return false;
    }
    // A file that is only a colour map has no pixels, so its size may be 0.
    if (header.format != QMXIMG_COLORMAP && (header.height <= 0 || header.width <= 0)) {
        Error("QMXgetHeader: Error bad image size (%d) (%d)\n", header.height, header.width);
        return false;
    }
    return true;
}

bool QMXImage::QMXgetMipTable() {
    if (!seek("QMXgetMipTable", QMXHeader::Size)) {
        return false;
    }
    const base::Bytes bytes = readUpTo(*fd(), MipTable::Size);
    if (bytes.size() == MipTable::Size) {
        const MipTable table = decodeMipTable(bytes);
        mipTable = swapped ? swapMipTable(table) : table;
        // A table is kept only if it is complete and its level count fits; otherwise it is emptied
        // below, so no half-read entries remain.
        if (mipTable.levelCount <= MipTable::MaxLevels) {
            return true;
        }
    }
    mipTable = {};
    Error("QMXgetMipTable: Error reading miptable\n");
    return false;
}

// Expects cmapLen to hold the wanted number of entries. The map stands directly behind the header,
// where other formats have their mip table; no format has both.
bool QMXImage::QMXgetCMap() {
    if (!seek("QMXgetCMap", QMXHeader::Size)) {
        return false;
    }
    const base::Bytes bytes = readUpTo(*fd(), std::min(cmapLen, CMapEntries) * sizeof(rgba8));
    if (bytes.empty()) {
        Error("QMXgetCMap: Error reading colormap\n");
        return false;
    }
    cmap = swapped ? swapCMap(decodeCMap(bytes)) : decodeCMap(bytes);
    // A map that ends early is accepted with the entries it has: 42 bytes read give a cmapLen of
    // 10.
    cmapLen = bytes.size() / sizeof(rgba8);
    return true;
}

// Everything that stands before the lines.
bool QMXImage::putRecords() {
    // Stops at the first block that fails, which has then reported its own error.
    return QMXputHeader() && (!hasMipTable(header.format) || QMXputMipTable()) &&
           (!hasCMapBlock(header.format) || QMXputCMap());
}

bool QMXImage::QMXputHeader() {
    // The header in memory stays in native order; only the encoded copy is swapped, so a swapped
    // file keeps its byte order.
    return putBlock("QMXputHeader", "header", 0,
                    encodeQMXHeader(swapped ? swapQMXHeader(header) : header));
}

bool QMXImage::QMXputMipTable() {
    return putBlock("QMXputMipTable", "miptable", QMXHeader::Size,
                    encodeMipTable(swapped ? swapMipTable(mipTable) : mipTable));
}

bool QMXImage::QMXputCMap() {
    base::Bytes bytes = encodeCMap(swapped ? swapCMap(cmap) : cmap);
    // Only the entries in use are stored: a cmapLen of 10 writes 40 bytes.
    bytes.resize(std::min(cmapLen, CMapEntries) * sizeof(rgba8));
    return putBlock("QMXputCMap", "colormap", QMXHeader::Size, bytes);
}

// Writes to the file directly, past the stream, and leaves the position behind the block. Lines
// still held by the stream must be settled first, and the caller seeks again before it goes on
// with lines.
bool QMXImage::putBlock(std::string_view routine, std::string_view what, std::int64_t position,
                        base::ByteView bytes) {
    if (!seek(routine, position)) {
        return false;
    }
    try {
        fd()->write(bytes);
        // Flushed within the same try, so an error that shows up only then is still reported for
        // this block.
        fd()->flush();
    } catch (const dos::Error&) {
        Error("%s: Error writing %s\n", routine, what);
        return false;
    }
    return true;
}

} // namespace tools
