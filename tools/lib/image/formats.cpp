/*
 * Translates between stored and generic image formats and gives their names and element sizes. One
 * table holds a row for each stored code, and the lookups by code or by generic format search it
 * through lookUp, which falls back to the Unknown row. Only the names of generic formats come from
 * a switch, because some of those formats have no row.
 */
#include "tools/lib/image/formats.h"

#include <algorithm>
#include <array>

namespace tools {
namespace {

struct StorageCode {
    QMXFormat code;
    std::string_view name;
    ImgFormat generic;
    std::optional<std::size_t> elementSize;
};

// Where two codes are read as one generic format, the first is the one that is written.
constexpr auto StorageCodes = std::to_array<StorageCode>({
    {QMXIMG_UNDEFINED, "QMXIMG_UNDEFINED", IMG_UNDEFINED, std::nullopt},
    {QMXIMG_RGBA8PIX, "QMXIMG_RGBA8PIX", IMG_RGBA8PIX, 4},
    {QMXIMG_6LHRUN, "QMXIMG_6LHRUN", IMG_RGBA8RUN, 6},
    {QMXIMG_2RUN, "QMXIMG_2RUN", IMG_INDEXRUN, 2},
    {QMXIMG_2RUNMAP, "QMXIMG_2RUNMAP", IMG_INDEXRUNMAP, 2},
    {QMXIMG_COLORMAP, "QMXIMG_COLORMAP", IMG_COLORMAP, 4},
    {QMXIMG_TXRMAP, "QMXIMG_TXRMAP", IMG_RGBA8PIX, 4},
    {QMXIMG_MIPMAP, "QMXIMG_MIPMAP", IMG_MIPMAP, 4},
    {QMXIMG_ONEDRGBA8, "QMXIMG_ONEDRGBA8", IMG_1DRGBA8, 4},
    {QMXIMG_ONEDBYTE, "QMXIMG_ONEDBYTE", IMG_1DBYTE, 1},
    {QMXIMG_MIPMAP_R_TXTR_ONLY, "QMXIMG_MIPMAP_R_TXTR_ONLY", IMG_TXTRONLY, 4},
});

// Its name differs from that of the QMXIMG_UNDEFINED row, so a printed name tells a stored -1 from
// a code that the table lacks.
constexpr StorageCode Unknown{QMXIMG_UNDEFINED, "UNKNOWN TYPE", IMG_UNDEFINED, std::nullopt};

// The member pointer selects the column to search, and the first match wins. The result refers to
// a constant with static lifetime, so callers may keep the name taken from it.
template <typename Key> const StorageCode& lookUp(Key StorageCode::*column, Key key) {
    const auto* const row = std::ranges::find(StorageCodes, key, column);
    return row == StorageCodes.end() ? Unknown : *row;
}

} // namespace

ImgFormat qmxToImgFormat(QMXFormat format) { return lookUp(&StorageCode::code, format).generic; }

// The way back can change the code: 21 is read as IMG_RGBA8PIX, which gives 2 here. IMG_INDEXPIX
// and IMG_INDEXPIXMAP have no row and give QMXIMG_UNDEFINED.
QMXFormat imgToQmxFormat(ImgFormat format) { return lookUp(&StorageCode::generic, format).code; }

std::string_view QMXformatName(QMXFormat format) { return lookUp(&StorageCode::code, format).name; }

std::optional<std::size_t> elementSize(QMXFormat format) {
    return lookUp(&StorageCode::code, format).elementSize;
}

std::string_view imgFormatName(ImgFormat format) {
    switch (format) {
    case IMG_UNDEFINED: return "IMG_UNDEFINED";
    case IMG_RGBA8PIX: return "IMG_RGBA8PIX";
    case IMG_RGBA8RUN: return "IMG_RGBA8RUN";
    case IMG_INDEXPIX: return "IMG_INDEXPIX";
    case IMG_INDEXPIXMAP: return "IMG_INDEXPIXMAP";
    case IMG_INDEXRUN: return "IMG_INDEXRUN";
    case IMG_INDEXRUNMAP: return "IMG_INDEXRUNMAP";
    case IMG_COLORMAP: return "IMG_COLORMAP";
    case IMG_MIPMAP: return "IMG_MIPMAP";
    case IMG_1DBYTE: return "IMG_1DBYTE";
    case IMG_1DRGBA8: return "IMG_1DRGBA8";
    case IMG_TXTRONLY: return "IMG_TXTRONLY";
    }
    // Reached by a value outside the enumerators, which a cast or a file can produce.
    return "FORMAT UNKNOWN";
}

} // namespace tools
