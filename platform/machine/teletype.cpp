/*
 * Turns a stream of characters into operations on the screen. Escape starts a sequence, a bracket
 * opens its parameters, and the first character that is neither digit nor semicolon carries it out
 * and leads back to plain text. Plain characters are typed with the current attribute. State,
 * parameters and attribute outlive the call, so a sequence may be split over several writes.
 */
#include "platform/machine/teletype.h"

#include <algorithm>

#include "platform/base/keys.h"
#include "platform/base/text.h"

namespace machine {
namespace {

constexpr int TabWidth = 8;
constexpr int Bright = 8;

// ANSI counts its colours with red as the lowest bit, the PC with blue.
int fromAnsiColour(int number) { return (number & 1) << 2 | (number & 2) | (number & 4) >> 2; }

} // namespace

CellArea wholeScreen(const Screen& screen) {
    return {1, 1, screen.mode().columns(), screen.mode().rows()};
}

void typeCharacter(Screen& screen, Speaker& speaker, CellArea area, base::Cell cell) {
    auto [column, row, visible] = screen.cursor();
    switch (cell.character) {
    case '\a': speaker.play(Bell); break;
    case '\b': column = std::max(column - 1, area.left); break;
    case '\r': column = area.left; break;
    // One past the right edge, so that the wrapping below does both the return and the step down.
    case '\n': column = area.right + 1; break;
    // Wraps at once: a character in the last column already sends the cursor to the next row, and
    // in the bottom row it scrolls the area.
    default: screen.putCell(column++, row, cell);
    }
    if (column > area.right) {
        column = area.left;
        ++row;
    }
    if (row > area.bottom) {
        screen.scrollUp(area, cell.attribute);
        row = area.bottom;
    }
    screen.moveCursor(column, row);
}

void Teletype::write(Screen& screen, Speaker& speaker, std::string_view text) {
    for (const char c : text) {
        if (c == Key::Esc) {
            state_ = State::Escape;
        } else if (state_ == State::Escape && c == '[') {
            state_ = State::Parameters;
            parameters_ = {};
            current_ = 0;
        } else if (state_ == State::Parameters) {
            takeParameter(screen, c);
        } else if (c == '\t') {
            // Tab stops are at columns 1, 9, 17 and so on: from column 8 the sum gives 15 / 8 * 8
            // + 1 = 9, from column 9 it gives 17. Past the last stop, moveCursor holds the cursor
            // at the right edge.
            screen.moveCursor((screen.cursor().column + TabWidth - 1) / TabWidth * TabWidth + 1,
                              screen.cursor().row);
        } else {
            state_ = State::Text;
            typeCharacter(screen, speaker, wholeScreen(screen), {c, attribute_});
        }
    }
}

void Teletype::takeParameter(Screen& screen, char c) {
    if (base::isDigit(c)) {
        // The cap keeps a long run of digits from overflowing.
        parameters_[current_] = std::min(parameters_[current_] * 10 + (c - '0'), 999);
        return;
    }
    if (c == ';') {
        // Stops at the last slot, so surplus semicolons cannot lead out of the array.
        current_ = std::min(current_ + 1, parameters_.size() - 1);
        return;
    }
    if (c == 'f' || c == 'H') {
        // The row comes first in the sequence. Parameters left out are 0, which moveCursor raises
        // to 1, so a bare H homes the cursor.
        screen.moveCursor(parameters_[1], parameters_[0]);
    } else if (c == 'm') {
        // There is always at least one parameter, so a bare m counts as code 0 and resets the
        // attribute.
        std::for_each_n(parameters_.begin(), current_ + 1, [&](int code) { setRendition(code); });
    }
    // Sequences with any other final character end here too, without effect.
    state_ = State::Text;
}

void Teletype::setRendition(int code) {
    const int text = static_cast<int>(attribute_.text);
    if (code == 0) {
        attribute_ = {};
    } else if (code == 1) {
        attribute_.text = static_cast<Colour>(text | Bright);
    } else if (code >= 30 && code <= 37) {
        // The bright bit outlasts a change of colour. After code 1, code 33 gives ANSI 3, which is
        // PC colour 6, plus 8: colour 14.
        attribute_.text = static_cast<Colour>((text & Bright) | fromAnsiColour(code - 30));
    } else if (code >= 40 && code <= 47) {
        attribute_.background = static_cast<Colour>(fromAnsiColour(code - 40));
    }
}

} // namespace machine
