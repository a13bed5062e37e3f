// The storage codes of 6RN files, the generic formats in which programs ask for them, and the maps
// between the two. A file may carry any code, so either type may hold a value that has no name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tools {

enum class QMXFormat : std::int16_t {
    QMXIMG_UNDEFINED = -1,
    QMXIMG_RGBA8PIX = 2,
    QMXIMG_6LHRUN = 11,
    QMXIMG_2RUN = 12,
    QMXIMG_2RUNMAP = 13,
    QMXIMG_COLORMAP = 20,
    QMXIMG_TXRMAP = 21,
    QMXIMG_MIPMAP = 22,
    QMXIMG_ONEDRGBA8 = 23,
    QMXIMG_ONEDBYTE = 24,
    QMXIMG_MIPMAP_R_TXTR_ONLY = 27,
};
using enum QMXFormat;

enum class ImgFormat : std::int16_t {
    IMG_UNDEFINED = 0,
    IMG_RGBA8PIX = 1,
    IMG_RGBA8RUN = 2,
    IMG_INDEXPIX = 3,
    IMG_INDEXPIXMAP = 4,
    IMG_INDEXRUN = 5,
    IMG_INDEXRUNMAP = 6,
    IMG_COLORMAP = 7,
    IMG_MIPMAP = 8,
    IMG_1DBYTE = 9,
    IMG_1DRGBA8 = 10,
    IMG_TXTRONLY = 20,
};
using enum ImgFormat;

// Each gives the other side's UNDEFINED for a code without a counterpart.
ImgFormat qmxToImgFormat(QMXFormat format);
QMXFormat imgToQmxFormat(ImgFormat format);

std::string_view QMXformatName(QMXFormat format);
std::string_view imgFormatName(ImgFormat format);

// The bytes of one stored pixel or run; nothing for a code that is not supported.
std::optional<std::size_t> elementSize(QMXFormat format);

constexpr bool hasMipTable(QMXFormat format) {
    return format == QMXIMG_MIPMAP || format == QMXIMG_MIPMAP_R_TXTR_ONLY;
}

constexpr bool hasCMapBlock(QMXFormat format) {
    return format == QMXIMG_2RUNMAP || format == QMXIMG_COLORMAP;
}

constexpr bool hasIndexedRuns(QMXFormat format) {
    return format == QMXIMG_2RUN || format == QMXIMG_2RUNMAP;
}

} // namespace tools
