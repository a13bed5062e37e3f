// The machine's screen as characters for a terminal of a given size.
#pragma once

#include <optional>
#include <vector>

#include "host/size.h"
#include "platform/machine/input.h"
#include "platform/machine/screen.h"

namespace host {

struct Tile {
    char32_t symbol = U' ';
    base::Rgb ink;
    base::Rgb paper;
    bool blinking = false;

    bool operator==(const Tile&) const = default;
};

// From 0, in the terminal.
struct Position {
    int column = 0;
    int row = 0;
};

// It lies in the terminal's top-left corner and never goes beyond the terminal.
struct View {
    Size size;
    std::vector<std::vector<Tile>> rows;
    std::optional<Position> cursor;
    std::vector<int> pageRows; // the row of the text page in each of its rows; none for a picture

    machine::Place placeOf(Position position) const;
};

// The text page as it is. A terminal of 24 lines is spared the row that says least.
View viewOfText(const machine::Screen& screen, Size terminal);

// A graphics screen in half blocks, with its captions written over them.
View viewOfPicture(const machine::Screen& screen, Size terminal);

} // namespace host
