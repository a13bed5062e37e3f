/*
 * Holds what the display shows and changes it on behalf of programs. putCell is where the modes
 * part: in text mode it stores the cell, in graphics modes it draws the glyph into the frame
 * buffer. Clearing and copying rows go through it, and so share its bounds check. Cursor, cell and
 * palette changes call touch(), on which a waiting process can wake; drawing through pixels()
 * leaves that call to the caller.
 */
#include "platform/machine/screen.h"

#include <algorithm>

namespace machine {
namespace {

base::Palette makeDefaultPalette() {
    base::Palette palette{};
    const auto level = [](int value) { return static_cast<std::uint8_t>(value); };
    for (int i = 0; i < 16; ++i) {
        // Each of the low three bits gives its gun 42, and bit 3 adds 21 to all three. Number 12
        // is thus red 63, green 21, blue 21.
        const auto gun = [&](int bit) { return level((i >> bit & 1) * 42 + (i >> 3) * 21); };
        palette[i] = {gun(2), gun(1), gun(0)};
    }
    // The formula gives 42 here, which would be a dark yellow.
    palette[static_cast<int>(Colour::Brown)].green = 21;
    for (int i = 0; i < 216; ++i) {
        // The base-6 digits of i are the levels of red, green and blue. For i = 8 they are 2, 1
        // and 0, hence intensities 102, 51 and 0 before scaling.
        palette[16 + i] =
            base::toPaletteRange({level(i % 6 * 51), level(i / 6 % 6 * 51), level(i / 36 * 51)});
    }
    for (int i = 0; i < 24; ++i) {
        // Adding 11, half of 23, rounds to the nearest step. The ends are exact: 0 gives black and
        // 23 the full intensity.
        const std::uint8_t grey = level((i * base::MaxPaletteIntensity + 11) / 23);
        palette[232 + i] = {grey, grey, grey};
    }
    return palette;
}

} // namespace

const base::Palette& defaultPalette() {
    static const base::Palette palette = makeDefaultPalette();
    return palette;
}

void Screen::setMode(VideoMode mode) {
    std::ranges::for_each(cells_, [](auto& row) { row.fill({}); });
    std::ranges::for_each(glyphs_, [](auto& row) { row.fill({}); });
    std::ranges::for_each(pixels_, [](auto& row) { row.fill(0); });
    mode_ = mode;
    cursor_ = {};
    // Comes last because it also calls touch(), which the fills above do not.
    setPalette(defaultPalette());
}

void Screen::moveCursor(int column, int row) {
    // Callers may ask for places off the grid: in text mode column 0 becomes 1 and column 999
    // becomes 80.
    cursor_.column = std::clamp(column, 1, mode_.columns());
    cursor_.row = std::clamp(row, 1, mode_.rows());
    touch();
}

void Screen::showCursor(bool visible) {
    cursor_.visible = visible;
    touch();
}

base::Cell Screen::cell(int column, int row) const { return cells_.at(row - 1).at(column - 1); }

std::string Screen::rowText(int row) const {
    std::string text;
    for (const base::Cell& cell : cells_.at(row - 1)) {
        text += cell.character;
    }
    return text;
}

void Screen::putCell(int column, int row, base::Cell cell) {
    // The stores below do not check their indices, so this test is what keeps them within the
    // arrays. Cells off the grid are dropped silently.
    if (column < 1 || column > mode_.columns() || row < 1 || row > mode_.rows()) {
        return;
    }
    if (mode_.isText()) {
        cells_[row - 1][column - 1] = cell;
    } else {
        drawCell(column, row, cell);
    }
    touch();
}

void Screen::clear(CellArea area, base::Attribute attribute) {
    for (int row = area.top; row <= area.bottom; ++row) {
        for (int column = area.left; column <= area.right; ++column) {
            putCell(column, row, {' ', attribute});
        }
    }
}

void Screen::scrollUp(CellArea area, base::Attribute attribute) {
    if (mode_.isText()) {
        // From the top down, so that each row is read before it is overwritten.
        for (int row = area.top; row < area.bottom; ++row) {
            copyCells(area, row + 1, row);
        }
    } else {
        scrollPictureUp();
    }
    clear({area.left, area.bottom, area.right, area.bottom}, attribute);
}

void Screen::scrollDown(CellArea area, base::Attribute attribute) {
    if (mode_.isText()) {
        // From the bottom up for the same reason; the other way round, the top row would be
        // repeated all the way down.
        for (int row = area.bottom; row > area.top; --row) {
            copyCells(area, row - 1, row);
        }
        clear({area.left, area.top, area.right, area.top}, attribute);
    }
}

std::span<std::uint8_t> Screen::pixels(int y) {
    // Lines are stored at the width of the largest mode, and only the part that the present mode
    // shows is handed out. A line beyond the array throws.
    return std::span(pixels_.at(y)).first(mode_.width);
}

std::span<const std::uint8_t> Screen::pixels(int y) const {
    return std::span(pixels_.at(y)).first(mode_.width);
}

void Screen::setPalette(const base::Palette& palette) {
    palette_ = palette;
    touch();
}

void Screen::copyCells(CellArea area, int fromRow, int toRow) {
    for (int column = area.left; column <= area.right; ++column) {
        putCell(column, toRow, cell(column, fromRow));
    }
}

void Screen::drawCell(int column, int row, base::Cell cell) {
    const Font font = mode_.font();
    const int x = (column - 1) * GlyphWidth;
    const int top = (row - 1) * static_cast<int>(font);
    const auto ink = static_cast<std::uint8_t>(cell.attribute.text);
    int y = top;
    for (const std::uint8_t line : glyph(font, cell.character)) {
        for (int i = 0; i < GlyphWidth; ++i) {
            pixels_[y][x + i] = isInk(line, i) ? ink : 0;
        }
        ++y;
    }
    noteGlyph(x, top, font, cell.character);
}

void Screen::scrollPictureUp() {
    const int lines = static_cast<int>(mode_.font());
    std::shift_left(pixels_.begin(), pixels_.end(), lines);
    // A row of notes covers 8 pixel lines, so a text row 16 lines high moves them by two and one
    // of 8 lines by one.
    std::shift_left(glyphs_.begin(), glyphs_.end(), lines / GlyphWidth);
    // The shift leaves the last rows as they were. Their notes would name glyphs that have moved
    // up.
    std::fill(glyphs_.end() - lines / GlyphWidth, glyphs_.end(), GlyphRow{});
}

} // namespace machine
