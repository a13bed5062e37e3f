// The words on the screen, for monitors that have characters and no pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/size.h"
#include "platform/machine/screen.h"

namespace host {

// Captions that touch on one line, with a place on a grid of characters, counted from 0.
struct Phrase {
    int column = 0;
    int row = 0;
    std::string text;
    std::vector<std::uint8_t> colours; // one for each character
};

// Puts the captions of a picture as near to their places as the grid allows without one covering
// another. What is too much for the grid lies outside it.
std::vector<Phrase> placeCaptions(std::vector<machine::Caption> captions, Size picture, Size grid);

// 25 lines of UTF-8 without trailing blanks: the text page, or a graphics screen's captions.
std::string screenText(const machine::Screen& screen);

} // namespace host
