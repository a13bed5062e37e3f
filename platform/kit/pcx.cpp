/*
 * Decodes PCX pictures into palettes, suitable display types and lines of palette indices, and
 * draws them on the screen. The functions that take a path go through withFile, which reads the
 * whole file, parses the header and calls the given function only if both succeed. pcxDecode works
 * on bytes alone: one RunReader feeds readLine, and each finished line goes to the sink, which for
 * pcxFileDisplay is showLine. Nothing here enters a mode or loads a palette, so a caller has to do
 * both for a picture to show in its own colours.
 */
#include "platform/kit/pcx.h"

#include <algorithm>

#include "platform/dos/file.h"
#include "platform/kit/gx.h"
#include "platform/kit/state.h"

namespace kit {
namespace {

constexpr std::uint8_t Manufacturer = 0x0A;
constexpr std::size_t HeaderSize = 128;
constexpr std::size_t SmallPaletteOffset = 16;
constexpr std::size_t PlanesOffset = 65;
constexpr int VersionWithoutPalette = 3;
constexpr std::uint8_t LargePaletteMark = 0x0C;
// The mark byte and 256 colours of three bytes each, 769 bytes in all.
constexpr std::size_t LargePaletteSize = 1 + 3 * 256;
constexpr std::uint8_t RunMark = 0xC0;

int parseHeader(base::ByteView file, PcxHeader& header) {
    if (file.size() < HeaderSize) {
        return gxErrorRead;
    }
    base::ByteReader reader(file);
    const bool isPcx = reader.u8() == Manufacturer;
    header.version = reader.u8();
    header.runLengthEncoded = reader.u8() != 0;
    header.bitsPerPixel = reader.u8();
    const int left = reader.u16();
    const int top = reader.u16();
    // The header holds the first and last column, both included, so 0 and 319 give 320. Edges in
    // the wrong order give zero or less and are refused below.
    header.width = reader.u16() - left + 1;
    header.height = reader.u16() - top + 1;
    header.planes = reader.seek(PlanesOffset).u8();
    header.bytesPerLine = reader.u16();
    // A power of two lets pixels fill a byte exactly, and also rules out 0 bits. The last test
    // makes sure each line holds enough bytes: 640 pixels of 1 bit need at least 80.
    const bool plausible = header.width > 0 && header.height > 0 && header.planes > 0 &&
                           std::has_single_bit(static_cast<unsigned>(header.bitsPerPixel)) &&
                           header.bytesPerLine * 8 >= header.width * header.bitsPerPixel;
    return isPcx && plausible ? gxSuccess : gxErrorBadFormat;
}

// Gives `use` the file's bytes and header, and turns every failure into the kit's code.
template <typename Use> int withFile(std::string_view path, Use use) {
    base::Bytes file;
    try {
        file = dos::readFile(path);
    } catch (const dos::Error& error) {
        return error.code() == dos::Code::ReadFault ? gxErrorRead : gxErrorOpen;
    }
    PcxHeader header;
    const int result = parseHeader(file, header);
    return result == gxSuccess ? use(file, header) : result;
}

// Runs may cross the ends of planes and lines.
class RunReader {
public:
    RunReader(base::ByteView data, bool encoded) : reader_(data), encoded_(encoded) {}

    std::uint8_t next() {
        // A loop, because a run may have length 0: the bytes C0 and its value yield nothing, and
        // the next code must be read.
        while (count_ == 0) {
            value_ = reader_.u8();
            count_ = 1;
            if (encoded_ && value_ >= RunMark) {
                // The low six bits are the length, so C5 repeats the following byte five times. A
                // plain byte of C0 or more can only be written as a run.
                count_ = value_ - RunMark;
                value_ = reader_.u8();
            }
        }
        --count_;
        return value_;
    }

private:
    base::ByteReader reader_;
    bool encoded_;
    std::uint8_t value_ = 0;
    int count_ = 0;
};

// The first plane gives the lowest bits of a pixel; the leftmost pixel is a byte's highest bits.
void readLine(RunReader& runs, const PcxHeader& header, base::Bytes& pixels) {
    const int bits = header.bitsPerPixel;
    // The planes are merged with or, so the previous line must be wiped first.
    std::ranges::fill(pixels, 0);
    for (int plane = 0; plane < header.planes; ++plane) {
        int x = 0;
        // Reads all the bytes of the line even once x has reached the width; skipping the padding
        // would start the next plane in the wrong place.
        for (int i = 0; i < header.bytesPerLine; ++i) {
            const int byte = runs.next();
            for (int shift = 8 - bits; shift >= 0 && x < header.width; shift -= bits) {
                // With one plane of 4 bits, byte 5A gives the pixels 5 and 10. With four planes of
                // 1 bit, a set bit in plane 2 adds 4.
                pixels[x++] |= (byte >> shift & ((1 << bits) - 1)) << plane * bits;
            }
        }
    }
}

void readColours(base::ByteReader reader, std::span<base::Rgb> colours) {
    for (base::Rgb& colour : colours) {
        // Braces guarantee evaluation from left to right, so the three bytes are taken in file
        // order. Parentheses would not.
        colour = base::toPaletteRange({reader.u8(), reader.u8(), reader.u8()});
    }
}

int parsePalette(base::ByteView file, const PcxHeader& header, base::Palette& palette) {
    const int depth = header.bitsPerPixel * header.planes;
    palette = machine::defaultPalette();
    if (depth > 4) {
        // The large palette is found from the end of the file, as the encoded picture before it
        // has no fixed length. The size test also keeps last() within the file.
        if (file.size() < HeaderSize + LargePaletteSize ||
            file.last(LargePaletteSize).front() != LargePaletteMark) {
            return gxErrorBadFormat;
        }
        readColours(base::ByteReader(file.last(LargePaletteSize - 1)), palette);
        return gxSuccess;
    }
    const bool hasColours = header.version != VersionWithoutPalette;
    if (hasColours) {
        // Only the colours the depth can use are replaced, 2 for depth 1 and 16 for depth 4; the
        // rest keep their defaults.
        readColours(base::ByteReader(file.subspan(SmallPaletteOffset)),
                    std::span(palette).first(1 << depth));
    }
    // Two equal colours would make a two-colour picture invisible, so black and the last default
    // entry stand in.
    if (depth == 1 && (!hasColours || palette[0] == palette[1])) {
        palette[0] = {};
        palette[1] = machine::defaultPalette().back();
    }
    return gxSuccess;
}

int displayTypeFor(const PcxHeader& header) {
    const int plainType = gxDisplayForDepth(header.planes, header.bitsPerPixel);
    if (plainType < 0) {
        return plainType;
    }
    // Tried from small to large: a 16-colour picture of 800 by 600 fits neither and gets the
    // largest type, as does one too big for any. Both types are known to modeOf, so the
    // dereferences hold.
    for (const int type : {plainType, gxVesa640x480x256}) {
        if (header.width <= modeOf(type)->width && header.height <= modeOf(type)->height) {
            return type;
        }
    }
    return gxVesa1024x768x256;
}

void showLine(int left, int y, std::span<const std::uint8_t> pixels) {
    const machine::VideoMode mode = screen().mode();
    if (mode.isText() || y < 0 || y >= mode.height) {
        return;
    }
    const int end = std::min(left + static_cast<int>(pixels.size()), mode.width);
    // With left at -10, drawing starts at column 0 with pixels[10].
    for (int x = std::max(left, 0); x < end; ++x) {
        screen().pixels(y)[x] = pixels[x - left] & (mode.colours - 1);
    }
    screen().touch();
}

} // namespace

int pcxDecode(base::ByteView file, const PcxLineSink& sink) {
    PcxHeader header;
    if (const int result = parseHeader(file, header); result != gxSuccess) {
        return result;
    }
    // Refusing unsupported depths here also guarantees that each index fits the single byte
    // readLine gives it.
    if (displayTypeFor(header) < 0) {
        return gxErrorBadFormat;
    }
    RunReader runs(file.subspan(HeaderSize), header.runLengthEncoded);
    // One buffer serves all lines, so a sink that wants to keep a line must copy it.
    base::Bytes pixels(header.width);
    try {
        for (int y = 0; y < header.height; ++y) {
            readLine(runs, header, pixels);
            sink(y, pixels);
        }
    } catch (const base::OutOfBytes&) {
        // The data ended early. Lines already handed over stay with the sink, so a cut-off file
        // may still be partly drawn.
        return gxErrorRead;
    }
    return gxSuccess;
}

int pcxGetFileHeader(std::string_view path, PcxHeader& header) {
    return withFile(path, [&](base::ByteView, const PcxHeader& parsed) {
        header = parsed;
        return gxSuccess;
    });
}

int pcxFileDisplayType(std::string_view path) {
    return withFile(path,
                    [](base::ByteView, const PcxHeader& header) { return displayTypeFor(header); });
}

int pcxFilePalette(std::string_view path, base::Palette& palette) {
    return withFile(path, [&](base::ByteView file, const PcxHeader& header) {
        return parsePalette(file, header, palette);
    });
}

int pcxFileDisplay(std::string_view path, int x, int y) {
    return withFile(path, [&](base::ByteView file, const PcxHeader&) {
        return pcxDecode(file, [&](int line, auto pixels) { showLine(x, y + line, pixels); });
    });
}

} // namespace kit
