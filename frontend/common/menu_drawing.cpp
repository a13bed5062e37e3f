#include "frontend/common/menu_drawing.h"

#include "frontend/common/graphic_text.h"
#include "frontend/common/kit_calls.h"

namespace frontend {
namespace {

// Between a box's left edge and its items.
constexpr int BoxMargin = 2;

// In black on light grey, so that the block at its end is the box's right-hand shadow.
void DrawBlankBoxLine(int column, int row, int blanks) {
    WriteAt(column, row, Blanks(blanks) + Glyph::FullBlock);
}

void DrawBoxTitleAndShadow(std::string_view title, CellRect box) {
    const int width = box.Right - box.Left + 1;
    console::setBackground(Colour::Blue);
    WriteAt(box.Left, box.Top, Colour::White, Blanks(width));
    WriteAt((box.Left + box.Right) / 2 - Length(title) / 2, box.Top, title);

    // The dark grey half of each cell continues the backdrop; the black half is the shadow.
    console::setBackground(Colour::Black);
    WriteAt(box.Left + 1, box.Bottom + 1, Colour::DarkGrey, Repeat(Glyph::LowerHalfBlock, width));
    WriteAt(box.Right + 1, box.Top, Repeat(Glyph::UpperHalfBlock, 1));
}

} // namespace

void DrawTextMenu(std::string_view title, const MenuRecord& menu, int first) {
    DrawTextWindow(title, MenuWindow, menu.Style);
    for (std::size_t index = first - 1; index < menu.Items.size(); ++index) {
        const MenuItem& item = menu.Items[index];
        console::moveTo(item.X, item.Y);
        WriteHighlighted(item.Text, 1, item.HotLength);
    }
}

void DrawMenuGroupBox(std::string_view title, const MenuRecord& menu, int first, int width,
                      int height, BoxStyle style) {
    const MenuItem& anchor = menu.Items.at(first - 1);
    const CellRect box{anchor.X - BoxMargin, anchor.Y - 2, anchor.X + width - 1,
                       anchor.Y + height - 2};
    const int blanks = box.Right - box.Left + 1;
    const int count = style == BoxStyle::OneRowAnItem ? height - 2 : (height - 1) / 2;

    DrawBoxTitleAndShadow(title, box);
    console::setBackground(Colour::LightGrey);
    console::setTextColour(Colour::Black);
    DrawBlankBoxLine(box.Left, box.Top + 1, blanks);
    for (int k = 0; k < count; ++k) {
        DrawBoxMenuItem(menu.Items.at(first - 1 + k), blanks + 1, style);
    }
    if (style == BoxStyle::OneRowAnItem) {
        DrawBlankBoxLine(box.Left, box.Bottom, blanks);
    }
}

void DrawBoxMenuItem(const MenuItem& item, int width, BoxStyle style) {
    const int left = item.X - BoxMargin;
    WriteAt(left, item.Y, Colour::Black, Blanks(BoxMargin));
    WriteHighlighted(PadRight(item.Text, width - BoxMargin - 1), 1, item.HotLength);
    console::write(Glyph::FullBlock);
    if (style == BoxStyle::TwoRowsAnItem) {
        DrawBlankBoxLine(left, item.Y + 1, width - 1);
    }
}

void PaintTextMenuItem(const MenuItem& item, Colour background, Colour hot, Colour rest) {
    const MarkedText parts = Mark(item.Text, 1, item.HotLength);
    console::setBackground(background);
    WriteAt(item.X, item.Y, hot, parts.Marked);
    Write(rest, parts.Rest);
    console::setBackground(Colour::LightGrey);
    console::moveTo(14, console::Rows);
}

void PaintGraphicMenuItem(const MenuItem& item, Colour hot, Colour rest) {
    const SavedDrawColour saved;
    const MarkedText parts = Mark(item.Text, 1, item.HotLength);
    SetDrawColour(hot);
    DrawColouredTextAt(item.X, item.Y, parts.Marked);
    SetDrawColour(rest);
    DrawColouredTextAt(item.X + Length(parts.Marked), item.Y, parts.Rest);
}

} // namespace frontend
