// The driver for 6RN files: every storage code, in either byte order.
#pragma once

#include "tools/lib/image/image.h"
#include "tools/lib/image/qmx_records.h"

namespace tools {

class QMXImage final : public Image {
public:
    // The level of an image with indexed runs that reads its colour map, one entry to a line.
    static constexpr int CMapLevel = -1;

    QMXImage() : Image(ImgFormat{-1}) {}
    ~QMXImage() override { closeOnDestruction(); }

    bool openImage(std::string_view path, Access access) override;
    bool pathOpen(std::string_view setting, std::string_view path, Access access) override;
    bool creatImage(std::string_view path, Creation creation, ImgFormat format) override;

    // The levels of a mip map are written in order, each with xres and yres set to its size.
    bool prepReadImage(int newLevel) override;
    bool prepWriteImage(int newLevel) override;

    // fstrm2rgba8 counts the stored elements that it took, but pixels for six-byte runs.
    Count fstrm2rgba8(std::span<rgba8> pixels) override;
    Count fstrm2sbrun(std::span<sbrun> runs) override;
    Count fstrm2tbrun(std::span<tbrun> runs) override;
    bool rgba82fstrm(std::span<const rgba8> pixels) override;
    bool sbrun2fstrm(std::span<sbrun>& runs) override;
    bool tbrun2fstrm(std::span<const tbrun> runs) override;

    void chagImage() override;
    void dumpImage(dos::File& output) const override;

    // Writes out the lines that are still buffered.
    void flushQMXImage();

    // These are in our byte order, whatever the file's.
    QMXHeader header;
    MipTable mipTable;
    CMap cmap{};
    std::size_t cmapLen = CMapEntries;
    std::size_t cmapIndex = 0; // the entry that the next line of a colour map shows

private:
    // qmx_image.cpp
    bool load(std::string_view routine);
    bool loadCMapFile();
    bool complete() override;
    std::optional<MipLevel> storedLevel(int wanted) const;
    std::optional<std::int32_t> recordLevel(int wanted);

    // qmx_blocks.cpp
    bool QMXgetHeader();
    bool QMXgetMipTable();
    bool QMXgetCMap();
    bool putRecords();
    bool QMXputHeader();
    bool QMXputMipTable();
    bool QMXputCMap();
    bool putBlock(std::string_view routine, std::string_view what, std::int64_t position,
                  base::ByteView bytes);

    // qmx_lines.cpp
    template <typename Collector> Count takeLine(std::string_view routine, Collector into);
    tbrun decodeTwoByteRun(base::ByteView element) const;
    rgba8 asStoredEntry(rgba8 entry) const;

    void reportUnsupported(std::string_view routine) const;
};

inline Ref<QMXImage> newQMXImage() { return newObject<QMXImage>(); }

// Everything that describes the picture; the date stays.
void copyQMXHeader(const QMXImage& source, QMXImage& destination);

} // namespace tools
