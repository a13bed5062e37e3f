// The look of the text screens: windows, the status line and coloured writing.
#pragma once

#include <cstdint>
#include <string_view>

#include "frontend/common/text.h"
#include "platform/console/console.h"

namespace frontend {

// Columns and rows count from 1, and both corners belong to it.
struct CellRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

inline constexpr CellRect FullScreen{1, 1, console::Columns, console::Rows};
inline constexpr CellRect MenuWindow{2, 2, 79, 24};

enum class WindowStyle : std::int8_t {
    NoSides = -1,
    Plain = 0,
    Backdrop = 1,
    Graphic = 2, // of menus only; as a window it is plain
};

// To light grey, with yellow as the text colour.
void ClearTextScreen();
void FillTextBackdrop();

// Clears the screen first, and leaves black on light grey.
void DrawTextWindow(std::string_view title, CellRect frame = FullScreen,
                    WindowStyle style = WindowStyle::Plain);

// Row 25: a prompt, and what Enter and Esc do. An empty text is left out.
void ShowStatusLine(std::string_view left, std::string_view enterText, std::string_view escText);

// At the cursor: `count` characters from `start` (the first is 1) in yellow, the rest in black.
void WriteHighlighted(std::string_view text, int start = 1, int count = 1);

// A colour that is given stays set.
void Write(Colour colour, std::string_view text);
void WriteAt(int column, int row, std::string_view text);
void WriteAt(int column, int row, Colour colour, std::string_view text);

inline void SetCursorVisible(bool show) { console::showCursor(show); }

void Beep();

} // namespace frontend
