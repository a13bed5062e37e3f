// A line of a 6RN file, in any storage code, to and from the forms in which programs hold it.
#include "tools/lib/image/qmx_image.h"
#include "tools/lib/image/stored_elements.h"

namespace tools {
namespace {

// A two-byte run is one word: the length above the index.
constexpr int IndexBits = 9;

// Nine bits of index leave seven for the length. A greater index would spill into the length, and
// a greater length would lose its top bits when the word is cut to 16.
bool fitsOneWord(tbrun run) { return run.length <= tbrun::MaxLength && run.index < CMapEntries; }

} // namespace

// The bytes have to be swapped before the word is split, because the index reaches into the high
// byte. The remainder keeps the index below CMapEntries, so that takeLine can look it up in cmap
// without a test.
tbrun QMXImage::decodeTwoByteRun(base::ByteView element) const {
    const auto stored = base::load<std::uint16_t>(element.first<2>());
    const std::uint16_t word = swapped ? swap2(stored) : stored;
    return {static_cast<std::uint8_t>(word >> IndexBits),
            static_cast<std::uint16_t>(word % CMapEntries)};
}

// Of the elements written through here, only colour map entries follow the byte order of the file:
// for a swapped file the word 0x11223344 becomes 0x44332211. Pixels of other formats pass
// unchanged.
rgba8 QMXImage::asStoredEntry(rgba8 entry) const {
    return swapped && header.format == QMXIMG_COLORMAP ? swapCMapEntry(entry) : entry;
}

// Pairs the decoder for the storage code with the caller's collector and leaves the walk to
// stored::takeLine, which also reports an error when the image has no stream for reading. The
// result is the collector's count.
template <typename Collector>
Image::Count QMXImage::takeLine(std::string_view routine, Collector into) {
    const auto take = [&](auto decode) {
        return stored::takeLine(routine, streamFor(Mode::Reading), decode, into);
    };
    switch (header.format) {
    case QMXIMG_6LHRUN: return take(stored::SixByteRun);
    case QMXIMG_ONEDBYTE: return take(stored::Grey);
    case QMXIMG_RGBA8PIX:
    case QMXIMG_TXRMAP:
    case QMXIMG_MIPMAP:
    case QMXIMG_ONEDRGBA8:
    case QMXIMG_MIPMAP_R_TXTR_ONLY: return take(stored::Pixel);
    case QMXIMG_2RUN:
    case QMXIMG_2RUNMAP:
        return take([this](base::ByteView element) {
            const tbrun run = decodeTwoByteRun(element);
            return sbrun{cmap[run.index], run.length};
        });
    // Nothing is read from the file: the entries are already in cmap, in our byte order. Each call
    // fills the whole line with one entry and moves on to the next, and asking for a line past
    // cmapLen is a read error.
    case QMXIMG_COLORMAP:
        if (cmapIndex >= cmapLen || into.line.empty()) {
            return stored::readError(routine);
        }
        into.add({cmap.at(cmapIndex++), static_cast<std::uint16_t>(into.line.size())});
        return into.count;
    default: reportUnsupported(routine); return std::nullopt;
    }
}

Image::Count QMXImage::fstrm2rgba8(std::span<rgba8> pixels) {
    const Count taken = takeLine("QMXfstrm2rgba8", stored::IntoPixels{pixels});
    // A count comes back only once the line is full, so the pixels taken equal the line's size. A
    // line of 100 pixels in three runs gives 100 for six-byte runs, but 3 for two-byte runs.
    return taken && header.format == QMXIMG_6LHRUN ? pixels.size() : taken;
}

// The span's size is taken as the number of pixels in the line, so it must be as long as the line
// is wide, even if few runs come back. Only the runs up to the returned count are meaningful.
Image::Count QMXImage::fstrm2sbrun(std::span<sbrun> runs) {
    constexpr std::string_view Routine = "QMXfstrm2sbrun";
    // Stored pixels are always gathered into runs; stored runs may be wanted as they are.
    const bool storesRuns = header.format == QMXIMG_6LHRUN || hasIndexedRuns(header.format);
    if (compact && header.format == QMXIMG_6LHRUN) {
        return stored::takeCompactSixByteRuns(Routine, streamFor(Mode::Reading), runs);
    }
    const Count taken = takeLine(Routine, stored::IntoRuns<sbrun>{runs});
    // Pixels arrive as runs of one, so a line A A B is collected as three runs and merged into
    // two.
    return taken && (compact || !storesRuns) ? compactsbrun(runs.first(*taken)).size() : taken;
}

// Gives the indices themselves, without looking them up in cmap and without merging neighbours,
// whatever compact says.
Image::Count QMXImage::fstrm2tbrun(std::span<tbrun> runs) {
    constexpr std::string_view Routine = "QMXfstrm2tbrun";
    if (!hasIndexedRuns(header.format)) {
        reportUnsupported(Routine);
        return std::nullopt;
    }
    const auto decode = [this](base::ByteView element) { return decodeTwoByteRun(element); };
    return stored::takeLine(Routine, streamFor(Mode::Reading), decode,
                            stored::IntoRuns<tbrun>{runs});
}

bool QMXImage::rgba82fstrm(std::span<const rgba8> pixels) {
    constexpr std::string_view Routine = "QMXrgba82fstrm";
    FileStream* const output = streamFor(Mode::Writing);
    switch (header.format) {
    case QMXIMG_6LHRUN:
        // putPixelsAsSixByteRuns takes the stream by reference, so a missing one has to be caught
        // here; putLine tests for itself in the other cases.
        if (output == nullptr) {
            return stored::writeError(Routine);
        }
        stored::putPixelsAsSixByteRuns(*output, pixels);
        return true;
    case QMXIMG_RGBA8PIX:
    case QMXIMG_COLORMAP:
    case QMXIMG_MIPMAP:
    case QMXIMG_ONEDRGBA8:
    case QMXIMG_MIPMAP_R_TXTR_ONLY:
        return stored::putLine(Routine, output, pixels, [this](FileStream& stream, rgba8 pixel) {
            stored::putPixel(stream, asStoredEntry(pixel));
        });
    default: reportUnsupported(Routine); return false;
    }
}

// With compact set, the caller's runs are merged in place and its span shrinks to match: {A,2}
// {A,3} {B,1} comes back as {A,5} {B,1}. A caller that needs the original runs has to keep a copy.
bool QMXImage::sbrun2fstrm(std::span<sbrun>& runs) {
    constexpr std::string_view Routine = "QMXsbrun2fstrm";
    FileStream* const output = streamFor(Mode::Writing);
    if (compact && output != nullptr && header.format == QMXIMG_6LHRUN) {
        // The usual case, and the one where lines are longest: merged as they are encoded.
        runs = stored::putCompactSixByteRuns(*output, runs);
        return true;
    }
    if (compact) {
        runs = compactsbrun(runs);
    }
    switch (header.format) {
    case QMXIMG_6LHRUN:
        return stored::putEachInItsSlot(Routine, output, runs, stored::encodeSixByteRun);
    case QMXIMG_RGBA8PIX:
    case QMXIMG_COLORMAP:
        // These formats store single pixels, so each run is written out count times, and an empty
        // run writes nothing.
        return stored::putLine(Routine, output, runs, [this](FileStream& stream, sbrun run) {
            stored::putAsPixels(stream, {asStoredEntry(run.colour), run.count});
        });
    default: reportUnsupported(Routine); return false;
    }
}

bool QMXImage::tbrun2fstrm(std::span<const tbrun> runs) {
    constexpr std::string_view Routine = "QMXtbrun2fstrm";
    if (!hasIndexedRuns(header.format)) {
        reportUnsupported(Routine);
        return false;
    }
    // All runs are tested before the first is stored, so a line that is refused leaves nothing of
    // itself in the stream.
    if (!std::ranges::all_of(runs, fitsOneWord)) {
        return stored::writeError(Routine);
    }
    const auto put = [this](FileStream& stream, tbrun run) {
        // A length of 3 and an index of 5 make 3 * 512 + 5 = 1541, or 0x0605, which a swapped file
        // holds as 0x0506. decodeTwoByteRun undoes both steps.
        const auto word = static_cast<std::uint16_t>(run.length << IndexBits | run.index);
        base::store(stream.takeSlot().first<2>(), swapped ? swap2(word) : word);
    };
    return stored::putLine(Routine, streamFor(Mode::Writing), runs, put);
}

} // namespace tools
