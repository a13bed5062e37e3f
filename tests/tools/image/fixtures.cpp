/*
 * Puts image files together byte by byte, so that the library under test has no part in its own
 * input. The constructor writes a header of 1024 bytes, and chained calls append to it in the
 * chosen byte order. sample builds on these to express one picture in several codes, and the
 * stream operators make failed comparisons readable.
 */
#include "tests/tools/image/fixtures.h"

namespace tools {

std::ostream& operator<<(std::ostream& out, rgba8 pixel) {
    // The plus signs turn the channels into ints, which print as numbers and not as characters.
    return out << '(' << +pixel.red << ' ' << +pixel.green << ' ' << +pixel.blue << ' '
               << +pixel.opacity << ')';
}

std::ostream& operator<<(std::ostream& out, sbrun run) {
    return out << run.count << 'x' << run.colour;
}

} // namespace tools

namespace image_fixtures {
namespace {

Pixels sampleEntries() {
    Pixels entries(512);
    entries[0] = Red;
    entries[7] = Green;
    entries[511] = Blue;
    return entries;
}

} // namespace

ImageFile::ImageFile(int code, int width, int height, Order order) : order_(order) {
    dword(0xE880).word(2);
    // Height comes before width in the file, unlike in the parameters.
    padTo(160).word(height).word(width);
    padTo(168).word(code);
    padTo(1024);
}

ImageFile& ImageFile::word(int value) {
    const auto low = static_cast<std::uint8_t>(value);
    const auto high = static_cast<std::uint8_t>(value >> 8);
    return order_ == Order::Standard ? raw({low, high}) : raw({high, low});
}

ImageFile& ImageFile::dword(std::uint32_t value) {
    const auto low = static_cast<std::uint16_t>(value);
    const auto high = static_cast<std::uint16_t>(value >> 16);
    // Swapping the halves as well as the bytes in each reverses all four bytes.
    return order_ == Order::Standard ? word(low).word(high) : word(high).word(low);
}

ImageFile& ImageFile::raw(const base::Bytes& bytes) {
    out_.put(bytes);
    return *this;
}

ImageFile& ImageFile::pixels(const Pixels& pixels) {
    for (const rgba8 pixel : pixels) {
        raw({pixel.red, pixel.green, pixel.blue, pixel.opacity});
    }
    return *this;
}

ImageFile& ImageFile::runs(const Runs& runs) {
    for (const sbrun run : runs) {
        // The count bypasses word, so runs look the same in both byte orders.
        pixels({run.colour}).out_.u16(run.count);
    }
    return *this;
}

ImageFile& ImageFile::entries(const Pixels& entries) {
    for (const rgba8 entry : entries) {
        dword(entry.word());
    }
    return *this;
}

// The count is passed separately from the levels, so a table can claim another number than it
// lists. For levels of 3 x 2 and 1 x 1 the total is 24 + 4 = 28 bytes.
ImageFile& ImageFile::mipTable(int count, std::initializer_list<Level> levels) {
    std::uint32_t total = 0;
    for (const Level& level : levels) {
        total += 4 * level.width * level.height;
    }
    word(count).padTo(1032).dword(total);
    for (const Level& level : levels) {
        word(level.width).word(level.height).dword(level.offset);
    }
    return padTo(1156);
}

ImageFile& ImageFile::padTo(std::size_t size) {
    out_.seek(size);
    return *this;
}

ImageFile& ImageFile::textAt(std::size_t offset, std::string_view text) {
    const std::size_t end = out_.position();
    // Writing resumes where it was, so text can be placed in the header after the pixels have been
    // added.
    out_.seek(offset).put(base::asBytes(text)).seek(end);
    return *this;
}

ImageFile sample(int code, Order order) {
    ImageFile file(code, 3, 2, order);
    switch (code) {
    case 11: return file.runs({{Red, 2}, {Blue, 1}, {Green, 1}, {Blue, 2}});
    case 13: file.entries(sampleEntries()); [[fallthrough]];
    // Each word is a run length times 512 plus a map entry: 0x0400 is two of entry 0, and 0x03FF
    // is one of entry 511. Runs end with the line of three pixels.
    case 12: return file.word(0x0400).word(0x03FF).word(0x0207).word(0x05FF);
    case 22:
    case 27: return file.mipTable(2, {{3, 2, 0}, {1, 1, 24}}).pixels(SamplePicture).pixels({Green});
    default: return file.pixels(SamplePicture);
    }
}

ImageFile sampleCMap(Order order) { return ImageFile(20, 0, 0, order).entries(sampleEntries()); }

Runs pairsInTurn(int width) {
    Runs runs;
    // The width should be even, as an odd one yields runs that are one pixel short.
    for (int i = 0; i < width / 2; ++i) {
        runs.push_back({i % 2 == 0 ? Red : Blue, 2});
    }
    return runs;
}

} // namespace image_fixtures
