/*
 * Turns the state of the screen into a true-colour image. The mode is read once and settles both
 * the size of the picture and the way it is painted: from the character cells through their
 * glyphs, or from the frame buffer through the palette. Another process may change the screen
 * meanwhile, so loops are bounded by the picture and not by the screen's mode of the moment.
 */
#include "platform/machine/picture.h"

#include <algorithm>

namespace machine {
namespace {

constexpr int CellHeight = static_cast<int>(Font::Rom16);
constexpr int CursorTop = CellHeight - 3;
constexpr int CursorBottom = CellHeight - 2;

void drawCell(Picture& picture, const base::Palette& colours, int column, int row, base::Cell cell,
              bool underlined) {
    const base::Rgb ink = colours[static_cast<int>(cell.attribute.text)];
    const base::Rgb paper = colours[static_cast<int>(cell.attribute.background)];
    const auto lines = glyph(Font::Rom16, cell.character);
    for (int y = 0; y < CellHeight; ++y) {
        const bool cursor = underlined && y >= CursorTop && y <= CursorBottom;
        // Index of the cell's leftmost pixel on this line. With a width of 640, the top line of
        // column 2, row 2 starts at 16 * 640 + 8 = 10248.
        const int start = ((row - 1) * CellHeight + y) * picture.width + (column - 1) * GlyphWidth;
        for (int x = 0; x < GlyphWidth; ++x) {
            picture.pixels[start + x] = cursor || isInk(lines[y], x) ? ink : paper;
        }
    }
}

void drawText(Picture& picture, const base::Palette& colours, const Screen& screen, bool blinkOn) {
    const Cursor cursor = screen.cursor();
    for (int row = 1; row <= TextRows; ++row) {
        for (int column = 1; column <= TextColumns; ++column) {
            base::Cell cell = screen.cell(column, row);
            if (cell.attribute.blinking && !blinkOn) {
                // Only the character goes; the cell keeps its background colour.
                cell.character = ' ';
            }
            const bool atCursor = cursor.column == column && cursor.row == row;
            drawCell(picture, colours, column, row, cell, atCursor && cursor.visible && blinkOn);
        }
    }
}

void drawPixels(Picture& picture, const base::Palette& colours, const Screen& screen) {
    for (int y = 0; y < picture.height; ++y) {
        const auto line = screen.pixels(y); // of another width, if the mode has just changed
        const int width = std::min(picture.width, static_cast<int>(line.size()));
        for (int x = 0; x < width; ++x) {
            picture.pixels[y * picture.width + x] = colours[line[x]];
        }
    }
}

} // namespace

Picture photograph(const Screen& screen, bool blinkOn) {
    const VideoMode mode = screen.mode();
    // Text is always painted on the fixed grid of 80 x 25 cells, so the picture must have the size
    // of TextMode whatever width and height the mode itself gives.
    const VideoMode size = mode.isText() ? TextMode : mode;
    Picture picture{size.width, size.height, std::vector<base::Rgb>(size.width * size.height)};
    base::Palette colours;
    // Converted once for the whole picture, which leaves a plain lookup for each pixel.
    std::ranges::transform(screen.palette(), colours.begin(), base::fromPaletteRange);
    if (mode.isText()) {
        drawText(picture, colours, screen, blinkOn);
    } else {
        drawPixels(picture, colours, screen);
    }
    return picture;
}

} // namespace machine
