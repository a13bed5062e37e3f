/*
 * Draws a View with ncurses. paint() builds the whole screen anew in memory, tile by tile, and
 * refresh() then brings the terminal up to date. lookOf() fits each tile's two colours to what the
 * terminal can show: direct colours, 256, 8, or none but reverse video.
 */
#include "host/terminal/painter.h"

#include <curses.h>

#include <array>

#include "host/terminal/colours.h"

namespace host {
namespace {

struct Look {
    attr_t attributes = A_NORMAL;
    int pair = 0;
};

// The numbers below 8 are those of the named colours, and not the darkest blues.
int directColour(base::Rgb colour) {
    const int number = colour.red << 16 | colour.green << 8 | colour.blue;
    return number < 8 ? COLOR_BLACK : number;
}

Look lookOf(const Tile& tile) {
    if (COLORS >= 1 << 24) {
        return {A_NORMAL, alloc_pair(directColour(tile.ink), directColour(tile.paper))};
    }
    if (COLORS >= 256) {
        return {A_NORMAL, alloc_pair(nearestOf256(tile.ink), nearestOf256(tile.paper))};
    }
    constexpr int Bright = 8;
    const int ink = nearestOf16(tile.ink);
    // The paper loses its brightness, and that of the ink becomes bold type: ink 9 turns into
    // colour 1 with A_BOLD.
    const int paper = nearestOf16(tile.paper) % Bright;
    const attr_t weight = ink >= Bright ? A_BOLD : A_NORMAL;
    if (COLORS >= Bright) {
        return {weight, alloc_pair(ink % Bright, paper)};
    }
    return {weight | (paper == COLOR_WHITE ? A_REVERSE : A_NORMAL)};
}

void put(const Tile& tile, Position position) {
    Look look = lookOf(tile);
    // The second element stays 0 and ends the string for setcchar().
    const std::array<wchar_t, 2> text{static_cast<wchar_t>(tile.symbol)};
    cchar_t cell{};
    // The pair goes in through the last argument, an int, because the numbers from alloc_pair()
    // can outgrow the short before it.
    setcchar(&cell, text.data(), look.attributes | (tile.blinking ? A_BLINK : A_NORMAL), 0,
             &look.pair);
    mvadd_wchnstr(position.row, position.column, &cell, 1);
}

} // namespace

void paint(const View& view, std::string_view footnote) {
    erase();
    for (int row = 0; row < view.size.height; ++row) {
        for (int column = 0; column < view.size.width; ++column) {
            put(view.rows[row][column], {column, row});
        }
    }
    mvaddnstr(view.size.height, 0, footnote.data(), static_cast<int>(footnote.size()));
    // This has to follow all the drawing, since writing the footnote moves the cursor too.
    if (view.cursor) {
        move(view.cursor->row, view.cursor->column);
    }
    curs_set(view.cursor ? 1 : 0);
    refresh();
}

void ringBell() { beep(); }

} // namespace host
