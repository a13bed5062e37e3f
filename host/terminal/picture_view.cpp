/*
 * Turns a graphics screen into tiles for the terminal. The captions are wiped from a copy of the
 * picture, the rest is shrunk to half blocks, and the captions are then written over it as real
 * characters. The wiping must come before the shrinking, or the letters would tint the tiles; the
 * writing must come after it, because it takes its background from the finished tiles.
 */
#include <algorithm>
#include <cmath>

#include "host/screen_text.h"
#include "host/terminal/view.h"
#include "platform/machine/picture.h"

namespace host {
namespace {

using base::Rgb;
using machine::Picture;

constexpr char32_t UpperHalfBlock = U'\u2580';

// 4:3 in half blocks, which are about square, but wide enough for a line of 80 characters.
Size gridFor(Size terminal) {
    // A terminal of 200 x 50 gives a width of 50 * 2 * 4 / 3 = 133 and a height of 133 * 3 / 4 / 2
    // = 49. One of 80 x 24 would get only 64 columns, so the minimum makes it 80, and the height
    // is cut to 24.
    const int width =
        std::min(terminal.width, std::max(terminal.height * 2 * 4 / 3, machine::TextColumns));
    return {width, std::min(terminal.height, std::max(width * 3 / 4 / 2, machine::TextRows))};
}

// Shrunk, the letters would only be a smear around their readable selves.
void wipeCaption(Picture& picture, const machine::Caption& caption, Rgb ink) {
    const int right =
        std::min<int>(caption.x + caption.text.size() * machine::GlyphWidth, picture.width);
    const int bottom = std::min(caption.y + static_cast<int>(caption.font), picture.height);
    // The letters are collected first, because the paper is known only after the scan. It is the
    // last pixel that differs from the ink, so the letters all get one colour even on a mixed
    // background.
    std::vector<Rgb*> letters;
    Rgb paper;
    for (int y = caption.y; y < bottom; ++y) {
        for (int x = caption.x; x < right; ++x) {
            Rgb& pixel = picture.pixels[y * picture.width + x];
            if (pixel == ink) {
                letters.push_back(&pixel);
            } else {
                paper = pixel;
            }
        }
    }
    for (Rgb* pixel : letters) {
        *pixel = paper;
    }
}

// The colour of one of the picture's parts. It is the mean of the squares, which is near to the
// mean of the light, so the thin lines of a wire frame stay visible.
Rgb colourOfPart(const Picture& picture, Size parts, int column, int row) {
    const int left = column * picture.width / parts.width;
    const int top = row * picture.height / parts.height;
    // Each part has at least one pixel, even if the grid is finer than the picture: of 400 parts
    // across 320 pixels, the first would else run from 0 to 0, and the mean would divide by 0.
    const int right = std::max((column + 1) * picture.width / parts.width, left + 1);
    const int bottom = std::max((row + 1) * picture.height / parts.height, top + 1);

    std::int64_t red = 0;
    std::int64_t green = 0;
    std::int64_t blue = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Rgb pixel = picture.pixels[y * picture.width + x];
            red += pixel.red * pixel.red;
            green += pixel.green * pixel.green;
            blue += pixel.blue * pixel.blue;
        }
    }
    const double count = (right - left) * (bottom - top);
    const auto level = [&](std::int64_t sum) {
        // One pixel of 255 among three black ones gives 127, where the plain mean would give 63.
        return static_cast<std::uint8_t>(std::sqrt(static_cast<double>(sum) / count));
    };
    return {level(red), level(green), level(blue)};
}

std::vector<std::vector<Tile>> halfBlocks(const Picture& picture, Size grid) {
    // Two parts lie above each other in every tile: the ink colours the upper half and the paper
    // the lower.
    const Size parts{grid.width, grid.height * 2};
    std::vector<std::vector<Tile>> rows(grid.height);
    for (int row = 0; row < grid.height; ++row) {
        for (int column = 0; column < grid.width; ++column) {
            const Rgb upper = colourOfPart(picture, parts, column, row * 2);
            const Rgb lower = colourOfPart(picture, parts, column, row * 2 + 1);
            rows[row].push_back({upper == lower ? U' ' : UpperHalfBlock, upper, lower});
        }
    }
    return rows;
}

// The weights add up to 10, so the result stays within 0 to 255.
int brightness(Rgb colour) { return (3 * colour.red + 6 * colour.green + colour.blue) / 10; }

// A phrase that had to make way may have come to lie on its own colour.
Rgb paperFor(Rgb ink, Rgb beneath) {
    constexpr int LeastContrast = 48;
    if (std::abs(brightness(ink) - brightness(beneath)) >= LeastContrast) {
        return beneath;
    }
    // Either choice keeps the contrast: an ink of 96 or more stands on black, and a darker one is
    // at least 75 below the grey. Ink {0, 0, 170} has brightness 17, so on black it gets the grey.
    return brightness(ink) >= 2 * LeastContrast ? Rgb{0, 0, 0} : Rgb{170, 170, 170};
}

void write(View& view, const Phrase& phrase, const base::Palette& palette) {
    // separateRows() keeps phrases above the bottom edge but may push them out at the top, so this
    // is the only side to check.
    if (phrase.row < 0) {
        return;
    }
    const auto tiles = std::span(view.rows[phrase.row]).subspan(phrase.column);
    // A phrase longer than the grid is wide starts at column 0 and is cut off at the right edge.
    for (std::size_t i = 0; i < std::min(phrase.text.size(), tiles.size()); ++i) {
        const Rgb ink = base::fromPaletteRange(palette[phrase.colours[i]]);
        tiles[i] = {machine::toUnicode(phrase.text[i]), ink, paperFor(ink, tiles[i].paper)};
    }
}

} // namespace

View viewOfPicture(const machine::Screen& screen, Size terminal) {
    Picture picture = machine::photograph(screen);
    // One list serves both the wiping and the writing, so each caption that is written back is one
    // that was wiped.
    const std::vector<machine::Caption> captions = screen.captions();
    for (const machine::Caption& caption : captions) {
        wipeCaption(picture, caption, base::fromPaletteRange(screen.palette()[caption.colour]));
    }

    const Size grid = gridFor(terminal);
    View view{grid, halfBlocks(picture, grid)};
    for (const Phrase& phrase : placeCaptions(captions, {picture.width, picture.height}, grid)) {
        write(view, phrase, screen.palette());
    }
    return view;
}

} // namespace host
