/*
 * Translates single scan lines between Targa pixels and 6RN pixels or runs. A pixel travels as one
 * 32-bit value with red in the lowest byte; FromTarga builds it and ToTarga turns it back into
 * Targa's order. The four conversions share one line buffer, sized once for the longest form, and
 * return a view of the part they filled.
 */
#include "apps/ferrow/core/scan_lines.h"

namespace ferrow {
namespace {

// The four bytes of a pixel, the first of them lowest.
using Pixel = std::uint32_t;

Pixel LoadPixel(base::ByteView bytes, std::size_t offset) {
    return base::load<Pixel>(bytes.subspan(offset).first<PixelSize>());
}

template <typename T> void StoreAt(base::ByteSpan bytes, std::size_t offset, T value) {
    base::store(bytes.subspan(offset).first<sizeof(T)>(), value);
}

Pixel FromTarga(base::ByteView targa, std::size_t offset) {
    const Pixel blue = targa[offset];
    const Pixel green = targa[offset + 1];
    const Pixel red = targa[offset + 2];
    // Blue 10, green 20 and red 30 in hexadecimal become FF102030.
    return red | green << 8 | blue << 16 | Pixel{Opaque} << 24;
}

// Red and blue change places. All four bytes are always stored: at 24 bits the next pixel covers
// the fourth.
Pixel ToTarga(Pixel pixel) {
    // FF102030 becomes FF302010, which is stored as 10 20 30 FF: blue, green, red, alpha.
    return (pixel & 0xFF00'FF00) | (pixel & 0xFF) << 16 | (pixel >> 16 & 0xFF);
}

} // namespace

// No form of a line is longer than a run for every pixel.
LineConverter::LineConverter(int width, TargaDepth depth)
    : targaPixelSize_(static_cast<std::size_t>(depth)), line_(width * RunSize) {}

base::ByteView LineConverter::TargaToPixels(base::ByteView targa) {
    const base::ByteSpan line = line_;
    const std::size_t step = targaPixelSize_;
    std::size_t out = 0;
    for (std::size_t in = 0; in < targa.size(); in += step, out += PixelSize) {
        StoreAt(line, out, FromTarga(targa, in));
    }
    return line.first(out);
}

base::ByteView LineConverter::TargaToRuns(base::ByteView targa) {
    const base::ByteSpan line = line_;
    const std::size_t step = targaPixelSize_;
    std::size_t out = 0;
    // The inner loop moves `in` past a whole run. Its count cannot overflow, because accepted
    // widths end at 32767. Since FromTarga discards alpha, pixels that differ only there share a
    // run.
    for (std::size_t in = 0; in < targa.size(); out += RunSize) {
        const Pixel pixel = FromTarga(targa, in);
        std::uint16_t count = 0;
        do {
            ++count;
            in += step;
        } while (in < targa.size() && FromTarga(targa, in) == pixel);
        StoreAt(line, out, pixel);
        StoreAt(line, out + PixelSize, count);
    }
    return line.first(out);
}

base::ByteView LineConverter::PixelsToTarga(base::ByteView pixels) {
    const base::ByteSpan line = line_;
    const std::size_t step = targaPixelSize_;
    std::size_t out = 0;
    for (std::size_t in = 0; in < pixels.size(); in += PixelSize, out += step) {
        // At 24 bits the last pixel's fourth byte lands just past the line. The buffer has six
        // bytes per pixel and so has room for it, and `out` leaves it out of the result.
        StoreAt(line, out, ToTarga(LoadPixel(pixels, in)));
    }
    return line.first(out);
}

base::ByteView LineConverter::RunsToTarga(base::ByteView runs) {
    const base::ByteSpan line = line_;
    const std::size_t step = targaPixelSize_;
    std::size_t out = 0;
    for (std::size_t in = 0; in < runs.size(); in += RunSize) {
        const Pixel pixel = ToTarga(LoadPixel(runs, in));
        // The counts must add up to the width, or the stores would run past the buffer.
        // TakeLineOfRuns ensures this before a line gets here.
        for (int count = RunCount(runs.subspan(in)); count > 0; --count, out += step) {
            StoreAt(line, out, pixel);
        }
    }
    return line.first(out);
}

} // namespace ferrow
