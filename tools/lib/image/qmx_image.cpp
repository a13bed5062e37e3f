// Opening and creating 6RN files, and finding their levels.
#include "tools/lib/image/qmx_image.h"

#include <utility>

#include "platform/dos/directory.h"
#include "tools/lib/image/header_text.h"
#include "tools/lib/support/error.h"

namespace tools {
namespace {

// Where the lines of level 0 begin.
std::int64_t dataStart(QMXFormat format) {
    // The records stand one after another, so each optional one moves the lines on by its own
    // size: with a mip table and no colour map block they begin at 1024 + 132 = 1156. Level
    // offsets are counted from here, not from the start of the file.
    return QMXHeader::Size + (hasCMapBlock(format) ? CMapSize : 0) +
           (hasMipTable(format) ? MipTable::Size : 0);
}

} // namespace

// The steps run left to right and stop at the first that fails. load has to come last, because it
// picks what else to read from header.format, which QMXgetHeader fills.
bool QMXImage::openImage(std::string_view path, Access access) {
    constexpr std::string_view Routine = "QMXopenImage";
    return adopt(Routine, path, ourOpen(path, access)) && QMXgetHeader() && load(Routine);
}

bool QMXImage::pathOpen(std::string_view setting, std::string_view path, Access access) {
    constexpr std::string_view Routine = "QMXpathOpen";
    return adopt(Routine, path, path_open(setting, path, access)) && QMXgetHeader() &&
           load(Routine);
}

// The rest of opening, once the header is known.
bool QMXImage::load(std::string_view routine) {
    imgFormat = qmxToImgFormat(header.format);
    // Each format brings in just the records that it has. A mip map needs its table before
    // storedLevel can find a level, and two-byte runs need a colour map before their indices can
    // be turned into colours.
    if ((hasMipTable(header.format) && !QMXgetMipTable()) ||
        (hasCMapBlock(header.format) && !QMXgetCMap()) ||
        (header.format == QMXIMG_2RUN && !loadCMapFile())) {
        return false;
    }
    // The stream walks the file in steps of the element size, so a format without one cannot be
    // read, and opening fails here rather than at the first line.
    const std::optional<std::size_t> size = elementSize(header.format);
    if (!size) {
        reportUnsupported(routine);
        return false;
    }
    attachStream(*size);
    return true;
}

bool QMXImage::loadCMapFile() {
    constexpr std::string_view Routine = "QMXopenImage";
    const std::string& name = header.cmapname;
    if (name.empty()) {
        Error("QMXgetCMap: no colormap for file\n");
        return false;
    }
    // The name comes out of a file, so it may be that of a pipe, whose opening would never return,
    // or lead to a map that needs a map in its turn. Neither is followed.
    const Ref<QMXImage> map = newQMXImage();
    // A map that itself needs a map skips load and so passes this test, to be turned down by the
    // format check below. That keeps load and loadCMapFile from calling each other without end.
    if (!map->adopt(Routine, name, dos::isFile(name) ? ourOpen(name) : std::nullopt) ||
        !map->QMXgetHeader() || (map->header.format != QMXIMG_2RUN && !map->load(Routine))) {
        Error("QMXgetCMap: error opening colormap\n");
        return false;
    }
    if (map->header.format != QMXIMG_COLORMAP) {
        Error("QMXgetCMap: error in colormap format '%s'\n", QMXformatName(map->header.format));
        return false;
    }
    cmap = map->cmap;
    cmapLen = map->cmapLen;
    return true;
}

bool QMXImage::creatImage(std::string_view path, Creation creation, ImgFormat format) {
    if (!create("creatQMXImage", path, creation)) {
        return false;
    }
    // The header gets no format here. prepWriteImage derives it from imgFormat, so that call has
    // to come before the first line.
    imgFormat = format;
    // A format without a storage code gets a header, but no lines.
    if (const std::optional<std::size_t> size = elementSize(imgToQmxFormat(format))) {
        attachStream(*size);
    }
    return true;
}

// Selects a level for reading: copies the header's placement and texts into the image's own
// fields, sets xres and yres to the level's size and moves the file to its first line. Buffered
// lines are settled first, while the old level and position still hold.
bool QMXImage::prepReadImage(int newLevel) {
    settleStream();
    level = static_cast<std::int16_t>(newLevel);
    xoff = header.xoffset;
    yoff = header.yoffset;
    title = header.label;
    date = header.date;
    // From here on the image reads as a colour map: the format stays changed in the header, so
    // takeLine serves entries of cmap instead of stored runs. Those entries form level 0 of that
    // format, while the member level keeps CMapLevel.
    if (newLevel == CMapLevel && hasIndexedRuns(header.format)) {
        header.format = QMXIMG_COLORMAP;
        newLevel = 0;
    }
    const std::optional<MipLevel> found = storedLevel(newLevel);
    if (!found) {
        Error("QMXprepReadImage: Illegal level selection (%d)\n", newLevel);
        return false;
    }
    xres = found->width;
    yres = found->height;
    return seek("QMXprepReadImage", dataStart(header.format) + found->offset);
}

std::optional<MipLevel> QMXImage::storedLevel(int wanted) const {
    // Without a mip table there is a single level, at offset 0. A colour map counts as one pixel
    // wide and cmapLen high, so 256 entries would make 256 lines.
    if (!hasMipTable(header.format)) {
        const MipLevel only = header.format == QMXIMG_COLORMAP
                                  ? MipLevel{1, static_cast<std::int16_t>(cmapLen)}
                                  : MipLevel{header.width, header.height};
        return wanted == 0 ? std::optional(only) : std::nullopt;
    }
    // A table that holds no levels yet still lets level 0 be selected, with a size of 0 by 0.
    if (wanted == 0 && mipTable.levelCount == 0) {
        return MipLevel{};
    }
    if (wanted < 0 || wanted >= mipTable.levelCount) {
        return std::nullopt;
    }
    const MipLevel& entry = mipTable.levels.at(wanted);
    // An entry without a positive width and height is refused, as if the level were not there.
    return entry.width > 0 && entry.height > 0 ? std::optional(entry) : std::nullopt;
}

// The reverse of prepReadImage: the image's own fields go into the header. The format is set
// first, since recordLevel and dataStart both depend on it, and the seek comes after putRecords,
// so that the lines start at the level's place wherever the records left the file.
bool QMXImage::prepWriteImage(int newLevel) {
    settleStream();
    level = static_cast<std::int16_t>(newLevel);
    header.format = imgToQmxFormat(imgFormat);
    header.xoffset = xoff;
    header.yoffset = yoff;
    header.label = title;
    header.date = date;
    const std::optional<std::int32_t> offset = recordLevel(newLevel);
    if (!offset) {
        Error("QMXprepWriteImage: Illegal level selection (%d)\n", newLevel);
        return false;
    }
    return putRecords() && seek("QMXprepWriteImage", dataStart(header.format) + *offset);
}

// Enters a level of the current size into the header or the mip table, and gives its offset.
std::optional<std::int32_t> QMXImage::recordLevel(int wanted) {
    // Starting level 0 empties the table, so all further levels have to be written again after it.
    // A colour map has one entry to a line, which makes its height the number of entries.
    if (wanted == 0) {
        mipTable = {};
        if (header.format == QMXIMG_COLORMAP) {
            header.cmaplen = yres;
        } else {
            header.width = xres;
            header.height = yres;
        }
    }
    if (!hasMipTable(header.format)) {
        return wanted == 0 ? std::optional(0) : std::nullopt;
    }
    // Levels are entered strictly in order, because each offset is the sum of the sizes before it.
    // With two levels entered, only level 2 is accepted. The sum also has to fit the signed offset
    // field.
    if (wanted != mipTable.levelCount || wanted >= MipTable::MaxLevels ||
        !std::in_range<std::int32_t>(mipTable.totalBytes)) {
        return std::nullopt;
    }
    const auto offset = static_cast<std::int32_t>(mipTable.totalBytes);
    mipTable.levels.at(mipTable.levelCount++) = {xres, yres, offset};
    // For example, level 0 of 64 by 64 goes to offset 0 and adds 4 * 64 * 64 = 16384 bytes, so
    // level 1 goes to 16384. At 32 by 32 that adds 4096, and level 2 goes to 20480.
    mipTable.totalBytes += sizeof(rgba8) * xres * yres;
    return offset;
}

bool QMXImage::complete() {
    // The header of a mip map gives the size of level 0, not that of the level written last.
    if (mipTable.levelCount <= 1) {
        header.width = xres;
        header.height = yres;
    }
    return putRecords();
}

void QMXImage::flushQMXImage() {
    if (streamFor(Mode::Writing) != nullptr) {
        settleStream();
    }
}

void QMXImage::chagImage() {
    dos::File answers = dos::File::standardInput();
    dos::File questions = dos::File::standardOutput();
    QMXchagImage(header, answers, questions);
}

void QMXImage::dumpImage(dos::File& output) const { QMXdumpImage(*this, output); }

void QMXImage::reportUnsupported(std::string_view routine) const {
    Error("%s: Unsupported image format '%s'\n", routine, QMXformatName(header.format));
}

// The date, magic and version of the destination are kept. A later prepWriteImage sets format,
// offsets, label and date from the destination's own fields, so the copies of format, offsets and
// label last only until then.
void copyQMXHeader(const QMXImage& source, QMXImage& destination) {
    QMXHeader copy = source.header;
    copy.magic = destination.header.magic;
    copy.version = destination.header.version;
    copy.date = destination.header.date;
    destination.header = std::move(copy);
}

} // namespace tools
