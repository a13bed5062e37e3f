#include "frontend/common/graphic_text.h"

#include "frontend/common/kit_calls.h"

namespace frontend {
namespace {

int LeftEdgeOf(int column) { return (column - 1) * GraphicCellWidth; }
int TopEdgeOf(int row) { return (row - 1) * GraphicCellHeight; }

void DrawKeyHint(int column, std::string_view key, std::string_view action) {
    SetDrawColour(Colour::Yellow);
    DrawColouredTextAt(column, DialogArea.Bottom, key);
    SetDrawColour(Colour::LightRed);
    DrawGraphicText(action);
}

} // namespace

void PutGraphicText(int column, int row, std::string_view text) {
    GraphicMoveTo(LeftEdgeOf(column), TopEdgeOf(row));
    DrawGraphicText(text);
}

void DrawColouredTextAt(int column, int row, std::string_view text) {
    const kit::GxRasterOp operation = kit::gxGetRasterOp();
    SetReplaceMode(true);
    PutGraphicText(column, row, text);
    ReportGxError(kit::gxSetRasterOp(operation));
}

void DrawTextAt(int column, int row, std::string_view text) {
    const SavedDrawColour saved;
    const int x = GetCurrentX();
    const int y = GetCurrentY();
    SetDrawColour(kit::gxMaxColor());
    DrawColouredTextAt(column, row, text);
    GraphicMoveTo(x, y);
}

void DrawHighlightedText(int column, int row, std::string_view text, int start, int count) {
    const SavedDrawColour saved;
    const MarkedText parts = Mark(text, start, count);
    SetDrawColour(Colour::White);
    PutGraphicText(column, row, parts.Head);
    SetDrawColour(Colour::Yellow);
    DrawGraphicText(parts.Marked);
    SetDrawColour(Colour::White);
    DrawGraphicText(parts.Rest);
}

void DrawGraphicWindow(std::string_view title, CellRect area) {
    SetViewport(LeftEdgeOf(area.Left), TopEdgeOf(area.Top), LeftEdgeOf(area.Right + 1) - 1,
                TopEdgeOf(area.Bottom + 1) - 1);
    ClearViewport();
    SetViewport(0, 0, kit::gxMaxX(), kit::gxMaxY());

    const std::string rule = Repeat(Glyph::HorizontalLine, 4);
    DrawTextAt(36 - Length(title) / 2, area.Top, rule + std::string(title) + rule);
}

void ShowPromptLine(std::string_view left, std::string_view enterText, std::string_view escText) {
    const SavedDrawColour saved;
    SetDrawColour(Colour::Yellow);
    DrawColouredTextAt(1, DialogArea.Bottom, left);
    if (!enterText.empty()) {
        DrawKeyHint(38 - Length(enterText) / 2, EnterGlyph, enterText);
    }
    if (!escText.empty()) {
        DrawKeyHint(77 - Length(escText), "Esc ", escText);
    }
}

} // namespace frontend
