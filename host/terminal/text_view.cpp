#include <algorithm>
#include <numeric>

#include "host/terminal/view.h"

namespace host {
namespace {

constexpr char FullBlock = '\xDB';
constexpr char FrameSide = '\xB3';

base::Rgb rgbOf(Colour colour) {
    return base::fromPaletteRange(machine::defaultPalette()[static_cast<std::size_t>(colour)]);
}

Tile tileOf(base::Cell cell) {
    const auto [text, background, blinking] = cell.attribute;
    // In many fonts the full block leaves a gap between lines, which would stripe the backdrop.
    const Colour paper = cell.character == FullBlock && !blinking ? text : background;
    return {machine::toUnicode(cell.character), rgbOf(text), rgbOf(paper), blinking};
}

// Leaves out the lowest empty rows, so that as few as possible are moved; the backdrop and the
// sides of a frame count as empty. When every row says something, the top ones go.
std::vector<int> rowsToShow(const machine::Screen& screen, int room) {
    const machine::Cursor cursor = screen.cursor();
    const std::string nothingToRead{' ', FullBlock, FrameSide};
    const auto isEmpty = [&](int row) {
        return screen.rowText(row).find_first_not_of(nothingToRead) == std::string::npos &&
               !(cursor.visible && cursor.row == row);
    };
    std::vector<int> rows(machine::TextRows);
    std::iota(rows.begin(), rows.end(), 1);
    while (std::ssize(rows) > room) {
        const auto empty = std::find_if(rows.rbegin(), rows.rend(), isEmpty);
        std::erase(rows, empty != rows.rend() ? int{*empty} : int{rows.front()});
    }
    return rows;
}

} // namespace

machine::Place View::placeOf(Position position) const {
    const int column = std::clamp(position.column, 0, size.width - 1);
    const int row = std::clamp(position.row, 0, size.height - 1);
    if (!pageRows.empty()) {
        return machine::placeOfCell(column + 1, pageRows[row]);
    }
    // Not the middle of the cell, or the picture's edges would be out of reach.
    const auto share = [](int index, int count) {
        return static_cast<float>(index) / static_cast<float>(std::max(count - 1, 1));
    };
    return {share(column, size.width), share(row, size.height)};
}

View viewOfText(const machine::Screen& screen, Size terminal) {
    View view{.size = {std::min(terminal.width, machine::TextColumns),
                       std::min(terminal.height, machine::TextRows)},
              .pageRows = rowsToShow(screen, terminal.height)};
    const machine::Cursor cursor = screen.cursor();
    for (const int row : view.pageRows) {
        if (cursor.visible && cursor.row == row && cursor.column <= view.size.width) {
            view.cursor = Position{cursor.column - 1, static_cast<int>(view.rows.size())};
        }
        std::vector<Tile>& tiles = view.rows.emplace_back();
        for (int column = 1; column <= view.size.width; ++column) {
            tiles.push_back(tileOf(screen.cell(column, row)));
        }
    }
    return view;
}

} // namespace host
