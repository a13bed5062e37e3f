// Text on the graphics screens, on a grid of 8 x 10-pixel cells that counts from 1.
#pragma once

#include <string_view>

#include "frontend/common/text_screen.h"

namespace frontend {

inline constexpr int GraphicCellWidth = 8;
inline constexpr int GraphicCellHeight = 10;

// The bottom of the 640 x 480 screen, where its dialogs go.
inline constexpr CellRect DialogArea{1, 40, 80, 48};

// In the current colour and raster operation. The current point ends up behind the text.
void PutGraphicText(int column, int row, std::string_view text);

// The same, but replacing what is there.
void DrawColouredTextAt(int column, int row, std::string_view text);

// In the highest colour, replacing what is there, and with no effect on the drawing state.
void DrawTextAt(int column, int row, std::string_view text);

// `count` characters from `start` (the first is 1) in yellow, the rest in white.
void DrawHighlightedText(int column, int row, std::string_view text, int start, int count);

// Clears the area and draws the title on its top row.
void DrawGraphicWindow(std::string_view title, CellRect area = DialogArea);

// Row 48: a prompt, and what Enter and Esc do.
void ShowPromptLine(std::string_view left, std::string_view enterText, std::string_view escText);

} // namespace frontend
