/*
 * Builds the text screens out of console cells and coloured writing. Frames and the backdrop carry
 * their own colours, while titles, the status line and other texts use the console's current
 * colours, which each call leaves changed for the next. A window is therefore drawn from the back
 * to the front and ends by setting the colours for its contents. The status line goes over the
 * window's bottom row, so it has to be drawn after the window.
 */
#include "frontend/common/text_screen.h"

namespace frontend {
namespace {

constexpr base::Attribute BackdropLook{Colour::DarkGrey, Colour::Black};
constexpr base::Attribute FrameLook{Colour::DarkGrey, Colour::LightGrey};

// Frames bypass the cursor, so the bottom-right corner does not scroll the screen.
void PutFrame(int column, int row, char glyph) {
    console::putCell(column, row, {glyph, FrameLook});
}

void DrawEdges(CellRect frame) {
    for (int column = frame.Left + 1; column < frame.Right; ++column) {
        PutFrame(column, frame.Top, Glyph::HorizontalLine);
        PutFrame(column, frame.Bottom, Glyph::HorizontalLine);
    }
}

void DrawSidesAndCorners(CellRect frame) {
    for (int row = frame.Top + 1; row < frame.Bottom; ++row) {
        PutFrame(frame.Left, row, Glyph::VerticalLine);
        PutFrame(frame.Right, row, Glyph::VerticalLine);
    }
    PutFrame(frame.Left, frame.Top, Glyph::TopLeft);
    PutFrame(frame.Right, frame.Top, Glyph::TopRight);
    PutFrame(frame.Left, frame.Bottom, Glyph::BottomLeft);
    PutFrame(frame.Right, frame.Bottom, Glyph::BottomRight);
}

void DrawTitleBar(std::string_view title, CellRect frame) {
    // In MenuWindow 76 columns lie between the corners, so a title of 10 gets 33 blanks on each
    // side and the bar fills them all. A title of 11 gets 32, and the last column keeps its line.
    const std::string margin = Blanks((frame.Right - frame.Left - 1 - Length(title)) / 2);
    console::setBackground(Colour::Blue);
    WriteAt(frame.Left + 1, frame.Top, Colour::White, margin + std::string(title) + margin);
}

} // namespace

void ClearTextScreen() {
    console::setBackground(Colour::LightGrey);
    console::setTextColour(Colour::Yellow);
    console::clear();
}

void FillTextBackdrop() {
    for (int row = 1; row <= console::Rows; ++row) {
        for (int column = 1; column <= console::Columns; ++column) {
            console::putCell(column, row, {Glyph::FullBlock, BackdropLook});
        }
    }
}

void DrawTextWindow(std::string_view title, CellRect frame, WindowStyle style) {
    // The backdrop also fills the inside of the frame, and nothing here clears it again.
    if (style == WindowStyle::Backdrop) {
        FillTextBackdrop();
    } else {
        ClearTextScreen();
    }
    DrawEdges(frame);
    // Sides need at least one row between the edges. A frame of two rows, like one with NoSides,
    // goes without its corners as well.
    if (style != WindowStyle::NoSides && frame.Bottom - frame.Top >= 2) {
        DrawSidesAndCorners(frame);
    }
    // Written over the top edge, so it must follow DrawEdges. It leaves a blue background and
    // white text, hence the two calls after it.
    DrawTitleBar(title, frame);
    console::setBackground(Colour::LightGrey);
    console::setTextColour(Colour::Black);
}

void ShowStatusLine(std::string_view left, std::string_view enterText, std::string_view escText) {
    constexpr int Row = console::Rows;
    // Keeps the start columns reckoned below on the screen: at 40 characters they are 21 for Enter
    // and 36 for Esc.
    constexpr std::size_t MaxLength = 40;
    enterText = enterText.substr(0, MaxLength);
    escText = escText.substr(0, MaxLength);

    console::setBackground(Colour::LightGrey);
    // Spares the first and last columns, where a full-screen window has its corners.
    WriteAt(2, Row, Blanks(console::Columns - 2));
    if (!enterText.empty()) {
        WriteAt(41 - Length(enterText) / 2, Row, Colour::Yellow, EnterGlyph);
        Write(Colour::White, enterText);
    }
    if (!escText.empty()) {
        // The text ends in column 79 whatever its length: with 15 characters "Esc " starts at 61
        // and the text at 65.
        WriteAt(76 - Length(escText), Row, Colour::Yellow, "Esc ");
        Write(Colour::White, escText);
    }
    // Drawn last, so a long prompt covers the Enter text where the two meet.
    if (!left.empty()) {
        WriteAt(2, Row, Colour::Yellow, left.substr(0, MaxLength));
    }
}

void WriteHighlighted(std::string_view text, int start, int count) {
    const MarkedText parts = Mark(text, start, count);
    Write(Colour::Black, parts.Head);
    Write(Colour::Yellow, parts.Marked);
    Write(Colour::Black, parts.Rest);
}

void Write(Colour colour, std::string_view text) {
    console::setTextColour(colour);
    console::write(text);
}

void WriteAt(int column, int row, std::string_view text) {
    console::moveTo(column, row);
    console::write(text);
}

void WriteAt(int column, int row, Colour colour, std::string_view text) {
    console::moveTo(column, row);
    Write(colour, text);
}

void Beep() { console::write('\a'); }

} // namespace frontend
